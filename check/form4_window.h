#pragma once
// The analysis window "Analyse du montage", rendered from the Form4 model.
#include <QWidget>
#include <array>
#include <string>
#include <string_view>

#include "check/form4.h"
#include "main_window/shown_view.h"
#include "main_window/user_event.h"

class QLabel;

namespace obt {

class Form4Window : public QWidget {
  Q_OBJECT
 public:
  Form4Window(const Form4& model, UserEventSink send);
  // Brings the window in line with the model, touching only what changed.
  void render();
  // A label or picture by its design name: "Label5", "Image1".
  QLabel* control(std::string_view name) const;

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // One control of the design and what it last showed of the model: a text, or whether it is
  // shown.
  struct Shows {
    const Form4Control* design;
    QLabel* label;
    Shown<std::string> text;
    Shown<bool> visible;
  };
  QLabel* makeControl(const Form4Control& c);

  const Form4& model_;
  UserEventSink send_;
  std::array<Shows, kForm4Controls.size()> controls_{};
  Shown<int> timesShown_;  // the model's showings this window has followed
};

}  // namespace obt
