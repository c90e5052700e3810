#pragma once
// The design's unit: 1440 twips to the inch, 15 to the pixel at 96 dots per inch.

namespace obt {

inline constexpr int kTwipsPerPixel = 15;

// Twips to the nearest pixel, the way the windows place their controls.
constexpr int px(int twips) {
  return (twips + (twips >= 0 ? 7 : -7)) / kTwipsPerPixel;
}

}  // namespace obt
