// The two window icons, drawn pixel by pixel in the 16 standard colours, and their files: icon
// directories of 4-bit images with an AND mask, written byte by byte since Qt writes no 4-bit
// icons.
#include <QPainter>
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

// The same ruler drawn smooth, in units on a painter scaled to the image: its outline and
// graduations drawn with a pen `line` units wide, the graduations with round ends.
void smoothRuler(QPainter& p, QRectF r, bool horizontal, double line) {
  const Rulers& k = kRulers;
  p.fillRect(r, kIconYellow);
  QPen pen(kIconBlack, line, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  const double half = line / 2;  // the outline lies inside the ruler
  p.drawRect(r.adjusted(half, half, -half, -half));
  pen.setCapStyle(Qt::RoundCap);
  p.setPen(pen);
  const double length = horizontal ? r.width() : r.height();
  int n = 1;
  for (double i = k.step; i < length - k.line; i += k.step, ++n) {
    // Where the 32-pixel image has the unit column i, from the outline to the tick's length.
    const double along = i + k.line / 2, from = k.line,
                 to = k.line + (n % 2 == 0 ? k.longTick : k.shortTick) - half;
    if (horizontal)
      p.drawLine(QPointF(r.left() + along, r.top() + from),
                 QPointF(r.left() + along, r.top() + to));
    else
      p.drawLine(QPointF(r.left() + from, r.top() + along),
                 QPointF(r.left() + to, r.top() + along));
  }
}

// A ruler's shadow, the band from its side to `to`: dark for its first half, then fading out.
void softShadow(QPainter& p, QRectF band, QPointF from, QPointF to) {
  const QColor dark = kIconGrey;
  QLinearGradient g(from, to);
  g.setColorAt(0, dark);
  g.setColorAt(0.5, dark);
  g.setColorAt(1, QColor(dark.red(), dark.green(), dark.blue(), 0));
  p.fillRect(band, g);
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

QImage form1IconSmooth(int size) {
  // The same rulers drawn from their units at the image's own resolution, not fitted to whole
  // pixels: smooth edges, round graduation ends, shadows fading out, in true colour. The lines
  // keep a pen's weight, three quarters of a unit, so that they grow less than the icon does.
  const Rulers& k = kRulers;
  QImage img(size, size, QImage::Format_ARGB32);
  img.fill(kIconSilver);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.scale(size / 32.0, size / 32.0);
  const double line = 0.75 * k.line;
  const double below = k.horizontalTop + k.width, right = k.verticalLeft + k.width;
  softShadow(p, QRectF(0, below, 32, k.shadow), QPointF(0, below), QPointF(0, below + k.shadow));
  smoothRuler(p, QRectF(0, k.horizontalTop, 32, k.width), true, line);
  softShadow(p, QRectF(right, 0, k.shadow, 32), QPointF(right, 0), QPointF(right + k.shadow, 0));
  smoothRuler(p, QRectF(k.verticalLeft, 0, k.width, 32), false, line);
  return img;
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
