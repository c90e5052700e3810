/*
 * Describes each control of the main window's drawing as data: name, kind, position, size, whether
 * it shows at start, and its picture, fill, text or colours. Small constexpr builders fill only
 * the fields a kind needs and leave the others at their defaults. kDesign lists the controls,
 * kFrontToBack gives their stacking from front to back, and controlByName turns a design name into
 * a Ctl by its index in kDesign, so kDesign's order must follow Ctl's.
 */
#include "main_window/controls.h"

namespace obt {
namespace {

// Hidden unless visible is passed; in kDesign only Image1 passes it, so Image1 is the only picture
// shown at start.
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

// Always hidden at start; the border width and fore colour keep their defaults.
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

// Every mark is hidden at start and uses the same font face, differing only in point size and
// colours. showResult shows Label7 with the leak arrow, and Label8 or Label9 as the verdict.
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
          .font = {"Comic Sans MS", points, true, true},
          .foreColour = fore,
          .backColour = back};
}

// Shared by Label7, Label9 and every arrow stroke.
constexpr Colour kRed = 0x000000FF;

// The width and height fields hold the second end point (x2, y2), not a size, so anything that
// draws a line must read them that way. Each line is red, two pixels wide and hidden at start.
constexpr ControlDesign line(std::string_view name, int x1, int y1, int x2, int y2) {
  // The five arrow lines share y 4080: Line2 runs from x 6720 to 9000, Line3 and Line4 meet at
  // (9000, 4080), and Line5 and Line6 meet at (6720, 4080). These are the right and left heads
  // that kLeakArrows picks by leak direction.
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

// One file serves the twelve section pictures Image19 to Image30, each at its own place.
constexpr std::string_view kOringSection = "oring_section.jpg";

}  // namespace

// clang-format off
const std::array<ControlDesign, kControlCount> kDesign = {{
  {.name = "Shape1", .kind = CtlKind::Shape, .left = 2760, .top = 2640, .width = 8175,
   .height = 7575, .visible = true, .foreColour = kSysWindowText,
   .backColour = kSysWindowBackground, .form = ShapeForm::RoundedRectangle, .borderPixels = 2},
  {.name = "Label6", .kind = CtlKind::Label, .left = 3240, .top = 3720, .width = 3615,
   .height = 255, .visible = true, .text = "Choisir un type de joint.", .font = kComic8,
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
  shape("Shape2", 240, 1320, 375, 615, ShapeForm::RoundedSquare, 0x00FF80FF, Hatch::DownwardDiagonal),
  shape("Shape3", 240, 600, 375, 615, ShapeForm::RoundedSquare, 0x00C0C0C0, Hatch::DownwardDiagonal),
  shape("Shape4", 10200, 360, 135, 825, ShapeForm::Rectangle, 0x00FF0000, Hatch::Cross),
  shape("Shape5", 10320, 1800, 135, 705, ShapeForm::Rectangle, 0x00FF0000, Hatch::Cross),
  shape("Shape6", 8400, 5040, 135, 2730, ShapeForm::Rectangle, 0x00FF0000, Hatch::None),
  shape("Shape7", 6910, 5010, 135, 2760, ShapeForm::Rectangle, 0x00FF0000, Hatch::None),
  mark("Label7", 7320, 3480, 855, 375, "Fuites", 11.25f, kRed, kTransparent),
  mark("Label8", 8640, 2880, 2055, 495, "Montage OK", 15.75f, 0x00008000, kTransparent),
  mark("Label9", 6120, 5880, 3015, 495, "Montage non valide", 15.75f, kRed, 0x00FFC0FF),
  line("Line2", 6720, 4080, 9000, 4080),
  line("Line3", 8760, 3840, 9000, 4080),
  line("Line4", 8760, 4320, 9000, 4080),
  line("Line5", 6960, 3840, 6720, 4080),
  line("Line6", 6960, 4320, 6720, 4080),
}};

// The first entry lies in front: the result marks and arrow strokes come first so they cover the
// drawing, and Shape1, the rounded rectangle, lies behind everything. The array's length is
// kControlCount.
const std::array<Ctl, kControlCount> kFrontToBack = {{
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

std::optional<Ctl> controlByName(std::string_view name) {
  // A linear search that returns the first matching name; the index becomes the Ctl, which is
  // right only while kDesign keeps the enumeration's order.
  for (int i = 0; i < kControlCount; ++i)
    if (kDesign[static_cast<std::size_t>(i)].name == name) return static_cast<Ctl>(i);
  // A name that no control has gives nothing rather than some default control.
  return std::nullopt;
}

}  // namespace obt
