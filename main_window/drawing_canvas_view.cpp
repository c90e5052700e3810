#include "main_window/drawing_canvas_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <ranges>

#include "main_window/drawing_accessible_view.h"
#include "main_window/look_view.h"
#include "main_window/pictures_view.h"

namespace obt {

DrawingCanvas::DrawingCanvas(const Form1& model, UserEventSink send, QWidget* parent)
    : QWidget(parent), model_(model), send_(std::move(send)) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  installDrawingAccessibility();
  // Not shown yet: its first paint covers everything.
  for (int i = 0; i < kControlCount; ++i) {
    const Ctl c = static_cast<Ctl>(i);
    const Look look = lookOf(c);
    drawn_[static_cast<std::size_t>(i)].assume({look.state, std::string(look.text)});
    pixels_[static_cast<std::size_t>(i)] = paintedRect(c, look);
  }
}

QRect DrawingCanvas::controlRect(Ctl c) const {
  const ControlState& s = model_.ctl(c);
  return pxRect(s.left, s.top, s.width, s.height);
}

QString DrawingCanvas::labelText(Ctl c) const {
  return qstr(lookOf(c).text);
}

namespace {

int labelAlignment(const ControlDesign& d) {
  return (d.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop |
         Qt::TextWordWrap;
}

}  // namespace

DrawingCanvas::Look DrawingCanvas::lookOf(Ctl c) const {
  return {model_.ctl(c), c == Ctl::Label6 ? std::string_view(model_.hint()) : design(c).text};
}

QRect DrawingCanvas::paintedRect(Ctl c, const Look& look) {
  const ControlDesign& d = design(c);
  const ControlState& s = look.state;
  const QRect r = pxRect(s.left, s.top, s.width, s.height);
  switch (d.kind) {
    case CtlKind::Picture:
    case CtlKind::Shape:
      return r;
    case CtlKind::Label: {
      // The text may run out of its box: a line too long or too many lines, and the slant of an
      // italic face beyond the first and last letters.
      const QFont font = toQFont(d.font);
      const QRect laidOut = QFontMetrics(font).boundingRect(r, labelAlignment(d), qstr(look.text));
      const int slant = font.pixelSize() / 4 + 1;
      return (r | laidOut).adjusted(-slant, -slant, slant, slant);
    }
    case CtlKind::Line: {
      // A line's place holds its two end points; its pen reaches half its width (and the
      // antialiased edge one pixel more) beyond them.
      const QRect ends =
          QRect(QPoint(px(s.left), px(s.top)), QPoint(px(s.width), px(s.height))).normalized();
      const int reach = d.borderPixels / 2 + 1;
      return ends.adjusted(-reach, -reach, reach, reach);
    }
  }
  return r;
}

void DrawingCanvas::render() {
  QRegion changed;
  bool labelsChanged = false;
  for (int i = 0; i < kControlCount; ++i) {
    const Ctl c = static_cast<Ctl>(i);
    QRect& pixels = pixels_[static_cast<std::size_t>(i)];
    drawn_[static_cast<std::size_t>(i)].follow(lookOf(c), [&](const Drawn& was, const Look& now) {
      if (was.state.visible) changed += pixels;
      pixels = paintedRect(c, now);
      if (now.state.visible) changed += pixels;
      labelsChanged |= design(c).kind == CtlKind::Label;
    });
  }
  if (!changed.isEmpty()) update(changed);
  if (labelsChanged) drawingLabelsChanged(this);
}

void DrawingCanvas::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  p.fillRect(e->rect(), toQColor(kSysButtonFace));
  for (Ctl c : kFrontToBack | std::views::reverse)
    if (model_.visible(c) && e->region().intersects(pixels_[static_cast<std::size_t>(index(c))]))
      paintControl(p, c);
}

void DrawingCanvas::paintControl(QPainter& p, Ctl c) {
  const ControlDesign& d = design(c);
  const ControlState& s = model_.ctl(c);
  const QRect r = controlRect(c);
  switch (d.kind) {
    case CtlKind::Picture:
      p.drawPixmap(r.topLeft(), assetPicture(d.picture, devicePixelRatioF()));
      break;
    case CtlKind::Label: {
      if (d.backColour != kTransparent) p.fillRect(r, toQColor(d.backColour));
      p.setPen(toQColor(d.foreColour));
      p.setFont(toQFont(d.font));
      p.drawText(r, labelAlignment(d), labelText(c));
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
        // The pattern's lines are the design's pixels: on a denser screen they grow with the
        // shape instead of staying one screen pixel apart.
        p.setRenderHint(QPainter::NonCosmeticBrushPatterns, true);
        p.setBrushOrigin(r.topLeft());
        p.fillPath(path, hatchBrush(d.hatch));
        p.setRenderHint(QPainter::NonCosmeticBrushPatterns, false);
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
      p.drawLine(QPointF(px(s.left), px(s.top)), QPointF(px(s.width), px(s.height)));
      p.setRenderHint(QPainter::Antialiasing, false);
      break;
    }
  }
}

namespace {

// The pointer's place in window twips, as the program takes it.
float twips(qreal pixels) {
  return static_cast<float>(pixels * kTwipsPerPixel);
}

// Where the pointer is on the canvas. Qt hands a widget the pointer rounded to a whole logical
// pixel; on a denser screen it lies between two, and its place in the window keeps the fraction.
QPointF position(const QMouseEvent* e) {
  return e->position() + (e->scenePosition() - e->scenePosition().toPoint());
}

// The buttons held once the event is over, one bit a button, as Qt numbers them.
MouseButtons held(const QMouseEvent* e) {
  return static_cast<MouseButtons>(e->buttons().toInt());
}

}  // namespace

void DrawingCanvas::mousePressEvent(QMouseEvent* e) {
  const QPointF p = position(e);
  send_(PointerPressed{twips(p.x()), twips(p.y())});
}

void DrawingCanvas::mouseMoveEvent(QMouseEvent* e) {
  const QPointF p = position(e);
  send_(PointerMoved{twips(p.x()), twips(p.y()), held(e)});
}

void DrawingCanvas::mouseReleaseEvent(QMouseEvent* e) {
  const QPointF p = position(e);
  send_(PointerReleased{twips(p.x()), twips(p.y()), held(e)});
}

}  // namespace obt
