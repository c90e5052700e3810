#include "main_window/form1.h"
#include "part_choice/chooser.h"

namespace obt {

// A part-type button opens its chooser, puts the other one away and starts the new part from the
// bare housing. The reset comes last: a variant picked in the chooser is handled only after it.
void Form1::Command1_Click() {
  form2().shown = true;
  form3().shown = false;
  eff_Click();
}

void Form1::Command2_Click() {
  form3().shown = true;
  form2().shown = false;
  eff_Click();
}

void Chooser::Command_Click(int n) {
  const std::span<const ChooserRow> rows = design().rows;
  if (n < 1 || static_cast<std::size_t>(n) > rows.size()) return;
  const Ctl chosen = rows[static_cast<std::size_t>(n - 1)].partDrawing;

  // Seals, marks and flags left by an earlier variant would otherwise be judged with this one.
  form1_.eff_Click();
  for (int i = 2; i <= 8; ++i) {
    if (image(i) == chosen)
      form1_.show(image(i));
    else
      form1_.hide(image(i));
  }
  // The reset disabled the fields; give back the ones this part's rules read.
  form1_.TextN(5).enabled = true;
  if (kind_ == ChooserKind::Shaft) {
    form1_.TextN(3).enabled = true;
    form1_.TextN(4).enabled = true;
  }
}

}  // namespace obt
