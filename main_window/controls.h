#pragma once
// The lightweight controls of the main window's drawing area (pictures, labels, shapes and lines
// placed directly on the window) and their design: rectangle in twips, look, visibility at start,
// stacking order. The table is a compile-time constant, so that the artwork generator draws the
// pictures from the very places the program shows them at.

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
inline constexpr Colour kRed = 0x000000FF;
inline constexpr Colour kBlue = 0x00FF0000;
// The parts' colours: the plugs are silver, the shafts pink; a collar-face groove takes its part's.
inline constexpr Colour kSilver = 0x00C0C0C0;
inline constexpr Colour kPink = 0x00FF80FF;

// The design's faces; the view shows each in the closest free one.
inline constexpr std::string_view kComicSansMS = "Comic Sans MS";
inline constexpr std::string_view kFelixTitling = "Felix Titling";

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

// The part drawings, one of which at most is shown over the bare housing Image1: the plugs
// (SmoothPlugOutside, SmoothPlugInside, ShoulderedPlugOutside, ShoulderedPlugInside), the smooth
// shaft's piece and the shouldered shafts.
inline constexpr std::array kPlugDrawings = {Ctl::Image2, Ctl::Image3, Ctl::Image4, Ctl::Image5};
inline constexpr std::array kPartDrawings = {Ctl::Image2, Ctl::Image3, Ctl::Image4, Ctl::Image5,
                                             Ctl::Image6, Ctl::Image7, Ctl::Image8};
// Every drawing that hears the pointer: the bare housing and the part drawings.
inline constexpr std::array kDrawings = {Ctl::Image1, Ctl::Image2, Ctl::Image3, Ctl::Image4,
                                         Ctl::Image5, Ctl::Image6, Ctl::Image7, Ctl::Image8};

// The lip seals at the two ends of the bore, top picture then bottom one.
inline constexpr std::array kLipSealInnerEndPictures = {Ctl::Image36, Ctl::Image37};
inline constexpr std::array kLipSealOuterEndPictures = {Ctl::Image38, Ctl::Image39};

enum class CtlKind : std::uint8_t { Picture, Label, Shape, Line };
enum class ShapeForm : std::uint8_t { Rectangle, RoundedRectangle, RoundedSquare };
enum class Hatch : std::uint8_t { None, DownwardDiagonal, Cross };
enum class Align : std::uint8_t { Left, Centre };

struct FontSpec {
  std::string_view face;  // the design's face name; empty for the default dialog font
  float points;
  bool bold;
  bool italic;
};
inline constexpr FontSpec kComic8{kComicSansMS, 8.25f, false, false};

// The hint line's text at start.
inline constexpr std::string_view kHintDesignText = "Choisir un type de joint.";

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

namespace design_rows {

constexpr ControlDesign pic(std::string_view name, int l, int t, int w, int h,
                            std::string_view file, bool visible = false) {
  return {.name = name,
          .kind = CtlKind::Picture,
          .left = l,
          .top = t,
          .width = w,
          .height = h,
          .visible = visible,
          .picture = file};
}

constexpr ControlDesign shape(std::string_view name, int l, int t, int w, int h, ShapeForm form,
                              Colour fill, Hatch hatch) {
  return {.name = name,
          .kind = CtlKind::Shape,
          .left = l,
          .top = t,
          .width = w,
          .height = h,
          .visible = false,
          .backColour = fill,
          .form = form,
          .hatch = hatch};
}

// A result mark: a bold italic label, hidden at start.
constexpr ControlDesign mark(std::string_view name, int l, int t, int w, int h,
                             std::string_view text, float points, Colour fore, Colour back) {
  return {.name = name,
          .kind = CtlKind::Label,
          .left = l,
          .top = t,
          .width = w,
          .height = h,
          .visible = false,
          .text = text,
          .font = {kComicSansMS, points, true, true},
          .foreColour = fore,
          .backColour = back};
}

// A stroke of the leak arrow.
constexpr ControlDesign line(std::string_view name, int x1, int y1, int x2, int y2) {
  return {.name = name,
          .kind = CtlKind::Line,
          .left = x1,
          .top = y1,
          .width = x2,
          .height = y2,
          .visible = false,
          .foreColour = kRed,
          .borderPixels = 2};
}

inline constexpr std::string_view kOringSection = "oring_section.jpg";

}  // namespace design_rows

