#include "main_window/form1.h"
#include "part_choice/chooser.h"

namespace obt {

void showVariant(Form1& form1, ChooserKind kind, int n) {
  const std::span<const ChooserRow> rows = chooserDesign(kind).rows;
  if (n < 1 || static_cast<std::size_t>(n) > rows.size()) return;
  const Ctl chosen = rows[static_cast<std::size_t>(n - 1)].partDrawing;
  for (int i = 2; i <= 8; ++i) {
    if (image(i) == chosen)
      form1.show(image(i));
    else
      form1.hide(image(i));
  }
  // The reset disabled the fields; give back the ones this part's rules read.
  form1.setEnabled(5, true);
  if (kind == ChooserKind::Shaft) {
    form1.setEnabled(3, true);
    form1.setEnabled(4, true);
  }
}

}  // namespace obt
