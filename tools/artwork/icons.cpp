// The two window icons, drawn pixel by pixel in the 16 standard colours, and their files: icon
// directories of 4-bit images with an AND mask, written byte by byte since Qt writes no 4-bit
// icons. And the launcher icon drawn from the main window's: at each size, and scalable.
#include <QPainter>
#include <QRegion>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cmath>

#include "tools/artwork/pictures.h"

namespace obt::artwork {

namespace {

// The standard 16-colour palette, in its usual order.
constexpr std::array<QRgb, 16> kPalette{
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(128, 128, 128),
    qRgb(192, 192, 192), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};
const QColor kIconBlack(kPalette[0]), kIconGrey(kPalette[7]), kIconSilver(kPalette[8]),
    kIconYellow(kPalette[11]), kIconBlue(kPalette[12]), kIconWhite(kPalette[15]);

int paletteIndex(QRgb c) {
  int best = 0, bestDistance = 1 << 30;
  for (int i = 0; i < 16; ++i) {
    const int dr = qRed(c) - qRed(kPalette[i]), dg = qGreen(c) - qGreen(kPalette[i]),
              db = qBlue(c) - qBlue(kPalette[i]);
    const int d = dr * dr + dg * dg + db * db;
    if (d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

void put16(QByteArray& out, quint16 v) {
  const quint16 le = qToLittleEndian(v);
  out.append(reinterpret_cast<const char*>(&le), 2);
}
void put32(QByteArray& out, quint32 v) {
  const quint32 le = qToLittleEndian(v);
  out.append(reinterpret_cast<const char*>(&le), 4);
}

// The device-independent bitmap of one icon image: header, palette, colour bits, mask bits.
QByteArray iconBitmap(const QImage& image) {
  const QImage img = image.convertToFormat(QImage::Format_ARGB32);
  const int w = img.width(), h = img.height();
  const int colourRow = (w * 4 + 31) / 32 * 4, maskRow = (w + 31) / 32 * 4;
  QByteArray out;
  put32(out, 40);
  put32(out, static_cast<quint32>(w));
  put32(out, static_cast<quint32>(2 * h));  // colour bits and mask
  put16(out, 1);
  put16(out, 4);
  put32(out, 0);
  put32(out, static_cast<quint32>((colourRow + maskRow) * h));
  put32(out, 0);
  put32(out, 0);
  put32(out, 16);
  put32(out, 0);
  for (QRgb c : kPalette) {
    out.append(static_cast<char>(qBlue(c)));
    out.append(static_cast<char>(qGreen(c)));
    out.append(static_cast<char>(qRed(c)));
    out.append('\0');
  }
  for (int y = h - 1; y >= 0; --y) {  // bottom row first
    QByteArray row(colourRow, '\0');
    for (int x = 0; x < w; ++x) {
      const QRgb c = img.pixel(x, y);
      const int index = qAlpha(c) < 128 ? 0 : paletteIndex(c);
      row[x / 2] = static_cast<char>(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
    }
    out.append(row);
  }
  for (int y = h - 1; y >= 0; --y) {
    QByteArray row(maskRow, '\0');
    for (int x = 0; x < w; ++x)
      if (qAlpha(img.pixel(x, y)) < 128)
        row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
    out.append(row);
  }
  return out;
}

// The main window's icon in the units of its 32-pixel image, lines one unit wide: two rulers
// crossing at right angles, each with its shadow.
struct Rulers {
  double width = 9;          // of a ruler
  double horizontalTop = 6;  // the horizontal ruler, across the whole icon
  double verticalLeft = 8;   // the vertical ruler, over its whole height
  double step = 3;           // between graduations, from the ruler's start
  double shortTick = 2;      // graduations alternately short and long
  double longTick = 4;
  double shadow = 2;  // below and right of each ruler
  double line = 1;    // outlines and graduations
};
constexpr Rulers kRulers;

// A ruler with black graduations along one long side, outlined in black; lines `line` wide.
void ruler(QPainter& p, QRect r, bool horizontal, int step, int shortTick, int longTick, int line) {
  p.fillRect(r, kIconYellow);
  p.fillRect(QRect(r.left(), r.top(), r.width(), line), kIconBlack);
  p.fillRect(QRect(r.left(), r.bottom() - line + 1, r.width(), line), kIconBlack);
  p.fillRect(QRect(r.left(), r.top(), line, r.height()), kIconBlack);
  p.fillRect(QRect(r.right() - line + 1, r.top(), line, r.height()), kIconBlack);
  const int length = horizontal ? r.width() : r.height();
  for (int i = step, n = 1; i < length - line; i += step, ++n) {
    const int tick = n % 2 == 0 ? longTick : shortTick;
    if (horizontal)
      p.fillRect(QRect(r.left() + i, r.top() + line, line, tick), kIconBlack);
    else
      p.fillRect(QRect(r.left() + line, r.top() + i, tick, line), kIconBlack);
  }
}

// The launcher's rulers: the window icon's, in its units, ended inside the square so that the
// whole of each ruler shows, each with a drop shadow, on a transparent ground that lets the
// desktop's panel show through around them. Their shadows are black at half opacity: over white,
// the window icon's grey.
constexpr double kLauncherMargin = 1;  // around the rulers and their shadows
const QColor kLauncherShadow(0, 0, 0, 128);

// The two rulers of the launcher icon, in units: each as long as the margins and the shadow leave.
struct LauncherRulers {
  QRectF horizontal, vertical;
};
LauncherRulers launcherRulers() {
  const Rulers& k = kRulers;
  const double length = 32 - 2 * kLauncherMargin - k.shadow;
  return {QRectF(kLauncherMargin, k.horizontalTop, length, k.width),
          QRectF(k.verticalLeft, kLauncherMargin, k.width, length)};
}

// A ruler's drop shadow: the ruler moved `shadow` down and right, less the ruler itself. As
// bands that fade out from the ruler: below it, at its far end, and the corner between them,
// clear of `avoid` (the part of another shadow already drawn, so that two never darken one
// place twice).
void dropShadow(std::vector<IconShape>& out, QRectF r, double shadow, QRectF avoid) {
  auto add = [&](IconShape s) {
    const QRectF clear = s.rect.intersected(avoid);
    if (clear.isEmpty()) {
      out.push_back(s);
      return;
    }
    // Bands here are cut across their length only: keep what lies before and after `avoid`.
    const bool acrossY = s.kind == IconShape::Kind::FadeX;
    QRectF before = s.rect, after = s.rect;
    if (acrossY) {
      before.setBottom(clear.top());
      after.setTop(clear.bottom());
    } else {
      before.setRight(clear.left());
      after.setLeft(clear.right());
    }
    for (QRectF part : {before, after})
      if (part.width() > 0 && part.height() > 0) {
        IconShape piece = s;
        piece.rect = part;
        out.push_back(piece);
      }
  };
  using enum IconShape::Kind;
  const double right = r.right(), bottom = r.bottom();
  add({.kind = FadeY,
       .rect = QRectF(r.left() + shadow, bottom, r.width() - shadow, shadow),
       .colour = kLauncherShadow,
       .from = QPointF(0, bottom),
       .reach = shadow});
  add({.kind = FadeX,
       .rect = QRectF(right, r.top() + shadow, shadow, r.height() - shadow),
       .colour = kLauncherShadow,
       .from = QPointF(right, 0),
       .reach = shadow});
  add({.kind = FadeCorner,
       .rect = QRectF(right, bottom, shadow, shadow),
       .colour = kLauncherShadow,
       .from = QPointF(right, bottom),
       .reach = shadow});
}

// A ruler of the launcher icon, in units: yellow, outlined inside its edge, with graduations
// from its outline alternately short and long, round-ended, where the window icon has them.
void launcherRuler(std::vector<IconShape>& out, QRectF r, bool horizontal, double line) {
  const Rulers& k = kRulers;
  using enum IconShape::Kind;
  out.push_back({.kind = Fill, .rect = r, .colour = kIconYellow});
  const double half = line / 2;  // the outline lies inside the ruler
  out.push_back({.kind = Outline,
                 .rect = r.adjusted(half, half, -half, -half),
                 .colour = kIconBlack,
                 .width = line});
  const double length = horizontal ? r.width() : r.height();
  int n = 1;
  for (double i = k.step; i < length - k.line; i += k.step, ++n) {
    // Where the 32-pixel image has the unit column i, from the outline to the tick's length.
    const double along = i + k.line / 2, from = k.line,
                 to = k.line + (n % 2 == 0 ? k.longTick : k.shortTick) - half;
    const QLineF tick =
        horizontal ? QLineF(r.left() + along, r.top() + from, r.left() + along, r.top() + to)
                   : QLineF(r.left() + from, r.top() + along, r.left() + to, r.top() + along);
    out.push_back({.kind = Tick, .colour = kIconBlack, .line = tick, .width = line});
  }
}

QGradientStops shadowStops(const QColor& c) {
  // Dark for its first half, then fading out.
  return {{0, c}, {0.5, c}, {1, QColor(c.red(), c.green(), c.blue(), 0)}};
}

QString number(double v) {
  return QString::number(v, 'g', 6);
}

QString colourName(const QColor& c) {
  return c.name(QColor::HexRgb);
}

}  // namespace

QImage form1Icon(int size, int scale) {
  // Two yellow rulers crossing at right angles on silver, each with a dark shadow. The numbers
  // are those of the 32-pixel icon, scaled to the size and rounded to whole pixels.
  const Rulers& k = kRulers;
  auto at = [size](double pixelsAt32) {
    return std::max(1, static_cast<int>(std::lround(pixelsAt32 * size / 32.0)));
  };
  const int t = at(k.width);
  const int hy = at(k.horizontalTop), vx = at(k.verticalLeft);
  const int step = at(k.step), s = at(k.shadow);
  const int shortTick = at(k.shortTick), longTick = at(k.longTick);
  const int line = at(k.line);
  QImage img(size * scale, size * scale, QImage::Format_ARGB32);
  img.fill(kIconSilver);
  QPainter p(&img);
  p.scale(scale, scale);
  p.fillRect(QRect(0, hy + t, size, s), kIconGrey);
  ruler(p, QRect(0, hy, size, t), true, step, shortTick, longTick, line);
  p.fillRect(QRect(vx + t, 0, s, size), kIconGrey);
  ruler(p, QRect(vx, 0, t, size), false, step, shortTick, longTick, line);
  return img;
}

std::vector<IconShape> launcherIconShapes() {
  // The lines keep a pen's weight, three quarters of a unit, so that they grow less than the
  // icon does. The vertical ruler lies on the horizontal one and shades it.
  const Rulers& k = kRulers;
  const LauncherRulers r = launcherRulers();
  const double line = 0.75 * k.line;
  std::vector<IconShape> out;
  dropShadow(out, r.horizontal, k.shadow, {});
  launcherRuler(out, r.horizontal, true, line);
  // Where the horizontal ruler's shadow lies below it.
  const QRectF horizontalShadow(r.horizontal.left() + k.shadow, r.horizontal.bottom(),
                                r.horizontal.width(), k.shadow);
  dropShadow(out, r.vertical, k.shadow, horizontalShadow);
  launcherRuler(out, r.vertical, false, line);
  return out;
}

QImage launcherIcon(int size) {
  const Rulers& k = kRulers;
  auto at = [size](double pixelsAt32) {
    return std::max(1, static_cast<int>(std::lround(pixelsAt32 * size / 32.0)));
  };
  QImage img(size, size, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  if (size < kSmoothLauncherIconSize) {
    // Fitted to whole pixels, in the window icon's colours, as the window icon is drawn.
    const int t = at(k.width), s = at(k.shadow), margin = at(kLauncherMargin);
    const int length = size - 2 * margin - s;
    const QRect horizontal(margin, at(k.horizontalTop), length, t),
        vertical(at(k.verticalLeft), margin, t, length);
    const int step = at(k.step), shortTick = at(k.shortTick), longTick = at(k.longTick),
              line = at(k.line);
    auto shadow = [&p, s](QRect r, QRect avoid) {
      QRegion region = QRegion(r.translated(s, s)).subtracted(r).subtracted(avoid);
      for (const QRect& part : region) p.fillRect(part, kLauncherShadow);
    };
    shadow(horizontal, {});
    ruler(p, horizontal, true, step, shortTick, longTick, line);
    shadow(vertical, QRect(horizontal.left() + s, horizontal.bottom() + 1, horizontal.width(), s));
    ruler(p, vertical, false, step, shortTick, longTick, line);
    return img;
  }
  // From the shapes, at the image's own resolution: smooth edges, round graduation ends,
  // shadows fading out, in true colour.
  p.setRenderHint(QPainter::Antialiasing, true);
  p.scale(size / 32.0, size / 32.0);
  for (const IconShape& s : launcherIconShapes()) {
    switch (s.kind) {
      case IconShape::Kind::Fill:
        p.fillRect(s.rect, s.colour);
        break;
      case IconShape::Kind::Outline:
        p.setPen(QPen(s.colour, s.width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawRect(s.rect);
        break;
      case IconShape::Kind::Tick:
        p.setPen(QPen(s.colour, s.width, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
        p.drawLine(s.line);
        break;
      case IconShape::Kind::FadeX:
      case IconShape::Kind::FadeY: {
        const QPointF to = s.kind == IconShape::Kind::FadeX ? s.from + QPointF(s.reach, 0)
                                                            : s.from + QPointF(0, s.reach);
        QLinearGradient g(s.from, to);
        g.setStops(shadowStops(s.colour));
        p.fillRect(s.rect, g);
        break;
      }
      case IconShape::Kind::FadeCorner: {
        QRadialGradient g(s.from, s.reach);
        g.setStops(shadowStops(s.colour));
        p.fillRect(s.rect, g);
        break;
      }
    }
  }
  return img;
}

QByteArray launcherIconSvg() {
  QString body, gradients;
  int id = 0;
  auto stops = [](const QColor& c) {
    QString out;
    for (const auto& [offset, colour] : shadowStops(c))
      out += QStringLiteral("<stop offset=\"%1\" stop-color=\"%2\" stop-opacity=\"%3\"/>")
                 .arg(number(offset), colourName(colour), number(colour.alphaF()));
    return out;
  };
  auto rect = [](QRectF r) {
    return QStringLiteral("x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"")
        .arg(number(r.x()), number(r.y()), number(r.width()), number(r.height()));
  };
  for (const IconShape& s : launcherIconShapes()) {
    switch (s.kind) {
      case IconShape::Kind::Fill:
        body +=
            QStringLiteral("  <rect %1 fill=\"%2\"/>\n").arg(rect(s.rect), colourName(s.colour));
        break;
      case IconShape::Kind::Outline:
        body += QStringLiteral(
                    "  <rect %1 fill=\"none\" stroke=\"%2\" stroke-width=\"%3\" "
                    "stroke-linejoin=\"miter\"/>\n")
                    .arg(rect(s.rect), colourName(s.colour), number(s.width));
        break;
      case IconShape::Kind::Tick:
        body += QStringLiteral(
                    "  <line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\" "
                    "stroke-width=\"%6\" stroke-linecap=\"round\"/>\n")
                    .arg(number(s.line.x1()), number(s.line.y1()), number(s.line.x2()),
                         number(s.line.y2()), colourName(s.colour), number(s.width));
        break;
      case IconShape::Kind::FadeX:
      case IconShape::Kind::FadeY: {
        const QPointF to = s.kind == IconShape::Kind::FadeX ? s.from + QPointF(s.reach, 0)
                                                            : s.from + QPointF(0, s.reach);
        const QString name = QStringLiteral("shadow%1").arg(++id);
        gradients += QStringLiteral(
                         "    <linearGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" "
                         "x1=\"%2\" y1=\"%3\" x2=\"%4\" y2=\"%5\">%6</linearGradient>\n")
                         .arg(name, number(s.from.x()), number(s.from.y()), number(to.x()),
                              number(to.y()), stops(s.colour));
        body += QStringLiteral("  <rect %1 fill=\"url(#%2)\"/>\n").arg(rect(s.rect), name);
        break;
      }
      case IconShape::Kind::FadeCorner: {
        const QString name = QStringLiteral("shadow%1").arg(++id);
        gradients += QStringLiteral(
                         "    <radialGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" "
                         "cx=\"%2\" cy=\"%3\" r=\"%4\">%5</radialGradient>\n")
                         .arg(name, number(s.from.x()), number(s.from.y()), number(s.reach),
                              stops(s.colour));
        body += QStringLiteral("  <rect %1 fill=\"url(#%2)\"/>\n").arg(rect(s.rect), name);
        break;
      }
    }
  }
  const QString svg = QStringLiteral(
                          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" "
                          "viewBox=\"0 0 32 32\">\n"
                          "  <defs>\n%1  </defs>\n%2</svg>\n")
                          .arg(gradients, body);
  return svg.toUtf8();
}

QImage form4Icon(int size, int scale) {
  // A white speech bubble with its tail down, a grey shadow and a blue letter i; transparent
  // around it.
  const double k = size / 32.0;
  auto R = [k](double x, double y, double w, double h) {
    return QRect(static_cast<int>(x * k), static_cast<int>(y * k), static_cast<int>(w * k),
                 static_cast<int>(h * k));
  };
  QImage img(size * scale, size * scale, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.scale(scale, scale);
  auto bubble = [&](QPoint offset, const QColor& fill, const QColor& line) {
    p.setPen(line);
    p.setBrush(fill);
    p.drawRoundedRect(R(1, 1, 27, 21).translated(offset), 7 * k, 7 * k);
    const QPolygon tail{QPoint(static_cast<int>(7 * k), static_cast<int>(20 * k)) + offset,
                        QPoint(static_cast<int>(6 * k), static_cast<int>(29 * k)) + offset,
                        QPoint(static_cast<int>(15 * k), static_cast<int>(20 * k)) + offset};
    p.drawPolygon(tail);
  };
  const int s = size >= 32 ? 2 : 1;
  bubble(QPoint(s, s), kIconGrey, kIconGrey);
  bubble(QPoint(0, 0), kIconWhite, kIconBlack);
  // Cover the tail's joint with the bubble.
  p.fillRect(R(8, 19.5, 6.5, 2), kIconWhite);
  p.fillRect(R(13, 5, 4, 3), kIconBlue);
  p.fillRect(R(13, 10, 4, 9), kIconBlue);
  p.fillRect(R(11, 10, 2, 2), kIconBlue);
  p.fillRect(R(11, 18, 8, 2), kIconBlue);
  return img;
}

QByteArray encodeIcon(std::span<const QImage> images) {
  QByteArray out;
  put16(out, 0);
  put16(out, 1);
  put16(out, static_cast<quint16>(images.size()));
  std::vector<QByteArray> bitmaps;
  for (const QImage& img : images) bitmaps.push_back(iconBitmap(img));
  quint32 offset = static_cast<quint32>(6 + 16 * images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    out.append(static_cast<char>(images[i].width()));
    out.append(static_cast<char>(images[i].height()));
    out.append(static_cast<char>(16));
    out.append('\0');
    put16(out, 1);
    put16(out, 4);
    put32(out, static_cast<quint32>(bitmaps[i].size()));
    put32(out, offset);
    offset += static_cast<quint32>(bitmaps[i].size());
  }
  for (const QByteArray& b : bitmaps) out.append(b);
  return out;
}

}  // namespace obt::artwork
