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

DrawingCanvas::DrawingCanvas(const Form1& model, Run run, QWidget* parent)
    : QWidget(parent), model_(model), run_(std::move(run)) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  installDrawingAccessibility();
  // Not shown yet: its first paint covers everything.
  for (int i = 0; i < kControlCount; ++i) {
    const Ctl c = static_cast<Ctl>(i);
    painted_[static_cast<std::size_t>(i)] = lookOf(c);
  }
}

QRect DrawingCanvas::controlRect(Ctl c) const {
  const ControlState& s = model_.ctl(c);
  return pxRect(s.left, s.top, s.width, s.height);
}

std::string_view DrawingCanvas::caption(Ctl c) const {
  return c == Ctl::Label6 ? std::string_view(model_.hint()) : design(c).text;
}

QString DrawingCanvas::labelText(Ctl c) const {
  return qstr(caption(c));
}

namespace {

int labelAlignment(const ControlDesign& d) {
  return (d.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop |
         Qt::TextWordWrap;
}

}  // namespace

DrawingCanvas::Look DrawingCanvas::lookOf(Ctl c) const {
  const ControlState& s = model_.ctl(c);
  const std::string_view text = caption(c);
  return {s, std::string(text), paintedRect(c, s, text)};
}

QRect DrawingCanvas::paintedRect(Ctl c, const ControlState& s, std::string_view text) {
  const ControlDesign& d = design(c);
  const QRect r = pxRect(s.left, s.top, s.width, s.height);
  switch (d.kind) {
    case CtlKind::Picture:
    case CtlKind::Shape:
      return r;
    case CtlKind::Label: {
      // The text may run out of its box: a line too long or too many lines, and the slant of an
      // italic face beyond the first and last letters.
      const QFont font = toQFont(d.font);
      const QRect laidOut = QFontMetrics(font).boundingRect(r, labelAlignment(d), qstr(text));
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
    Look& was = painted_[static_cast<std::size_t>(i)];
    const ControlState& now = model_.ctl(c);
    const std::string_view text = caption(c);
    if (was.state == now && was.text == text) continue;
    if (was.state.visible) changed += was.pixels;
    was = lookOf(c);
    if (now.visible) changed += was.pixels;
    labelsChanged |= design(c).kind == CtlKind::Label;
  }
  if (!changed.isEmpty()) update(changed);
  if (labelsChanged) drawingLabelsChanged(this);
}

void DrawingCanvas::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  p.fillRect(e->rect(), toQColor(kSysButtonFace));
  for (Ctl c : kFrontToBack | std::views::reverse)
    if (model_.visible(c) &&
        e->region().intersects(painted_[static_cast<std::size_t>(index(c))].pixels))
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
      p.drawLine(QPointF(px(s.left), px(s.top)), QPointF(px(s.width), px(s.height)));
      p.setRenderHint(QPainter::Antialiasing, false);
      break;
    }
  }
}

namespace {

// The pointer's place in window twips, as the program takes it.
std::pair<float, float> windowTwips(const QMouseEvent* e) {
  const QPointF t = e->position() * kTwipsPerPixel;
  return {static_cast<float>(t.x()), static_cast<float>(t.y())};
}

}  // namespace

void DrawingCanvas::mousePressEvent(QMouseEvent* e) {
  const auto [x, y] = windowTwips(e);
  run_([x, y](Program& p) { p.press(x, y); });
}

void DrawingCanvas::mouseMoveEvent(QMouseEvent* e) {
  const auto [x, y] = windowTwips(e);
  const bool held = e->buttons() != Qt::NoButton;
  run_([x, y, held](Program& p) { p.move(x, y, held); });
}

void DrawingCanvas::mouseReleaseEvent(QMouseEvent* e) {
  const auto [x, y] = windowTwips(e);
  const bool stillHeld = e->buttons() != Qt::NoButton;
  run_([x, y, stillHeld](Program& p) { p.release(x, y, stillHeld); });
}

}  // namespace obt
