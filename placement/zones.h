#pragma once
// Where the pointer must be on each drawing for a seal position to answer, and in which order the
// handlers of each drawing treat their positions. X and Y are twips relative to the drawing.

#include <array>
#include <limits>
#include <optional>
#include <span>

#include "placement/catalogue.h"

namespace obt {

// An interval of one coordinate. The bounds are strict unless marked as included.
struct Range {
  float low = -std::numeric_limits<float>::infinity();
  float high = std::numeric_limits<float>::infinity();
  bool lowIncluded = false;
  bool highIncluded = false;

  constexpr bool holds(float v) const {
    return (lowIncluded ? v >= low : v > low) && (highIncluded ? v <= high : v < high);
  }
};

struct Rect {
  Range x, y;
  constexpr bool holds(float px, float py) const { return x.holds(px) && y.holds(py); }
};

// One rectangle, or two rows (the upper row first) that are tested one after the other.
struct Zone {
  std::array<Rect, 2> rows;
  int rowCount = 1;

  // The row that holds the point, the upper one first.
  constexpr std::optional<int> rowHolding(float x, float y) const {
    for (int r = 0; r < rowCount; ++r)
      if (rows[static_cast<std::size_t>(r)].holds(x, y)) return r;
    return std::nullopt;
  }
  constexpr bool holds(float x, float y) const { return rowHolding(x, y).has_value(); }
};

struct Block {
  SealPosition position;
  Zone press;
  Zone hover;
  // A press in the upper row shows the value just written into the flag in a message box.
  bool echoesFlagOnUpperRow = false;
};

// The flat gasket as drawn on one drawing, in window twips.
enum class GasketFiller : std::uint8_t {
  None,
  LeftOfPatch,   // Image34 against the patch's left edge
  RightOfPatch,  // Image34 against the patch's right edge
};
struct GasketRow {
  int upperTop, lowerTop;
  int left;  // of both strips, unless they stand against the patch's right edge
  bool stripsRightOfPatch;
  int height;
  Ctl patch;
  GasketFiller filler;
  FlatGasketSeat seat;
};

// Where a show of the flat gasket puts its strips Shape4 (upper) and Shape5 (lower) and the filler
// Image34, in window twips. The patches never move, so their design places are theirs.
struct GasketPlacement {
  int stripsLeft, upperTop, lowerTop, height;
  std::optional<int> fillerLeft;
};
GasketPlacement gasketPlacement(const GasketRow& g);

struct DrawingZones {
  Ctl drawing;
  std::span<const Block> blocks;  // grouped by kind, in the order the handlers treat them
  // Every movement with O-rings chosen first hides the shaft-groove O-rings not installed.
  bool hidesShaftGroovesOnMove;
  // A lip-seal press writes its flag before hiding the seals it displaces (after, otherwise).
  bool lipFlagBeforeDisplacement;
  Colour partColour;  // the colour of the collar-face grooves
  std::optional<GasketRow> gasket;
};

// For each of kDrawings; nullptr for any other control.
const DrawingZones* drawingZones(Ctl drawing);

// The pictures of other positions that a lip-seal press hides, in order.
std::span<const Ctl> displacedBy(SealPosition lipSeal);

}  // namespace obt
