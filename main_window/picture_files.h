#pragma once
// How the pictures' files are named: each picture is drawn at the design's pixel size and at twice
// that size, for screens of twice the density, in a file of the same name marked "@2x".
#include <string>
#include <string_view>

namespace obt {

inline constexpr int kHiDpiScale = 2;

// "housing_bare.jpg" -> "housing_bare@2x.jpg".
inline std::string hiDpiFile(std::string_view file) {
  const std::size_t dot = file.rfind('.');
  const std::string_view stem = file.substr(0, dot), ext = file.substr(dot);
  return std::string(stem) + "@2x" + std::string(ext);
}

}  // namespace obt
