#pragma once
// Paints the lightweight controls of the main window (pictures, labels, shapes, lines) in their
// stacking order, and hands the pointer on in window twips.
//
// It repaints only what changed: after each event it invalidates the old and the new place of
// every control whose drawn look differs from what it last painted.
#include <QWidget>
#include <array>
#include <string>
#include <string_view>

#include "main_window/form1.h"
#include "main_window/shown_view.h"
#include "main_window/user_event.h"

namespace obt {

class DrawingCanvas : public QWidget {
  Q_OBJECT
 public:
  DrawingCanvas(const Form1& model, UserEventSink send, QWidget* parent = nullptr);

  const Form1& model() const { return model_; }
  // A drawing control's rectangle on the canvas in pixels, and the text a drawing label shows.
  QRect controlRect(Ctl c) const;
  QString labelText(Ctl c) const;

  // Invalidates what changed in the model since the last call.
  void render();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  // What a control's pixels depend on: its state and, for a label, its caption.
  struct Look {
    ControlState state;
    std::string_view text;
  };
  struct Drawn {
    ControlState state;
    std::string text;
    bool operator==(const Look& now) const { return state == now.state && text == now.text; }
    Drawn& operator=(const Look& now) {
      state = now.state;
      text = now.text;
      return *this;
    }
  };
  Look lookOf(Ctl c) const;
  // The pixels a control covers when painted with that look.
  static QRect paintedRect(Ctl c, const Look& look);
  void paintControl(QPainter& p, Ctl c);

  const Form1& model_;
  UserEventSink send_;
  std::array<Shown<Drawn>, kControlCount> drawn_;
  std::array<QRect, kControlCount> pixels_;  // of each control as last painted
};

}  // namespace obt
