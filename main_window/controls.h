#pragma once
// The lightweight controls of the main window's drawing area (pictures, labels, shapes and lines
// placed directly on the window) and their design: rectangle in twips, look, visibility at start.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace obt {

// 0x00BBGGRR; a value with the high bit set names a system colour.
using Colour = std::uint32_t;
inline constexpr Colour kSysWindowBackground = 0x80000005;
inline constexpr Colour kSysWindowText = 0x80000008;
inline constexpr Colour kSysAppWorkspace = 0x8000000C;
inline constexpr Colour kSysButtonFace = 0x8000000F;
inline constexpr Colour kSysButtonText = 0x80000012;
inline constexpr Colour kTransparent = 0xFFFFFFFF;  // a label whose background is not painted

// clang-format off
enum class Ctl : std::uint8_t {
  Shape1, Label6,
  Image1, Image2, Image3, Image4, Image5, Image6, Image7, Image8, Image9, Image10,
  Image11, Image12, Image13, Image14, Image15, Image16, Image17, Image18, Image19, Image20,
  Image21, Image22, Image23, Image24, Image25, Image26, Image27, Image28, Image29, Image30,
  Image31, Image32, Image33, Image34, Image35, Image36, Image37, Image38, Image39,
  Shape2, Shape3, Shape4, Shape5, Shape6, Shape7,
  Label7, Label8, Label9,
  Line2, Line3, Line4, Line5, Line6,
};
// clang-format on
inline constexpr int kControlCount = static_cast<int>(Ctl::Line6) + 1;
constexpr int index(Ctl c) {
  return static_cast<int>(c);
}

// ImageN for N in 1..39.
constexpr Ctl image(int n) {
  return static_cast<Ctl>(index(Ctl::Image1) + n - 1);
}
constexpr bool isImage(Ctl c) {
  return c >= Ctl::Image1 && c <= Ctl::Image39;
}
constexpr int imageNumber(Ctl c) {
  return index(c) - index(Ctl::Image1) + 1;
}

enum class CtlKind : std::uint8_t { Picture, Label, Shape, Line };
enum class ShapeForm : std::uint8_t { Rectangle, RoundedRectangle, RoundedSquare };
enum class Hatch : std::uint8_t { None, DownwardDiagonal, Cross };
enum class Align : std::uint8_t { Left, Centre };

struct FontSpec {
  std::string_view face;  // the design's face name; the view maps it to an available face
  float points;
  bool bold;
  bool italic;
};
inline constexpr FontSpec kComic8{"Comic Sans MS", 8.25f, false, false};

struct ControlDesign {
  std::string_view name;
  CtlKind kind;
  // Left, Top, Width, Height in twips; for a line, the two end points (x1, y1) - (x2, y2).
  int left, top, width, height;
  bool visible;
  std::string_view picture{};  // asset file of a picture
  // Labels: text, font, colours, alignment. Shapes: fill colour, form, hatch. Lines: colour.
  std::string_view text{};
  FontSpec font{};
  Colour foreColour = kSysWindowText;
  Colour backColour = kSysButtonFace;
  Align align = Align::Left;
  ShapeForm form = ShapeForm::Rectangle;
  Hatch hatch = Hatch::None;
  int borderPixels = 1;  // shape border or line width
};

// Indexed by Ctl.
extern const std::array<ControlDesign, kControlCount> kDesign;
inline const ControlDesign& design(Ctl c) {
  return kDesign[static_cast<std::size_t>(index(c))];
}

// The stacking order of the drawing, frontmost first.
extern const std::array<Ctl, kControlCount> kFrontToBack;

std::optional<Ctl> controlByName(std::string_view name);

}  // namespace obt
