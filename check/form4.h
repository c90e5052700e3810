#pragma once
// The analysis window "Analyse du montage": its design, and its model, which is also the check's
// result store.
#include <array>
#include <string>
#include <string_view>

#include "check/texts.h"
#include "main_window/controls.h"

namespace obt {

// Client area on the screen and its size, in twips.
inline constexpr int kForm4Left = 225, kForm4Top = 4755, kForm4Width = 5565, kForm4Height = 3960;
inline constexpr std::string_view kForm4Icon = "form4.ico";

struct Form4Control {
  std::string_view name;
  int left, top, width, height;  // twips
  std::string_view picture{};    // the two pictures; the others are labels
  std::string_view caption{};    // a label whose text never changes
  bool verdict = false;          // a verdict box: centred, wrapped, in the verdict font
  Colour backColour = kSysButtonFace;
};
inline constexpr FontSpec kVerdictFont{"Comic Sans MS", 9.75f, false, false};

// Front to back.
// clang-format off
inline constexpr std::array<Form4Control, 9> kForm4Controls = {{
  {"Image2", 4560, 2040, 900,  1635, "lip_seal_suggestion.jpg"},
  {"Image1", 4680, 2160, 750,  1410, "quad_ring.jpg"},
  {"Label7", 240,  3000, 4215, 615,  {}, {}, true, kSysAppWorkspace},
  {"Label6", 240,  2040, 4215, 855,  {}, {}, true, 0x0000C000},
  {"Label5", 240,  1080, 4215, 855,  {}, {}, true, 0x0000C000},
  {"Label4", 3360, 720,  975,  255},
  {"Label3", 480,  720,  2775, 255,  {}, kPressureDifferenceCaption},
  {"Label2", 3360, 240,  975,  255},
  {"Label1", 480,  240,  2775, 255,  {}, kSlidingSpeedCaption},
}};
// clang-format on

struct Form4 {
  // Created from its design, hidden.
  std::string Label2{"0"};              // maximum sliding speed
  std::string Label4{"0"};              // pressure difference
  std::string Label5{kRulesOkText};     // RulesVerdict
  std::string Label6{kSealsOkText};     // ResistanceVerdict
  std::string Label7{kNoProposalText};  // ImprovementProposal
  bool Image1Visible = false;           // quad-ring suggestion
  bool Image2Visible = false;           // lip-seal suggestion
  bool shown = false;
  // How many times the check has shown the window. Showing a window that is already open brings
  // it to the front again, which "shown" alone cannot tell: the view follows this count.
  int timesShown = 0;
  bool operator==(const Form4&) const = default;

  void show() {
    shown = true;
    ++timesShown;
  }

  // The texts that say all is well, written by the reset and at the start of every check.
  void resetVerdicts() {
    Label5 = kRulesOkText;
    Label6 = kSealsOkText;
  }
};

}  // namespace obt
