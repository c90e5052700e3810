// The program's icon for the desktop's launchers, as committed: two rulers crossing on a
// transparent ground at every size, their ends inside the square, and a scalable one that draws
// the same.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cmath>

#include "tests/artwork/artwork_test_support.h"

namespace obt::artwork::test {
namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
const QString kScalable =
    QStringLiteral(OBTURANCE_ASSETS_DIR "/hicolor/scalable/apps/" OBTURANCE_APP_ID ".svg");

// The committed icon of n pixels.
QImage launcherIcon(int n) {
  return QImage(QStringLiteral(OBTURANCE_ASSETS_DIR "/hicolor/%1x%1/apps/" OBTURANCE_APP_ID ".png")
                    .arg(n))
      .convertToFormat(QImage::Format_ARGB32);
}

bool isYellow(QRgb c) {
  return qAlpha(c) == 255 && distance(c, {255, 255, 0}) <= 8;
}
// A shadow: black, about half opaque.
bool isShadow(QRgb c) {
  return qAlpha(c) >= 64 && qAlpha(c) <= 192 && distance(c, {0, 0, 0}) <= 16;
}

// Where the design puts things, in the units of a 32-pixel square (the horizontal ruler from 6 to
// 15 down, the vertical one from 8 to 17 across, each ending one unit inside the square with a
// shadow two units long), as pixels of the n-pixel icon.
int at(double units, int n) {
  return static_cast<int>(std::floor(units * n / 32));
}

// Every size: nothing on the square's edge, the four corners around the crossing empty, both
// arms of each ruler yellow, each ruler's ends closed by its outline, a half-dark shadow below
// and to the right of them.
TEST(LauncherIcons, ShowTwoRulersCrossingOnATransparentGround) {
  for (int n : kSizes) {
    SCOPED_TRACE(n);
    const QImage icon = launcherIcon(n);
    ASSERT_EQ(icon.size(), QSize(n, n));
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(qAlpha(icon.pixel(i, 0)), 0) << "top edge at " << i;
      EXPECT_EQ(qAlpha(icon.pixel(i, n - 1)), 0) << "bottom edge at " << i;
      EXPECT_EQ(qAlpha(icon.pixel(0, i)), 0) << "left edge at " << i;
      EXPECT_EQ(qAlpha(icon.pixel(n - 1, i)), 0) << "right edge at " << i;
    }
    // The corners: left of the vertical ruler or right of its shadow, above the horizontal one
    // or below its shadow; a pixel of slack for rounding.
    const int left = at(8, n) - 1, right = at(19, n) + 2, above = at(6, n) - 1,
              below = at(17, n) + 2;
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x)
        if ((x < left || x >= right) && (y < above || y >= below)) {
          ASSERT_EQ(qAlpha(icon.pixel(x, y)), 0) << "at " << x << ", " << y;
        }
    for (const QPoint& p : {QPoint(at(5, n), at(13, n)), QPoint(at(25, n), at(13, n)),
                            QPoint(at(15, n), at(4, n)), QPoint(at(15, n), at(25, n))})
      EXPECT_TRUE(isYellow(icon.pixel(p)))
          << p.x() << ", " << p.y() << ": " << describe(icon.pixel(p));
    // Walking in from each edge across a ruler's end, the first opaque pixel is its outline,
    // dark, not the yellow of a ruler cut off.
    struct Walk {
      QPoint from, step;
    };
    const int acrossVertical = at(12.5, n), acrossHorizontal = at(10.5, n);
    for (const Walk& w :
         {Walk{{acrossVertical, 0}, {0, 1}}, Walk{{acrossVertical, n - 1}, {0, -1}},
          Walk{{0, acrossHorizontal}, {1, 0}}, Walk{{n - 1, acrossHorizontal}, {-1, 0}}}) {
      QPoint p = w.from;
      while (p.x() >= 0 && p.y() >= 0 && p.x() < n && p.y() < n && qAlpha(icon.pixel(p)) < 255)
        p += w.step;
      ASSERT_TRUE(p.x() >= 0 && p.y() >= 0 && p.x() < n && p.y() < n);
      EXPECT_LT(qRed(icon.pixel(p)), 128)
          << "the ruler's end at " << p.x() << ", " << p.y() << " is " << describe(icon.pixel(p));
    }
    // Below the horizontal ruler's right arm and right of the vertical ruler's lower arm, past
    // the ruler's edge (smoothed from 48 pixels up), lies the shadow.
    for (const Walk& w :
         {Walk{{at(24, n), at(10.5, n)}, {0, 1}}, Walk{{at(12.5, n), at(22, n)}, {1, 0}}}) {
      QPoint p = w.from;
      while (p.x() < n && p.y() < n && qAlpha(icon.pixel(p)) > 192) p += w.step;
      ASSERT_TRUE(p.x() < n && p.y() < n);
      const QRgb c = icon.pixel(p);
      EXPECT_TRUE(isShadow(c)) << "at " << p.x() << ", " << p.y() << ": " << describe(c)
                               << " alpha " << qAlpha(c);
    }
  }
}

