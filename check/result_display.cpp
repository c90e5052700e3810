// The result display: turns the texts the rules left in the verdict boxes into the suggestion
// picture of the analysis window and the marks of the drawing. It knows no rule, only the texts.
#include <cstdint>

#include "check/check.h"
#include "check/control_list.h"
#include "check/form4.h"
#include "check/texts.h"
#include "main_window/form1.h"

namespace obt {
namespace {

using enum Ctl;

constexpr Ctl kMarksHideOrder[] = {Line2, Line5, Line6, Line3, Line4, Label7, Label8, Label9};

// Which way the leaks go, from the sign of the pressure inside minus the pressure outside.
enum class LeakDirection : std::uint8_t { Outward, Inward, BothWays };

LeakDirection leakDirection(const CheckValues& v) {
  if (v.absolutePressureDifference() > v.pressureDifference) return LeakDirection::Inward;
  if (v.pressureDifference != 0) return LeakDirection::Outward;
  return LeakDirection::BothWays;
}

// The strokes of the leak arrow, by LeakDirection: its shaft and the heads at the ends it points
// to.
constexpr ControlList kLeakArrows[] = {
    {Line2, Line3, Line4},                // Outward
    {Line2, Line5, Line6},                // Inward
    {Line2, Line3, Line4, Line5, Line6},  // BothWays
};

}  // namespace

void showResult(Form1& form1, Form4& form4, const CheckValues& v) {
  form4.quadRingPictureShown = false;
  form4.lipSealPictureShown = false;
  if (form4.ImprovementProposal == kAdviceQuadText) form4.quadRingPictureShown = true;
  if (form4.ImprovementProposal == kAdviceLipText) form4.lipSealPictureShown = true;

  for (Ctl mark : kMarksHideOrder) form1.hide(mark);

  if (form4.ResistanceVerdict == kSealsOkText) {
    form1.show(form4.RulesVerdict == kRulesOkText ? Label8 : Label9);
    return;
  }
  for (Ctl stroke : kLeakArrows[static_cast<std::size_t>(leakDirection(v))]) form1.show(stroke);
  form1.show(Label7);
  form1.show(Label9);
}

}  // namespace obt
