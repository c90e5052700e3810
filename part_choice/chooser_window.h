#pragma once
// A variant chooser window (Form2 "Bouchon" or Form3 "Arbre"): a tool window of pictures and
// buttons, with no owner and no task-bar entry.
#include <QWidget>
#include <map>

#include "main_window/user_event.h"
#include "part_choice/chooser.h"

class QPushButton;

namespace obt {

class ChooserWindow : public QWidget {
  Q_OBJECT
 public:
  ChooserWindow(const Chooser& model, UserEventSink send);
  QPushButton* button(Command c) const { return buttons_.at(c); }

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  Form form_;
  UserEventSink send_;
  std::map<Command, QPushButton*> buttons_;
};

}  // namespace obt
