// On a screen of twice the density the windows keep their design size in logical pixels and show
// the pictures drawn at twice the resolution: a one-pixel outline of the design is two device
// pixels wide and sharp, and the shadings are finer than the design's pixels.
#include <QLabel>
#include <QPushButton>

#include "check/form4_window.h"
#include "view/view_fixture.h"

using namespace obt;

namespace {

bool isBlack(QColor c) {
  return std::max({c.red(), c.green(), c.blue()}) <= 64;
}

// Largest difference of one channel.
int distance(QColor c, QColor e) {
  return std::max({std::abs(c.red() - e.red()), std::abs(c.green() - e.green()),
                   std::abs(c.blue() - e.blue())});
}

const QColor kWhite(255, 255, 255);
const QColor kWallLavender(191, 190, 255);
const QColor kBoreUnderTop(84, 78, 178);

using HiDpiView = ProgramFixture;

TEST_F(HiDpiView, TheScreenHasTwiceTheDensity) {
  EXPECT_EQ(window().devicePixelRatio(), 2.0);
  EXPECT_EQ(window().canvas()->size(), QSize(769, 687));
}

// The housing of Image1 (at window pixels 248, 184) in the canvas, in device pixels: its right
// wall's inner face is window column 469 and the bore's upper outline window row 337.
TEST_F(HiDpiView, AnOutlineIsTwoDevicePixelsWideAndSharp) {
  const QImage img = grabCanvas();
  ASSERT_EQ(img.devicePixelRatio(), 2.0);
  ASSERT_EQ(img.size(), QSize(2 * 769, 2 * 687));

  // Across the bore's upper outline, at window column 515: wall, two black rows, bore.
  const int x = 2 * 515;
  EXPECT_LE(distance(img.pixelColor(x, 2 * 337 - 1), kWallLavender), 16);
  EXPECT_TRUE(isBlack(img.pixelColor(x, 2 * 337)));
  EXPECT_TRUE(isBlack(img.pixelColor(x, 2 * 337 + 1)));
  EXPECT_LE(distance(img.pixelColor(x, 2 * 337 + 2), kBoreUnderTop), 24);

  // Across the inner face, at window row 300: the housing's white inside, two black columns, wall.
  const int y = 2 * 300;
  EXPECT_LE(distance(img.pixelColor(2 * 469 - 1, y), kWhite), 16);
  EXPECT_TRUE(isBlack(img.pixelColor(2 * 469, y)));
  EXPECT_TRUE(isBlack(img.pixelColor(2 * 469 + 1, y)));
  EXPECT_LE(distance(img.pixelColor(2 * 469 + 2, y), kWallLavender), 16);
}

// The bore's shading changes between the two device rows of one window row: the picture was drawn
// at twice the resolution, not enlarged from the design's pixels.
TEST_F(HiDpiView, TheShadingIsDrawnAtTheFinerResolution) {
  const QImage img = grabCanvas();
  const int x = 2 * 515;
  int rows = 0, finer = 0;
  for (int y = 339; y < 517; ++y, ++rows)
    finer += img.pixelColor(x, 2 * y) != img.pixelColor(x, 2 * y + 1);
  EXPECT_GT(finer, rows / 2) << finer << " of " << rows << " window rows";
}

TEST_F(HiDpiView, LabelsShowTheirPicturesAtTheDesignsLogicalSize) {
  auto* box = window().findChild<QLabel*>(QStringLiteral("Picture1"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->pixmap().devicePixelRatio(), 2.0);
  EXPECT_EQ(box->pixmap().size(), QSize(200, 224));
  EXPECT_EQ(box->pixmap().deviceIndependentSize().toSize(), QSize(100, 112));

  view.send(obt::MenuClicked{obt::Menu::test});
  ASSERT_NE(view.form4Window(), nullptr);
  const QPixmap suggestion = view.form4Window()->control("Image1")->pixmap();
  EXPECT_EQ(suggestion.devicePixelRatio(), 2.0);
  EXPECT_EQ(suggestion.deviceIndependentSize().toSize(), QSize(50, 94));
}

TEST_F(HiDpiView, WindowIconsHoldTheirImagesAtTwiceTheSize) {
  const QIcon icon = window().windowIcon();
  const QPixmap big = icon.pixmap(QSize(32, 32), 2.0);
  EXPECT_EQ(big.size(), QSize(64, 64));
  // Drawn at 64 pixels: its outlines are two pixels wide, not one as in the 32-pixel image.
  const QImage img = big.toImage();
  int widest = 0;
  for (int y = 0, run = 0; y < img.height(); ++y) {
    run = isBlack(img.pixelColor(img.width() / 2, y)) ? run + 1 : 0;
    widest = std::max(widest, run);
  }
  EXPECT_GE(widest, 2);
}

}  // namespace
