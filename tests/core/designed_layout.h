#pragma once
// The main window's drawing as the design lays it out: every picture, label, shape and line with
// its place and size in twips, its visibility at start, and the stacking order, written out here
// so that tests check the program against the design rather than against its own tables.
#include <array>
#include <string_view>

namespace designed {

struct Placed {
  std::string_view name;
  int left, top, width, height;  // a line: its two end points (x1, y1) - (x2, y2)
  bool shownAtStart = false;
};

// clang-format off
inline constexpr std::array<Placed, 55> kDrawing = {{
  {"Shape1", 2760, 2640, 8175, 7575, true},
  {"Label6", 3240, 3720, 3615, 255, true},
  {"Image1", 3720, 2760, 5370, 7305, true},
  {"Image2", 3720, 2760, 5745, 7290}, {"Image3", 3720, 2760, 5325, 7290},
  {"Image4", 3720, 2760, 5610, 7275}, {"Image5", 3720, 2760, 5745, 7290},
  {"Image6", 5520, 5080, 4050, 2685},
  {"Image7", 3720, 2790, 6180, 7230}, {"Image8", 3720, 2790, 6150, 7260},
  {"Image9", 8160, 5040, 180, 2700},  {"Image10", 7080, 5040, 180, 2700},
  {"Image11", 7080, 5040, 180, 2700}, {"Image12", 8040, 4840, 270, 3150},
  {"Image13", 7080, 4840, 270, 3150}, {"Image14", 8230, 7760, 180, 195},
  {"Image15", 8220, 4860, 195, 180},  {"Image16", 7030, 7760, 195, 180},
  {"Image17", 7030, 4860, 180, 195},  {"Image18", 8160, 5040, 180, 2700},
  {"Image19", 7200, 7755, 195, 210},  {"Image20", 7200, 4850, 195, 210},
  {"Image21", 8040, 7750, 195, 210},  {"Image22", 8040, 4850, 195, 210},
  {"Image23", 7030, 4560, 195, 210},  {"Image24", 7030, 8040, 195, 210},
  {"Image25", 8230, 4560, 195, 210},  {"Image26", 8230, 8040, 195, 210},
  {"Image27", 6840, 4560, 195, 210},  {"Image28", 6840, 8040, 195, 210},
  {"Image29", 8400, 4560, 195, 210},  {"Image30", 8400, 8040, 195, 210},
  {"Image31", 7830, 5040, 705, 2730}, {"Image32", 6920, 5040, 810, 2730},
  {"Image33", 8520, 4350, 675, 4125}, {"Image34", 3960, 5070, 285, 2700},
  {"Image35", 6480, 4350, 420, 4125}, {"Image36", 7030, 4360, 840, 735},
  {"Image37", 7030, 7760, 855, 720},  {"Image38", 7590, 4360, 825, 735},
  {"Image39", 7590, 7750, 825, 720},
  {"Shape2", 240, 1320, 375, 615},    {"Shape3", 240, 600, 375, 615},
  {"Shape4", 10200, 360, 135, 825},   {"Shape5", 10320, 1800, 135, 705},
  {"Shape6", 8400, 5040, 135, 2730},  {"Shape7", 6910, 5010, 135, 2760},
  {"Label7", 7320, 3480, 855, 375},   {"Label8", 8640, 2880, 2055, 495},
  {"Label9", 6120, 5880, 3015, 495},
  {"Line2", 6720, 4080, 9000, 4080},  {"Line3", 8760, 3840, 9000, 4080},
  {"Line4", 8760, 4320, 9000, 4080},  {"Line5", 6960, 3840, 6720, 4080},
  {"Line6", 6960, 4320, 6720, 4080},
}};

// Front to back.
inline constexpr std::array<std::string_view, 55> kFrontToBack = {{
  "Label9", "Label8", "Label7", "Line6", "Line5", "Line4", "Line3", "Line2", "Image39", "Image38",
  "Image37", "Image36", "Shape7", "Shape6", "Image35", "Image34", "Image33", "Image32", "Image31",
  "Shape5", "Shape4", "Label6", "Image10", "Image9", "Image6", "Image29", "Image30", "Image28",
  "Shape3", "Image27", "Shape2", "Image26", "Image25", "Image24", "Image23", "Image22", "Image21",
  "Image20", "Image19", "Image18", "Image17", "Image16", "Image15", "Image14", "Image13",
  "Image12", "Image11", "Image8", "Image7", "Image5", "Image4", "Image3", "Image2", "Image1",
  "Shape1",
}};
// clang-format on

inline constexpr const Placed& placed(std::string_view name) {
  for (const Placed& p : kDrawing)
    if (p.name == name) return p;
  return kDrawing[0];  // not reached for a name of the drawing
}

}  // namespace designed
