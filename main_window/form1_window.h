#pragma once
// The main window Form1: menu bar, frames, buttons, fields and the drawing canvas.
#include <QMainWindow>
#include <array>
#include <functional>

#include "main_window/form1.h"

class QLineEdit;
class QPushButton;
class QLabel;

namespace obt {

class DrawingCanvas;

class Form1Window : public QMainWindow {
  Q_OBJECT
 public:
  // `run` performs one model call and then renders every window.
  Form1Window(Form1& model, std::function<void(const std::function<void()>&)> run);

  // Puts the window with its client area (below the menu bar) at its design place and size.
  void placeAtDesign();
  void render();

  DrawingCanvas* canvas() const { return canvas_; }
  QLineEdit* field(int n) const { return fields_[static_cast<std::size_t>(n - 1)]; }
  QPushButton* button(int n) const { return buttons_[static_cast<std::size_t>(n - 1)]; }
  QAction* menuItem(int n) const { return menu_[static_cast<std::size_t>(n)]; }  // 0 eff .. 2 apro

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  Form1& model_;
  std::function<void(const std::function<void()>&)> run_;
  DrawingCanvas* canvas_ = nullptr;
  std::array<QLineEdit*, 5> fields_{};
  std::array<QPushButton*, 6> buttons_{};
  std::array<QAction*, 3> menu_{};
};

}  // namespace obt
