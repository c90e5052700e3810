#pragma once
// The seventeen places where a seal can sit, what draws each one, its installed flag, and the
// drawings that offer it with the value a press there writes into the flag.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "main_window/controls.h"
#include "main_window/drawing_state.h"

namespace obt {

enum class SealKind : std::uint8_t { ORing, FlatGasket, LipSeal };

enum class SealPosition : std::uint8_t {
  LipSealInnerEnd,
  LipSealOuterEnd,
  ShaftGrooveInner,
  ShaftGrooveOuter,
  SpigotGrooveInner,
  SpigotGrooveOuter,
  BoreGrooveInner,
  BoreGrooveOuter,
  BoreCirclePairInner,
  BoreCirclePairOuter,
  CornerInner,
  CornerOuter,
  HousingFaceInner,
  HousingFaceOuter,
  CollarFaceInside,
  CollarFaceOutside,
  FaceGasket,
};
inline constexpr int kSealPositionCount = static_cast<int>(SealPosition::FaceGasket) + 1;

// The flag of a position: a 16-bit variable of the drawing state, or its one single-precision
// variable.
struct InstalledFlag {
  std::int16_t DrawingState::*integer = nullptr;
  float DrawingState::*single = nullptr;
};
bool isInstalled(const DrawingState& v, InstalledFlag flag);
void writeFlag(DrawingState& v, InstalledFlag flag, int value);

// What completes a position's pictures on the drawing.
enum class Extra : std::uint8_t {
  None,
  // The grooves Shape2 around the top picture and Shape3 around the bottom one, reaching into the
  // part: to the right of the pictures (left edges aligned) or to the left (right edges aligned).
  GroovesLeftAligned,
  GroovesRightAligned,
  Gasket,  // the strips Shape4, Shape5 and the patch of the drawing
};

inline constexpr std::int8_t kNotOffered = -1;

struct SealPositionInfo {
  std::string_view name;
  SealKind kind;
  // In number order, the order in which they are shown and hidden; for the collar faces that is
  // the top picture, then the bottom one.
  std::array<Ctl, 2> pictures;
  std::uint8_t pictureCount;
  Extra extra;
  InstalledFlag flag;
  // Indexed by drawing number - 1 (Image1 .. Image8): the value a press writes, or kNotOffered.
  std::array<std::int8_t, 8> pressWrites;

  std::int8_t pressValueOn(Ctl drawing) const {
    return pressWrites[static_cast<std::size_t>(imageNumber(drawing) - 1)];
  }
};

extern const std::array<SealPositionInfo, kSealPositionCount> kCatalogue;
inline const SealPositionInfo& info(SealPosition p) {
  return kCatalogue[static_cast<std::size_t>(p)];
}

// The overlay pictures that install a position when clicked.
struct ClickInstall {
  Ctl picture;
  SealPosition position;
};
std::optional<SealPosition> positionInstalledByClick(Ctl c);
extern const std::array<ClickInstall, 31> kClickInstalls;

}  // namespace obt
