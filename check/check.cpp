/*
 * Runs the assembly check from a Form1 into a Form4. The window is shown first, with RulesVerdict
 * and ResistanceVerdict reset. The input stage then reads the fields. Only when every field is a
 * number do the three rule stages and the result display run, in that order, on the same
 * CheckValues. A failing field stops everything after an error box and leaves the window shown.
 */
#include "check/check.h"

#include <cmath>
#include <optional>

#include "check/form4.h"
#include "check/number_text.h"
#include "main_window/form1.h"
#include "main_window/message_port.h"

namespace obt {
namespace {

// The input stage: reads the five fields and computes the check's values, writing the sliding
// speed and the pressure difference as soon as each is known. Nothing on the first failure.
std::optional<CheckValues> inputStage(const Form1& form1, Form4& form4) {
  const auto rotationSpeed = readNumber(form1.field(TextField::Text4).text);
  if (!rotationSpeed) return std::nullopt;
  // Multiplying by 3.1415 and dividing by 30 applies the π/30 factor: a field of 1000 gives about
  // 104.72.
  const double product = *rotationSpeed * 3.1415;
  if (std::isinf(product)) return std::nullopt;
  const double angularSpeed = product / 30;

  const auto boreDiameter = readNumber(form1.field(TextField::Text5).text);
  if (!boreDiameter) return std::nullopt;
  // Halving and dividing by 1000: a diameter of 50 gives 0.025.
  const double boreRadius = *boreDiameter / 2000;

  const auto translationSpeed = readNumber(form1.field(TextField::Text3).text);
  if (!translationSpeed) return std::nullopt;
  const double translationSquare = *translationSpeed * *translationSpeed;
  if (std::isinf(translationSquare)) return std::nullopt;

  // With 1000 and 50 as above, s is about 2.62. A translation of 0 then makes the sliding speed
  // about 2.62 too.
  const double s = boreRadius * angularSpeed;
  const double rotationSquare = s * s;
  const double sum = rotationSquare + translationSquare;
  if (std::isinf(s) || std::isinf(rotationSquare) || std::isinf(sum)) return std::nullopt;
  const double slidingSpeed = std::sqrt(sum);
  // This is written before the pressures are read, so a bad pressure field still leaves the new
  // sliding speed in the window.
  form4.slidingSpeed = numberText(slidingSpeed);

  const auto pressureInside = readNumber(form1.field(TextField::Text1).text);
  if (!pressureInside) return std::nullopt;
  const auto pressureOutside = readNumber(form1.field(TextField::Text2).text);
  if (!pressureOutside) return std::nullopt;
  // The sign is kept: 10 inside and 250 outside give -240.
  const double pressureDifference = *pressureInside - *pressureOutside;
  if (std::isinf(pressureDifference)) return std::nullopt;
  form4.pressureDifference = numberText(pressureDifference);

  return CheckValues{slidingSpeed, *translationSpeed, pressureDifference};
}

}  // namespace

void runCheck(Form1& form1, Form4& form4, MessagePort& port) {
  form4.resetVerdicts();
  form4.show();

  const std::optional<CheckValues> values = inputStage(form1, form4);
  if (!values) {
    port.messageBox(kInputErrorText, kInputErrorTitle, MsgIcon::Stop);
    return;
  }
  runAssemblyRules(form1, form4);
  runResistanceRules(form1, form4, *values);
  runLipSealRules(form1, form4, *values);
  showResult(form1, form4, *values);
}

}  // namespace obt
