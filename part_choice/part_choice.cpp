#include <algorithm>

#include "main_window/form1.h"
#include "part_choice/chooser.h"

namespace obt {

void showVariant(Form1& form1, ChooserKind kind, Command button) {
  const std::span<const ChooserRow> rows = chooserDesign(kind).rows;
  const auto row = std::ranges::find(rows, button, &ChooserRow::button);
  if (row == rows.end()) return;
  const Ctl chosen = row->partDrawing;
  for (Ctl drawing : kPartDrawings) {
    if (drawing == chosen)
      form1.show(drawing);
    else
      form1.hide(drawing);
  }
  // The reset disabled the fields; give back the ones this part's rules read.
  form1.setEnabled(TextField::Text5, true);
  if (kind == ChooserKind::Shaft) {
    form1.setEnabled(TextField::Text3, true);
    form1.setEnabled(TextField::Text4, true);
  }
}

}  // namespace obt
