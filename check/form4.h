#pragma once
// The analysis window "Analyse du montage": the check's report and its result store.
#include <string>

#include "check/texts.h"

namespace obt {

// Design geometry in twips (client area position on the screen, client size).
inline constexpr int kForm4Left = 225, kForm4Top = 4755, kForm4Width = 5565, kForm4Height = 3960;

class Form4 {
 public:
  // Created from its design, hidden.
  std::string Label2{"0"};              // maximum sliding speed
  std::string Label4{"0"};              // pressure difference
  std::string Label5{kRulesOkText};     // RulesVerdict
  std::string Label6{kSealsOkText};     // ResistanceVerdict
  std::string Label7{kNoProposalText};  // ImprovementProposal
  bool Image1Visible = false;           // quad-ring suggestion
  bool Image2Visible = false;           // lip-seal suggestion
  bool shown = false;
  bool operator==(const Form4&) const = default;

  // A click on a verdict box tells nothing more than the box already says.
  void Label5_Click() {}
  void Label6_Click() {}
};

}  // namespace obt
