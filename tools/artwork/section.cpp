#include "tools/artwork/section.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace obt::artwork {

QColor toQColor(Rgb c) {
  return QColor(c.r, c.g, c.b);
}

namespace {

// Pixel centres: a 1-pixel pen along these covers exactly one row or column.
constexpr double c(int pixel) {
  return pixel + 0.5;
}

// One half of the housing's wall (above the bore), as a closed outline through pixel centres;
// the lower half is its mirror image. It runs out to the left beyond every picture.
QPainterPath upperWall(int dy) {
  using namespace housing;
  const double top = c(kTopWallOuterY + dy), inner = c(kTopWallInnerY + dy);
  const double bore = c(kBoreTopY + dy), in = c(kInnerFaceX), out = c(kOuterFaceX);
  const double ro = kOuterCornerRadius, ri = kInnerCornerRadius;
  QPainterPath p;
  p.moveTo(-50, top);
  p.lineTo(out - ro, top);
  p.arcTo(QRectF(out - 2 * ro, top, 2 * ro, 2 * ro), 90, -90);
  p.lineTo(out, bore);
  p.lineTo(in, bore);
  p.lineTo(in, inner + ri);
  p.arcTo(QRectF(in - 2 * ri, inner, 2 * ri, 2 * ri), 0, 90);
  p.lineTo(-50, inner);
  p.closeSubpath();
  return p;
}

QPainterPath mirrored(const QPainterPath& path, int dy) {
  // Row y mirrors to kMirrorSum + 2 dy - y; in pixel-centre coordinates that is sum + 1 - y.
  QTransform t(1, 0, 0, -1, 0, housing::kMirrorSum + 2 * dy + 1);
  return t.map(path);
}

// A round section lit from the upper left: bright at the focal point, darker out to the radius.
QRadialGradient litRound(QPointF centre, qreal radius, QPointF focal, const QGradientStops& stops) {
  QRadialGradient g(centre, radius, focal);
  g.setStops(stops);
  return g;
}

QRadialGradient oRingGradient(QRectF r) {
  return litRound(
      r.center(), r.width() * 0.62, r.center() - QPointF(r.width(), r.height()) * 0.2,
      {{0.0, QColor(228, 228, 228)}, {0.45, toQColor(kORingGrey)}, {1.0, QColor(96, 96, 100)}});
}

}  // namespace

Rgb shadeAt(std::span<const ShadeStop> stops, int pictureRow, int scale, int top, int bottom) {
  const double y = (pictureRow + 0.5) / scale - 0.5;
  return shade(stops, (y - top - 1) / (bottom - top - 2));
}

Section::Section(QRect area, int scale)
    : area_(area), scale_(scale), image_(area.size() * scale, QImage::Format_RGB32) {
  image_.fill(toQColor(kWhite));
  p_.begin(&image_);
  p_.scale(scale, scale);
  p_.translate(-area.x(), -area.y());
}

QImage Section::finish() {
  p_.end();
  return image_;
}

void Section::fillRow(int x0, int x1, int y, Rgb colour) {
  if (x1 >= x0) p_.fillRect(QRect(x0, y, x1 - x0 + 1, 1), toQColor(colour));
}
void Section::shadeRows(int x0, int x1, int y0, int y1, std::span<const ShadeStop> stops, int top,
                        int bottom) {
  if (x1 < x0) return;
  // Picture rows, each in its own colour.
  p_.save();
  p_.resetTransform();
  const int k = scale_;
  for (int row = (y0 - area_.y()) * k; row < (y1 + 1 - area_.y()) * k; ++row)
    p_.fillRect(QRect((x0 - area_.x()) * k, row, (x1 - x0 + 1) * k, 1),
                toQColor(shadeAt(stops, row + area_.y() * k, k, top, bottom)));
  p_.restore();
}

void Section::hline(int x0, int x1, int y, Rgb colour) {
  fillRow(x0, x1, y, colour);
}
void Section::vline(int x, int y0, int y1, Rgb colour) {
  if (y1 >= y0) p_.fillRect(QRect(x, y0, 1, y1 - y0 + 1), toQColor(colour));
}

