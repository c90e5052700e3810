/*
 * Holds the fixed layout of the two chooser windows in constexpr tables. It maps a ChooserKind to
 * its design and a Form back to its kind. The plug rows Command3 and Command4 show the same
 * picture file.
 */
#include <array>

#include "part_choice/chooser.h"

namespace obt {
namespace {

// clang-format off
constexpr std::array<ChooserRow, 4> kPlugRows = {{
  {Command::Command1, "Bouchon épaulé à l'intérieur", 240, 2040, 2175, 375,
   "Image4", "chooser_plug_collar_left.jpg", 720, 120, 1050, 1845, Ctl::Image5},
  {Command::Command2, "Bouchon épaulé à l'extérieur", 240, 4440, 2175, 375,
   "Image6", "chooser_plug_collar_right.jpg", 720, 2520, 1050, 1830, Ctl::Image4},
  {Command::Command3, "Bouchon lisse à l'extérieur", 240, 6840, 2175, 375,
   "Image7", "chooser_disc.jpg", 720, 4920, 1050, 1785, Ctl::Image2},
  {Command::Command4, "Bouchon lisse à l'intérieur", 240, 9120, 2175, 375,
   "Image1", "chooser_disc.jpg", 720, 7200, 1050, 1785, Ctl::Image3},
}};

// Only Command1 to Command3, so showVariant finds no row for a shaft Command4 and does nothing.
constexpr std::array<ChooserRow, 3> kShaftRows = {{
  {Command::Command1, "Arbre lisse", 120, 1200, 2175, 375,
   "Image2", "chooser_shaft_smooth.jpg", 480, 120, 1500, 975, Ctl::Image6},
  {Command::Command2, "Arbre épaulé à l'extérieur", 120, 3120, 2175, 375,
   "Image3", "chooser_shaft_shoulder_right.jpg", 480, 1680, 1650, 1395, Ctl::Image7},
  {Command::Command3, "Arbre épaulé à l'intérieur", 120, 5040, 2175, 375,
   "Image5", "chooser_shaft_shoulder_left.jpg", 360, 3600, 1650, 1335, Ctl::Image8},
}};

// Both windows stand at left 12150 twips; the spans refer to the static row arrays above.
constexpr ChooserDesign kForm2{Form::Form2, "Bouchon", 12150, 675, 2655, 9630, kPlugRows};
constexpr ChooserDesign kForm3{Form::Form3, "Arbre", 12150, 2655, 2475, 5550, kShaftRows};
// clang-format on

}  // namespace

const ChooserDesign& chooserDesign(ChooserKind kind) {
  // Every kind other than Plug gives Form3.
  return kind == ChooserKind::Plug ? kForm2 : kForm3;
}

// Tries both kinds in turn: Form2 gives Plug, Form3 Shaft, Form1 and Form4 nullopt.
std::optional<ChooserKind> chooserKind(Form form) {
  for (ChooserKind kind : {ChooserKind::Plug, ChooserKind::Shaft})
    if (chooserDesign(kind).form == form) return kind;
  return std::nullopt;
}

}  // namespace obt
