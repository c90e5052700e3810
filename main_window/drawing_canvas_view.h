#pragma once
// Paints the lightweight controls of the main window (pictures, labels, shapes, lines) in their
// stacking order and turns pointer input into calls on the model, in twips.
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <optional>

#include "main_window/form1.h"

namespace obt {

class DrawingCanvas : public QWidget {
  Q_OBJECT
 public:
  DrawingCanvas(Form1& model, std::function<void()> afterEvent, QWidget* parent = nullptr);

  // A picture of the assets, decoded once.
  static QPixmap picture(std::string_view file);

  const Form1& model() const { return model_; }
  // A drawing control's rectangle on the canvas in pixels, and the text a drawing label shows.
  QRect controlRect(Ctl c) const;
  QString labelText(Ctl c) const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  void paintControl(QPainter& p, Ctl c);
  void forward(const std::function<void()>& call);

  Form1& model_;
  std::function<void()> afterEvent_;
  std::optional<Ctl> pressed_;  // the control that took the press holds the pointer until release
};

}  // namespace obt
