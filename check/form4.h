#pragma once
// The analysis window "Analyse du montage": its design, and its model, which is also the check's
// result store.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "check/texts.h"
#include "main_window/controls.h"
#include "main_window/user_event.h"

namespace obt {

// Client area on the screen and its size, in twips.
inline constexpr int kForm4Left = 225, kForm4Top = 4755, kForm4Width = 5565, kForm4Height = 3960;
inline constexpr std::string_view kForm4Icon = "form4.ico";

// What a control of the window shows.
enum class Form4Role : std::uint8_t {
  Caption,             // a text that never changes
  SlidingSpeed,        // the maximum sliding speed, Label2
  PressureDifference,  // the pressure difference, Label4
  RulesVerdict,
  ResistanceVerdict,
  ImprovementProposal,
  QuadRingPicture,  // the suggested seals, Image1 and Image2
  LipSealPicture,
};

struct Form4Control {
  std::string_view name;
  Form4Role role;
  int left, top, width, height;  // twips
  std::string_view picture{};    // a picture's asset file
  std::string_view caption{};    // a caption's text
  Colour backColour = kSysButtonFace;
};
inline constexpr FontSpec kVerdictFont{kComicSansMS, 9.75f, false, false};

// Front to back.
// clang-format off
inline constexpr std::array<Form4Control, 9> kForm4Controls = {{
  {"Image2", Form4Role::LipSealPicture,      4560, 2040, 900,  1635, "lip_seal_suggestion.jpg"},
  {"Image1", Form4Role::QuadRingPicture,     4680, 2160, 750,  1410, "quad_ring.jpg"},
  {"Label7", Form4Role::ImprovementProposal, 240,  3000, 4215, 615,  {}, {}, kSysAppWorkspace},
  {"Label6", Form4Role::ResistanceVerdict,   240,  2040, 4215, 855,  {}, {}, 0x0000C000},
  {"Label5", Form4Role::RulesVerdict,        240,  1080, 4215, 855,  {}, {}, 0x0000C000},
  {"Label4", Form4Role::PressureDifference,  3360, 720,  975,  255},
  {"Label3", Form4Role::Caption,             480,  720,  2775, 255,  {}, kPressureDifferenceCaption},
  {"Label2", Form4Role::SlidingSpeed,        3360, 240,  975,  255},
  {"Label1", Form4Role::Caption,             480,  240,  2775, 255,  {}, kSlidingSpeedCaption},
}};
// clang-format on

// The verdict box a role is, if it is one.
constexpr std::optional<VerdictBox> verdictBox(Form4Role role) {
  switch (role) {
    case Form4Role::RulesVerdict:
      return VerdictBox::RulesVerdict;
    case Form4Role::ResistanceVerdict:
      return VerdictBox::ResistanceVerdict;
    case Form4Role::ImprovementProposal:
      return VerdictBox::ImprovementProposal;
    default:
      return std::nullopt;
  }
}

constexpr const Form4Control& form4Control(Form4Role role) {
  for (const Form4Control& c : kForm4Controls)
    if (c.role == role) return c;
  return kForm4Controls.front();
}

struct Form4 {
  // Created from its design, hidden.
  std::string slidingSpeed{"0"};                     // Label2
  std::string pressureDifference{"0"};               // Label4
  std::string RulesVerdict{kRulesOkText};            // Label5
  std::string ResistanceVerdict{kSealsOkText};       // Label6
  std::string ImprovementProposal{kNoProposalText};  // Label7
  bool quadRingPictureShown = false;                 // Image1
  bool lipSealPictureShown = false;                  // Image2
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
    RulesVerdict = kRulesOkText;
    ResistanceVerdict = kSealsOkText;
  }
  // The text a role of the window shows; null for a caption or a picture.
  const std::string* text(Form4Role role) const;
  // Whether a suggestion picture is shown; false for any other role.
  bool pictureShown(Form4Role role) const;
};

}  // namespace obt
