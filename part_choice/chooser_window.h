#pragma once
// A variant chooser window (Form2 "Bouchon" or Form3 "Arbre"): a tool window of pictures and
// buttons.
#include <QWidget>
#include <functional>
#include <vector>

#include "part_choice/chooser.h"

class QPushButton;

namespace obt {

class ChooserWindow : public QWidget {
  Q_OBJECT
 public:
  ChooserWindow(std::function<void(const std::function<void()>&)> run, Chooser& model,
                std::function<void()> closed);
  QPushButton* button(int n) const { return buttons_[static_cast<std::size_t>(n - 1)]; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  std::function<void()> closed_;
  std::vector<QPushButton*> buttons_;
};

}  // namespace obt
