#pragma once
// A variant chooser window (Form2 "Bouchon" or Form3 "Arbre"): a tool window of pictures and
// buttons.
#include <QWidget>
#include <vector>

#include "app/program.h"

class QPushButton;

namespace obt {

class ChooserWindow : public QWidget {
  Q_OBJECT
 public:
  ChooserWindow(const Chooser& model, Run run);
  QPushButton* button(int n) const { return buttons_[static_cast<std::size_t>(n - 1)]; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  ChooserKind kind_;
  Run run_;
  std::vector<QPushButton*> buttons_;
};

}  // namespace obt