// Indexed by Ctl.
// clang-format off
inline constexpr std::array<ControlDesign, kControlCount> kDesign = [] {
  using namespace design_rows;
  return std::array<ControlDesign, kControlCount>{{
    {.name = "Shape1", .kind = CtlKind::Shape, .left = 2760, .top = 2640, .width = 8175,
     .height = 7575, .visible = true, .foreColour = kSysWindowText,
     .backColour = kSysWindowBackground, .form = ShapeForm::RoundedRectangle, .borderPixels = 2},
    {.name = "Label6", .kind = CtlKind::Label, .left = 3240, .top = 3720, .width = 3615,
     .height = 255, .visible = true, .text = kHintDesignText, .font = kComic8,
     .foreColour = kSysButtonText, .backColour = kSysButtonFace, .align = Align::Centre},
    pic("Image1", 3720, 2760, 5370, 7305, "housing_bare.jpg", true),
    pic("Image2", 3720, 2760, 5745, 7290, "smooth_plug_outside.jpg"),
    pic("Image3", 3720, 2760, 5325, 7290, "smooth_plug_inside.jpg"),
    pic("Image4", 3720, 2760, 5610, 7275, "shouldered_plug_outside.jpg"),
    pic("Image5", 3720, 2760, 5745, 7290, "shouldered_plug_inside.jpg"),
    pic("Image6", 5520, 5080, 4050, 2685, "shaft_piece.jpg"),
    pic("Image7", 3720, 2790, 6180, 7230, "shouldered_shaft_outside.jpg"),
    pic("Image8", 3720, 2790, 6150, 7260, "shouldered_shaft_inside.jpg"),
    pic("Image9", 8160, 5040, 180, 2700, "oring_shaft_groove.jpg"),
    pic("Image10", 7080, 5040, 180, 2700, "oring_shaft_groove.jpg"),
    pic("Image11", 7080, 5040, 180, 2700, "oring_spigot_groove.jpg"),
    pic("Image12", 8040, 4840, 270, 3150, "oring_bore_groove.jpg"),
    pic("Image13", 7080, 4840, 270, 3150, "oring_bore_groove.jpg"),
    pic("Image14", 8230, 7760, 180, 195, "oring_corner_outer_bottom.jpg"),
    pic("Image15", 8220, 4860, 195, 180, "oring_corner_outer_top.jpg"),
    pic("Image16", 7030, 7760, 195, 180, "oring_corner_inner_bottom.jpg"),
    pic("Image17", 7030, 4860, 180, 195, "oring_corner_inner_top.jpg"),
    pic("Image18", 8160, 5040, 180, 2700, "oring_spigot_groove.jpg"),
    pic("Image19", 7200, 7755, 195, 210, kOringSection),
    pic("Image20", 7200, 4850, 195, 210, kOringSection),
    pic("Image21", 8040, 7750, 195, 210, kOringSection),
    pic("Image22", 8040, 4850, 195, 210, kOringSection),
    pic("Image23", 7030, 4560, 195, 210, kOringSection),
    pic("Image24", 7030, 8040, 195, 210, kOringSection),
    pic("Image25", 8230, 4560, 195, 210, kOringSection),
    pic("Image26", 8230, 8040, 195, 210, kOringSection),
    pic("Image27", 6840, 4560, 195, 210, kOringSection),
    pic("Image28", 6840, 8040, 195, 210, kOringSection),
    pic("Image29", 8400, 4560, 195, 210, kOringSection),
    pic("Image30", 8400, 8040, 195, 210, kOringSection),
    pic("Image31", 7830, 5040, 705, 2730, "gasket_patch_plug_outside.jpg"),
    pic("Image32", 6920, 5040, 810, 2730, "gasket_patch_plug_inside.jpg"),
    pic("Image33", 8520, 4350, 675, 4125, "gasket_patch_shoulder_outside.jpg"),
    pic("Image34", 3960, 5070, 285, 2700, "gasket_patch_shaft_filler.jpg"),
    pic("Image35", 6480, 4350, 420, 4125, "gasket_patch_shoulder_inside.jpg"),
    pic("Image36", 7030, 4360, 840, 735, "lip_seal_inner_top.jpg"),
    pic("Image37", 7030, 7760, 855, 720, "lip_seal_inner_bottom.jpg"),
    pic("Image38", 7590, 4360, 825, 735, "lip_seal_outer_top.jpg"),
    pic("Image39", 7590, 7750, 825, 720, "lip_seal_outer_bottom.jpg"),
    shape("Shape2", 240, 1320, 375, 615, ShapeForm::RoundedSquare, kPink, Hatch::DownwardDiagonal),
    shape("Shape3", 240, 600, 375, 615, ShapeForm::RoundedSquare, kSilver, Hatch::DownwardDiagonal),
    shape("Shape4", 10200, 360, 135, 825, ShapeForm::Rectangle, kBlue, Hatch::Cross),
    shape("Shape5", 10320, 1800, 135, 705, ShapeForm::Rectangle, kBlue, Hatch::Cross),
    shape("Shape6", 8400, 5040, 135, 2730, ShapeForm::Rectangle, kBlue, Hatch::None),
    shape("Shape7", 6910, 5010, 135, 2760, ShapeForm::Rectangle, kBlue, Hatch::None),
    mark("Label7", 7320, 3480, 855, 375, "Fuites", 11.25f, kRed, kTransparent),
    mark("Label8", 8640, 2880, 2055, 495, "Montage OK", 15.75f, 0x00008000, kTransparent),
    mark("Label9", 6120, 5880, 3015, 495, "Montage non valide", 15.75f, kRed, 0x00FFC0FF),
    line("Line2", 6720, 4080, 9000, 4080),
    line("Line3", 8760, 3840, 9000, 4080),
    line("Line4", 8760, 4320, 9000, 4080),
    line("Line5", 6960, 3840, 6720, 4080),
    line("Line6", 6960, 4320, 6720, 4080),
  }};
}();

