#pragma once
// The assembly check "Vérifier le montage": its stages, in their order. The input stage reads the
// fields and computes the check's values; each rule stage reads what the drawing shows and writes
// the analysis window's boxes; the result display turns the boxes into the suggestion picture and
// the marks of the drawing.
#include <cmath>

namespace obt {

class Form1;
struct Form4;
class MessagePort;

// The values of one run of the check, computed by the input stage.
struct CheckValues {
  double slidingSpeed;
  double translationSpeed;
  double pressureDifference;  // inside minus outside
  // Its size, whichever side is the higher.
  double absolutePressureDifference() const { return std::fabs(pressureDifference); }
};

// The opening stage, the input stage, the three rule stages and the result display, each to its
// end. A field that is not a number ends it with an error box.
void runCheck(Form1& form1, Form4& form4, MessagePort& port);

// The quad-ring advice of the shaft and lip-seal rules: a moderate pressure difference and a
// moderate translation with no rotation at all (the two speeds exactly equal).
inline constexpr int kQuadAdvicePressure = 200, kQuadAdviceTranslation = 8;
inline bool quadRingAdvised(const CheckValues& v) {
  return v.absolutePressureDifference() < kQuadAdvicePressure &&
         v.translationSpeed < kQuadAdviceTranslation && v.slidingSpeed == v.translationSpeed;
}

void runAssemblyRules(const Form1& form1, Form4& form4);
void runResistanceRules(const Form1& form1, Form4& form4, const CheckValues& v);
void runLipSealRules(const Form1& form1, Form4& form4, const CheckValues& v);
void showResult(Form1& form1, Form4& form4, const CheckValues& v);

}  // namespace obt