// At 32 pixels the rulers are the window icon's, pixel for pixel where both show them: the
// launcher's start one pixel inside the square, so its vertical ruler is the window icon's one
// row lower and its horizontal ruler one column further right.
TEST(LauncherIcons, At32PixelsShowTheWindowIconsRulers) {
  QImageReader reader(assetPath("form1.ico"));
  ASSERT_TRUE(reader.jumpToImage(0));
  const QImage window = reader.read().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(window.size(), QSize(32, 32));
  const QImage icon = launcherIcon(32);
  for (int y = 2; y <= 27; ++y)  // the vertical ruler, less its ends
    for (int x = 8; x <= 16; ++x)
      EXPECT_EQ(icon.pixel(x, y), window.pixel(x, y - 1)) << x << ", " << y;
  for (int y = 6; y <= 14; ++y)  // the horizontal ruler's left arm, less its end
    for (int x = 2; x <= 7; ++x)
      EXPECT_EQ(icon.pixel(x, y), window.pixel(x - 1, y)) << x << ", " << y;
}

// From 48 pixels up, a launcher's or a software centre's size, the icon is drawn at its own size:
// in true colour with smooth edges, not the 32-pixel one enlarged, with or without smoothing.
TEST(LauncherIcons, FromFortyEightPixelsUpAreDrawnSmoothNotEnlarged) {
  const QImage small = launcherIcon(32);
  for (int n : {48, 64, 128, 256}) {
    SCOPED_TRACE(n);
    const QImage icon = launcherIcon(n);
    ASSERT_EQ(icon.size(), QSize(n, n));
    QSet<QRgb> colours;
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) colours.insert(icon.pixel(x, y));
    EXPECT_GT(colours.size(), 16);
    for (Qt::TransformationMode mode : {Qt::FastTransformation, Qt::SmoothTransformation}) {
      const QImage enlarged = small.scaled(n, n, Qt::IgnoreAspectRatio, mode);
      int differ = 0;
      for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
          const QRgb a = icon.pixel(x, y), b = enlarged.pixel(x, y);
          differ += distance(a, {qRed(b), qGreen(b), qBlue(b)}) > 25 ||
                    std::abs(qAlpha(a) - qAlpha(b)) > 25;
        }
      EXPECT_GT(differ, n * n / 20) << "smoothed: " << (mode == Qt::SmoothTransformation);
    }
  }
}

// The scalable icon is an SVG document of a 32-unit square, as the theme's scalable folder wants.
TEST(ScalableLauncherIcon, IsAnSvgSquare) {
  QFile file(kScalable);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << kScalable.toStdString();
  QXmlStreamReader xml(&file);
  ASSERT_TRUE(xml.readNextStartElement());
  EXPECT_EQ(xml.name(), QStringLiteral("svg"));
  EXPECT_EQ(xml.namespaceUri(), QStringLiteral("http://www.w3.org/2000/svg"));
  EXPECT_EQ(xml.attributes().value("viewBox"), QStringLiteral("0 0 32 32"));
  EXPECT_EQ(xml.attributes().value("width"), xml.attributes().value("height"));
  while (!xml.atEnd()) xml.readNext();
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line "
                               << xml.lineNumber();
}

// Rendered by librsvg, as desktops render a theme's scalable icons, at each size the scalable
// icon shows what the icon of that size shows: from 48 pixels up the same picture, up to the
// two renderers' smoothing; below, where the icons are fitted to whole pixels, the same shape.
TEST(ScalableLauncherIcon, RendersAsTheIconOfEachSize) {
  const QString rsvg = QStringLiteral(RSVG_CONVERT);
  ASSERT_FALSE(rsvg.isEmpty()) << "rsvg-convert (Debian package librsvg2-bin) is not installed";
  QTemporaryDir dir;
  for (int n : kSizes) {
    SCOPED_TRACE(n);
    const QString out = dir.filePath(QStringLiteral("%1.png").arg(n));
    QProcess render;
    render.start(rsvg, {"-w", QString::number(n), "-h", QString::number(n), "-o", out, kScalable});
    ASSERT_TRUE(render.waitForFinished(30000));
    ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
    const QImage svg = QImage(out).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage png = launcherIcon(n).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(svg.size(), png.size());
    int differ = 0, shapeDiffers = 0;
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        const QRgb a = svg.pixel(x, y), b = png.pixel(x, y);
        const int alpha = std::abs(qAlpha(a) - qAlpha(b));
        differ += std::max(distance(a, {qRed(b), qGreen(b), qBlue(b)}), alpha) > 26;
        shapeDiffers += alpha > 128;
      }
    if (n >= 48)
      EXPECT_LE(differ, n * n / 100);
    else
      EXPECT_LE(shapeDiffers, n * n / 12);
  }
}

}  // namespace
}  // namespace obt::artwork::test
