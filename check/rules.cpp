/*
 * Each check step here has an empty body, so calling it leaves both forms unchanged.
 */
#include "check/check.h"
#include "check/form4.h"
#include "main_window/form1.h"

namespace obt {

void runAssemblyRules(const Form1&, Form4&) {}
void runResistanceRules(const Form1&, Form4&, const CheckValues&) {}
void runLipSealRules(const Form1&, Form4&, const CheckValues&) {}
void showResult(Form1&, Form4&, const CheckValues&) {}

}  // namespace obt