void Section::housing(int dy) {
  using namespace housing;
  housingDy_ = dy;
  const QPainterPath upper = upperWall(dy);
  const QPainterPath lower = mirrored(upper, dy);
  p_.setRenderHint(QPainter::Antialiasing, true);
  for (const QPainterPath& wall : {upper, lower}) {
    p_.fillPath(wall, toQColor(kWallLavender));
    p_.strokePath(wall, QPen(Qt::black, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  }
  p_.setRenderHint(QPainter::Antialiasing, false);
  // The bore: the inside of a cylinder, seen between the two faces it opens on.
  shadeRows(kInnerFaceX + 1, kOuterFaceX - 1, kBoreTopY + dy + 1, kBoreBottomY + dy - 1,
            kBoreShading, kBoreTopY + dy, kBoreBottomY + dy);
  vline(kInnerFaceX, kBoreTopY + dy, kBoreBottomY + dy);
  vline(kOuterFaceX, kBoreTopY + dy, kBoreBottomY + dy);
}

void Section::cylinder(const Cylinder& k) {
  const int x0 = k.leftOutline ? k.left + 1 : k.left;
  const int x1 = k.rightOutline ? k.right - 1 : k.right;
  shadeRows(x0, x1, k.top + 1, k.bottom - 1, k.shading, k.top, k.bottom);
  hline(k.left, k.right, k.top);
  hline(k.left, k.right, k.bottom);
  if (k.leftOutline) vline(k.left, k.top, k.bottom);
  if (k.rightOutline) vline(k.right, k.top, k.bottom);
}

void Section::oRingDot(QRectF r) {
  p_.setRenderHint(QPainter::Antialiasing, true);
  const QRectF ring = r.adjusted(0.5, 0.5, -0.5, -0.5);
  p_.setPen(QPen(Qt::black, 1.0));
  p_.setBrush(oRingGradient(ring));
  p_.drawEllipse(ring);
  p_.setBrush(Qt::NoBrush);
  p_.setRenderHint(QPainter::Antialiasing, false);
}

void Section::partGroove(int x, int y, int partTop, int partBottom,
                         std::span<const ShadeStop> shading, int dy) {
  using namespace housing;
  constexpr int n = seals::kORingSize;
  const int boreTop = kBoreTopY + dy, boreBottom = kBoreBottomY + dy;
  const int lowDot = y + seals::kPartGrooveLength - n;
  // The groove's bottom, a smaller cylinder of the same part: the shading goes on unchanged.
  shadeRows(x, x + n - 1, y + n, lowDot - 1, shading, partTop, partBottom);
  hline(x, x + n - 1, y + n);
  hline(x, x + n - 1, lowDot - 1);
  // Beside the O-rings the groove is cut into the part: dark, like every groove.
  p_.fillRect(QRect(x, boreTop + 1, n, y + n - boreTop - 1), toQColor(kGrooveDark));
  p_.fillRect(QRect(x, lowDot, n, boreBottom - lowDot), toQColor(kGrooveDark));
  oRingDot(QRectF(x, y, n, n));
  oRingDot(QRectF(x, lowDot, n, n));
}

void Section::boreGroove(int x) {
  using namespace housing;
  constexpr int n = seals::kORingSize;
  const int top = kBoreTopY + housingDy_, bottom = kBoreBottomY + housingDy_;
  // The groove's floor, seen through the bore: a dark band lit faintly along its middle.
  // Each picture column in its own colour.
  p_.save();
  p_.resetTransform();
  const int k = scale_;
  for (int c = (x - area_.x()) * k; c < (x + n - area_.x()) * k; ++c) {
    const double col = (c + 0.5) / k - 0.5 + area_.x();
    const double across = std::abs(col - (x + (n - 1) / 2.0)) / (n / 2.0);
    const Rgb band = mix({86, 86, 96}, kGrooveDark, std::min(1.0, across * 1.6));
    p_.fillRect(QRect(c, (top - area_.y()) * k, 1, (bottom - top + 1) * k), toQColor(band));
  }
  p_.restore();
  p_.fillRect(QRect(x, top - n, n, n), toQColor(kGrooveDark));
  p_.fillRect(QRect(x, bottom + 1, n, n), toQColor(kGrooveDark));
  oRingDot(QRectF(x, top - n, n, n));
  oRingDot(QRectF(x, bottom + 1, n, n));
}

void Section::cornerORing(QRect r, Corner corner) {
  using namespace housing;
  const bool right = corner == Corner::TopRight || corner == Corner::BottomRight;
  const bool top = corner == Corner::TopLeft || corner == Corner::TopRight;
  // In pixel-centre coordinates: B is the corner's pixel, A along its row, C along its column.
  const QPointF b(c(right ? r.right() : r.left()), c(top ? r.top() : r.bottom()));
  const QPointF a(c(right ? r.left() : r.right()), b.y());
  const QPointF cc(b.x(), c(top ? r.bottom() : r.top()));
  // The O-ring fills the corner up to the chamfer, to the pixels' outer edges.
  const double ex = right ? 0.5 : -0.5, ey = top ? -0.5 : 0.5;
  QPolygonF tri{{a.x() - ex, a.y() + ey}, {b.x() + ex, b.y() + ey}, {cc.x() + ex, cc.y() - ey}};
  p_.setRenderHint(QPainter::Antialiasing, true);
  p_.setPen(Qt::NoPen);
  const QPointF mid = (a + b + cc) / 3;
  p_.setBrush(litRound(
      mid, r.width() * 0.45, mid - QPointF(1.0, 1.0),
      {{0.0, QColor(214, 214, 214)}, {0.5, toQColor(kORingGrey)}, {1.0, QColor(104, 104, 108)}}));
  p_.drawPolygon(tri);
  p_.setBrush(Qt::NoBrush);
  // The lines the O-ring presses against stay drawn: the bore's edge and the face.
  const int row = top ? r.top() : r.bottom(), col = right ? r.right() : r.left();
  const int boreTop = kBoreTopY + housingDy_, boreBottom = kBoreBottomY + housingDy_;
  if (row == boreTop || row == boreBottom) hline(r.left(), r.right(), row);
  if (col == kInnerFaceX || col == kOuterFaceX) vline(col, r.top(), r.bottom());
  // The chamfer.
  p_.setRenderHint(QPainter::Antialiasing, true);
  p_.setPen(QPen(Qt::black, 1.0));
  p_.drawLine(a, cc);
  p_.setRenderHint(QPainter::Antialiasing, false);
}

void Section::lipSealQuarter(QImage& local, int width) {
  using namespace housing;
  // Local coordinates: column 0 on the face, column width-1 on the recess's back wall, row 0 the
  // recess's top and row 46 the last before the shaft.
  const int k = scale_;
  const int height = local.height() / k;
  const int recessTop = seals::kLipRecessTopY;
  const int recessBottom = kMirrorSum - recessTop;
  local.fill(toQColor(kWallLavender));
  QPainter q(&local);
  // The recess's own cylinder, seen between the face and the seal, each picture row in its own
  // colour.
  for (int row = k; row < height * k; ++row)
    q.fillRect(QRect(k, row, (width - 2) * k, 1),
               toQColor(shadeAt(kBoreShading, row + recessTop * k, k, recessTop, recessBottom)));
  q.scale(k, k);
  const int s0 = width - seals::kLipSealWidth;  // the seal's left outline
  auto P = [s0](double s, double row) { return QPointF(s0 + s + 0.5, row + 0.5); };
  const QPen outline(Qt::black, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  const QColor orange = toQColor(kSealOrange), brown = toQColor(kSealBrown);
  // Under the body, right of the lip: the ring's inner side, in shadow.
  q.fillRect(QRect(s0 + 4, 20, seals::kLipSealWidth - 4, height - 20), brown);
  q.setRenderHint(QPainter::Antialiasing, true);
  // Body and lip in one outline; the lip runs down to its edge on the shaft, at the lower left.
  q.setPen(outline);
  q.setBrush(orange);
  QPolygonF body;
  for (const seals::SealPoint& pt : seals::kLipSealOutline) body << P(pt.s, pt.row);
  q.drawPolygon(body);
  // The core of the rubber, in shadow.
  q.setPen(Qt::NoPen);
  q.setBrush(brown);
  q.drawPolygon(QPolygonF{P(3, 10), P(33, 10), P(33, 19), P(13, 19), P(3, 19)});
  // The metal insert: an L along the top and the back.
  q.setPen(outline);
  q.setBrush(toQColor(kInsertGrey));
  q.drawPolygon(QPolygonF{P(3, 3), P(40, 3), P(40, 29), P(36, 29), P(36, 7), P(3, 7)});
  // The garter spring, seated in the lip's back.
  const QPointF spring = P(seals::kLipSealSpringCentre.s, seals::kLipSealSpringCentre.row);
  q.setBrush(litRound(
      spring, seals::kLipSealSpringRadius + 1, spring - QPointF(1.5, 1.5),
      {{0, QColor(248, 248, 248)}, {0.55, QColor(206, 206, 210)}, {1, QColor(130, 130, 136)}}));
  q.drawEllipse(spring, seals::kLipSealSpringRadius, seals::kLipSealSpringRadius);
  q.setRenderHint(QPainter::Antialiasing, false);
  // Face, recess top and back wall.
  q.fillRect(QRect(0, 0, 1, height), Qt::black);
  q.fillRect(QRect(0, 0, width, 1), Qt::black);
  q.fillRect(QRect(width - 1, 0, 1, height), Qt::black);
}

void Section::lipSeal(BoreEnd end) {
  using namespace housing;
  const int recessTop = seals::kLipRecessTopY;
  const int height = kBoreTopY - recessTop + 1;  // down to the shaft's outline
  const bool inner = end == BoreEnd::Inner;
  const int width = inner ? seals::kLipRecessInnerBackX - kInnerFaceX + 1
                          : kOuterFaceX - seals::kLipRecessOuterBackX + 1;
  QImage local(width * scale_, height * scale_, QImage::Format_RGB32);
  lipSealQuarter(local, width);
  const int left = inner ? kInnerFaceX : seals::kLipRecessOuterBackX;
  // Laid pixel for pixel: at its window size on the painter's scale.
  auto laid = [this](QImage img) {
    img.setDevicePixelRatio(scale_);
    return img;
  };
  p_.drawImage(left, recessTop, laid(local.mirrored(!inner, false)));
  p_.drawImage(left, kMirrorSum - recessTop - height + 1, laid(local.mirrored(!inner, true)));
}

QImage oRingSectionPicture(QSize size, int scale) {
  // The same picture serves every place: a round section, outlined but on its left where it
  // presses against what it seals, lavender round it.
  QImage img(size * scale, QImage::Format_RGB32);
  img.fill(toQColor(kWallLavender));
  QPainter q(&img);
  q.scale(scale, scale);
  q.setRenderHint(QPainter::Antialiasing, true);
  const QRectF ring(-0.1, 1.5, 11.6, 12.0);  // through pixel centres: rows 1 to 13, columns 0 to 11
  q.setPen(Qt::NoPen);
  q.setBrush(litRound(
      ring.center(), 7.0, ring.center() - QPointF(2.0, 2.2),
      {{0.0, QColor(226, 226, 226)}, {0.5, toQColor(kORingGrey)}, {1.0, QColor(104, 104, 108)}}));
  q.drawEllipse(ring.adjusted(-0.5, -0.5, 0.5, 0.5));
  q.setBrush(Qt::NoBrush);
  q.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::FlatCap));
  q.drawArc(ring, 125 * 16, -250 * 16);
  return img;
}

}  // namespace obt::artwork
