#pragma once
// The stages of the assembly check that follow the input stage. Each reads what the drawing shows
// and writes the analysis window's boxes; the result display also sets the marks of the drawing.

namespace obt {

class Form1;
class Form4;

// The values of one run of the check, computed by the input stage.
struct CheckValues {
  double slidingSpeed;
  double translationSpeed;
  double pressureDifference;
};

void runAssemblyRules(const Form1& form1, Form4& form4);
void runResistanceRules(const Form1& form1, Form4& form4, const CheckValues& v);
void runLipSealRules(const Form1& form1, Form4& form4, const CheckValues& v);
void showResult(Form1& form1, Form4& form4, const CheckValues& v);

}  // namespace obt
