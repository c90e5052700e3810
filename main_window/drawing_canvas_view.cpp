#include "main_window/drawing_canvas_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <ranges>

#include "main_window/drawing_accessible_view.h"
#include "main_window/look_view.h"

namespace obt {
namespace {

int buttonCode(Qt::MouseButtons b) {
  int code = 0;
  if (b & Qt::LeftButton) code |= 1;
  if (b & Qt::RightButton) code |= 2;
  if (b & Qt::MiddleButton) code |= 4;
  return code;
}

int shiftCode(Qt::KeyboardModifiers m) {
  int code = 0;
  if (m & Qt::ShiftModifier) code |= 1;
  if (m & Qt::ControlModifier) code |= 2;
  if (m & Qt::AltModifier) code |= 4;
  return code;
}

QPointF windowTwips(const QPointF& pos) {
  return pos * kTwipsPerPixel;
}

}  // namespace

DrawingCanvas::DrawingCanvas(Form1& model, std::function<void()> afterEvent, QWidget* parent)
    : QWidget(parent), model_(model), afterEvent_(std::move(afterEvent)) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  installDrawingAccessibility();
}

QRect DrawingCanvas::controlRect(Ctl c) const {
  const ControlState& s = model_.ctl(c);
  return pxRect(s.left, s.top, s.width, s.height);
}

QString DrawingCanvas::labelText(Ctl c) const {
  return qstr(c == Ctl::Label6 ? std::string_view(model_.Label6) : design(c).text);
}

QPixmap DrawingCanvas::picture(std::string_view file) {
  const QString path = QStringLiteral(":/assets/") + qstr(file);
  QPixmap pixmap;
  if (!QPixmapCache::find(path, &pixmap)) {
    pixmap.load(path);
    QPixmapCache::insert(path, pixmap);
  }
  return pixmap;
}

void DrawingCanvas::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), toQColor(kSysButtonFace));
  for (Ctl c : kFrontToBack | std::views::reverse)
    if (model_.visible(c)) paintControl(p, c);
  drawingLabelsPainted(this);
}

void DrawingCanvas::paintControl(QPainter& p, Ctl c) {
  const ControlDesign& d = design(c);
  const ControlState& s = model_.ctl(c);
  const QRect r = controlRect(c);
  switch (d.kind) {
    case CtlKind::Picture:
      p.drawPixmap(r.topLeft(), picture(d.picture));
      break;
    case CtlKind::Label: {
      if (d.backColour != kTransparent) p.fillRect(r, toQColor(d.backColour));
      p.setPen(toQColor(d.foreColour));
      p.setFont(toQFont(d.font));
      const int align = (d.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft) |
                        Qt::AlignTop | Qt::TextWordWrap;
      p.drawText(r, align, labelText(c));
      break;
    }
    case CtlKind::Shape: {
      QRectF box = r;
      if (d.form == ShapeForm::RoundedSquare) {
        const int side = std::min(r.width(), r.height());
        box = QRectF(r.x() + (r.width() - side) / 2, r.y() + (r.height() - side) / 2, side, side);
      }
      // The border lies inside the control's rectangle.
      const qreal half = d.borderPixels / 2.0;
      box.adjust(half, half, -half, -half);
      QPainterPath path;
      if (d.form == ShapeForm::Rectangle)
        path.addRect(box);
      else
        path.addRoundedRect(box, d.form == ShapeForm::RoundedSquare ? 5 : 8,
                            d.form == ShapeForm::RoundedSquare ? 5 : 8);
      p.setRenderHint(QPainter::Antialiasing, d.form != ShapeForm::Rectangle);
      p.fillPath(path, toQColor(s.backColour));
      if (d.hatch != Hatch::None) {
        p.setBrushOrigin(r.topLeft());
        p.fillPath(
            path, QBrush(Qt::black, d.hatch == Hatch::Cross ? Qt::CrossPattern : Qt::FDiagPattern));
      }
      p.strokePath(path, QPen(toQColor(d.foreColour), d.borderPixels));
      p.setRenderHint(QPainter::Antialiasing, false);
      break;
    }
    case CtlKind::Line: {
      QPen pen(toQColor(d.foreColour), d.borderPixels);
      pen.setCapStyle(Qt::RoundCap);
      p.setPen(pen);
      p.setRenderHint(QPainter::Antialiasing, true);
      p.drawLine(QPointF(px(d.left), px(d.top)), QPointF(px(d.width), px(d.height)));
      p.setRenderHint(QPainter::Antialiasing, false);
      break;
    }
  }
}

void DrawingCanvas::forward(const std::function<void()>& call) {
  call();
  afterEvent_();
}

void DrawingCanvas::mousePressEvent(QMouseEvent* e) {
  const QPointF t = windowTwips(e->position());
  pressed_ = model_.pointerAt(static_cast<float>(t.x()), static_cast<float>(t.y()));
  if (!pressed_) return;
  const ControlState& s = model_.ctl(*pressed_);
  const Ctl c = *pressed_;
  forward([&] {
    model_.mouseDown(c, buttonCode(e->button()), shiftCode(e->modifiers()),
                     static_cast<float>(t.x()) - static_cast<float>(s.left),
                     static_cast<float>(t.y()) - static_cast<float>(s.top));
  });
}

void DrawingCanvas::mouseMoveEvent(QMouseEvent* e) {
  // A release lost to a message box opened by the press must not leave the pointer held.
  if (e->buttons() == Qt::NoButton) pressed_.reset();
  const QPointF t = windowTwips(e->position());
  const std::optional<Ctl> target =
      pressed_ ? pressed_ : model_.pointerAt(static_cast<float>(t.x()), static_cast<float>(t.y()));
  if (!target) return;
  const ControlState& s = model_.ctl(*target);
  forward([&] {
    model_.mouseMove(*target, buttonCode(e->buttons()), shiftCode(e->modifiers()),
                     static_cast<float>(t.x()) - static_cast<float>(s.left),
                     static_cast<float>(t.y()) - static_cast<float>(s.top));
  });
}

void DrawingCanvas::mouseReleaseEvent(QMouseEvent* e) {
  if (!pressed_ || e->buttons() != Qt::NoButton) return;
  const Ctl c = *pressed_;
  pressed_.reset();
  const QPointF t = windowTwips(e->position());
  if (model_.pointerAt(static_cast<float>(t.x()), static_cast<float>(t.y())) == c)
    forward([&] { model_.click(c); });
}

}  // namespace obt
