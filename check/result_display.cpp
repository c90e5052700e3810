// The result display: turns the texts the rules left in the verdict boxes into the suggestion
// picture of the analysis window and the marks of the drawing. It knows no rule, only the texts.
#include <cmath>

#include "check/check.h"
#include "check/control_list.h"
#include "check/form4.h"
#include "check/texts.h"
#include "main_window/form1.h"

namespace obt {
namespace {

using enum Ctl;

constexpr Ctl kMarksHideOrder[] = {Line2, Line5, Line6, Line3, Line4, Label7, Label8, Label9};

// The strokes of the leak arrow for each LeakDirection.
constexpr ControlList kInwardArrow = {Line2, Line5, Line6};
constexpr ControlList kOutwardArrow = {Line2, Line3, Line4};
constexpr ControlList kBothWaysArrow = {Line2, Line3, Line4, Line5, Line6};

const ControlList& leakArrow(double pressureDifference) {
  if (std::fabs(pressureDifference) > pressureDifference) return kInwardArrow;
  if (pressureDifference != 0) return kOutwardArrow;
  return kBothWaysArrow;
}

}  // namespace

void showResult(Form1& form1, Form4& form4, const CheckValues& v) {
  form4.Image1Visible = false;
  form4.Image2Visible = false;
  if (form4.Label7 == kAdviceQuadText) form4.Image1Visible = true;
  if (form4.Label7 == kAdviceLipText) form4.Image2Visible = true;

  for (Ctl mark : kMarksHideOrder) form1.hide(mark);

  if (form4.Label6 == kSealsOkText) {
    form1.show(form4.Label5 == kRulesOkText ? Label8 : Label9);
    return;
  }
  for (Ctl stroke : leakArrow(v.pressureDifference)) form1.show(stroke);
  form1.show(Label7);
  form1.show(Label9);
}

}  // namespace obt