// The stacking order of the drawing, frontmost first.
inline constexpr std::array<Ctl, kControlCount> kFrontToBack = {{
  Ctl::Label9, Ctl::Label8, Ctl::Label7, Ctl::Line6, Ctl::Line5, Ctl::Line4, Ctl::Line3,
  Ctl::Line2, Ctl::Image39, Ctl::Image38, Ctl::Image37, Ctl::Image36, Ctl::Shape7, Ctl::Shape6,
  Ctl::Image35, Ctl::Image34, Ctl::Image33, Ctl::Image32, Ctl::Image31, Ctl::Shape5, Ctl::Shape4,
  Ctl::Label6, Ctl::Image10, Ctl::Image9, Ctl::Image6, Ctl::Image29, Ctl::Image30, Ctl::Image28,
  Ctl::Shape3, Ctl::Image27, Ctl::Shape2, Ctl::Image26, Ctl::Image25, Ctl::Image24, Ctl::Image23,
  Ctl::Image22, Ctl::Image21, Ctl::Image20, Ctl::Image19, Ctl::Image18, Ctl::Image17,
  Ctl::Image16, Ctl::Image15, Ctl::Image14, Ctl::Image13, Ctl::Image12, Ctl::Image11,
  Ctl::Image8, Ctl::Image7, Ctl::Image5, Ctl::Image4, Ctl::Image3, Ctl::Image2, Ctl::Image1,
  Ctl::Shape1,
}};
// clang-format on

constexpr const ControlDesign& design(Ctl c) {
  return kDesign[static_cast<std::size_t>(index(c))];
}

constexpr std::optional<Ctl> controlByName(std::string_view name) {
  for (int i = 0; i < kControlCount; ++i)
    if (kDesign[static_cast<std::size_t>(i)].name == name) return static_cast<Ctl>(i);
  return std::nullopt;
}

}  // namespace obt
