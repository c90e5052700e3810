#pragma once
// The main window Form1: menu bar, frames, buttons, fields and the drawing canvas.
#include <QMainWindow>
#include <array>
#include <map>
#include <optional>
#include <string_view>

#include "main_window/form1.h"
#include "main_window/shown_view.h"
#include "main_window/user_event.h"

class QLineEdit;
class QPushButton;

namespace obt {

class DrawingCanvas;
struct WidgetDesign;

class Form1Window : public QMainWindow {
  Q_OBJECT
 public:
  Form1Window(const Form1& model, UserEventSink send);

  // Puts the window with its client area (below the menu bar) at its design place and size.
  void placeAtDesign();
  // Brings the window in line with the model, touching only what changed.
  void render();

  DrawingCanvas* canvas() const { return canvas_; }
  QLineEdit* field(TextField t) const { return fields_[static_cast<std::size_t>(t)]; }
  QPushButton* button(Command c) const { return buttons_[static_cast<std::size_t>(c)]; }
  QAction* menuItem(Menu m) const { return menu_[static_cast<std::size_t>(m)]; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void makeMenu();
  void makeWidgets();
  // Hands on what each button and field of the design does, by its name.
  void wire(const WidgetDesign& w, QWidget* widget);
  void setTabOrder();

  const Form1& model_;
  UserEventSink send_;
  DrawingCanvas* canvas_ = nullptr;
  std::map<std::string_view, QWidget*> byName_;
  std::array<QLineEdit*, 5> fields_{};
  std::array<Shown<Field>, 5> shownFields_;  // what each field shows, as the model holds it
  std::optional<std::size_t> reporting_;     // the field whose own new text is being handed on
  std::array<QPushButton*, 6> buttons_{};
  std::array<QAction*, 3> menu_{};
};

}  // namespace obt
