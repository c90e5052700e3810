#pragma once
// Paints the lightweight controls of the main window (pictures, labels, shapes, lines) in their
// stacking order, and hands the pointer to the program in window twips.
//
// It repaints only what changed: it remembers how it last painted each control, and after each
// event invalidates the old and the new place of every control whose look differs from the model.
#include <QPixmap>
#include <QWidget>
#include <array>
#include <string>

#include "app/program.h"

namespace obt {

class DrawingCanvas : public QWidget {
  Q_OBJECT
 public:
  DrawingCanvas(const Form1& model, Run run, QWidget* parent = nullptr);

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
  // How a control was last painted: what its pixels depend on.
  struct Look {
    ControlState state;
    std::string text;  // a label's caption
    QRect pixels;      // what it covers when shown
  };
  Look lookOf(Ctl c) const;
  std::string_view caption(Ctl c) const;
  // The pixels a control covers when painted in that state (with that caption, for a label).
  static QRect paintedRect(Ctl c, const ControlState& s, std::string_view text);
  void paintControl(QPainter& p, Ctl c);

  const Form1& model_;
  Run run_;
  std::array<Look, kControlCount> painted_;
};

}  // namespace obt
