#pragma once
// The main window Form1: menu bar, frames, buttons, fields and the drawing canvas.
#include <QMainWindow>
#include <array>
#include <string>

#include "app/program.h"

class QLineEdit;
class QPushButton;

namespace obt {

class DrawingCanvas;

class Form1Window : public QMainWindow {
  Q_OBJECT
 public:
  Form1Window(const Form1& model, Run run);

  // Puts the window with its client area (below the menu bar) at its design place and size.
  void placeAtDesign();
  // Brings the window in line with the model, touching only what changed.
  void render();

  DrawingCanvas* canvas() const { return canvas_; }
  QLineEdit* field(int n) const { return fields_[static_cast<std::size_t>(n - 1)].edit; }
  QPushButton* button(int n) const { return buttons_[static_cast<std::size_t>(n - 1)]; }
  QAction* menuItem(int n) const { return menu_[static_cast<std::size_t>(n)]; }  // 0 eff .. 2 apro

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  struct FieldView {
    QLineEdit* edit = nullptr;
    std::string text;  // what the field shows, as the model holds it
    bool enabled = true;
  };

  const Form1& model_;
  Run run_;
  DrawingCanvas* canvas_ = nullptr;
  std::array<FieldView, 5> fields_{};
  std::array<QPushButton*, 6> buttons_{};
  std::array<QAction*, 3> menu_{};
};

}  // namespace obt
