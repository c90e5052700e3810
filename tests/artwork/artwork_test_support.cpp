/*
 * Implements the shared helpers of the artwork tests and their entry point. Asset files resolve
 * under the directory given at build time, and colours are judged either by their largest channel
 * difference or by family thresholds. window paints Form1's pictures in list order onto a white
 * client area, so later layers cover earlier ones.
 */
#include "tests/artwork/artwork_test_support.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace obt::artwork::test {

QString assetPath(std::string_view file) {
  return QDir(QStringLiteral(OBTURANCE_ASSETS_DIR))
      .filePath(QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size())));
}

QImage loadAsset(std::string_view file) {
  return QImage(assetPath(file));
}

// For example, (10, 20, 30) against (0, 0, 0) gives 30.
int distance(QRgb c, Rgb e) {
  return std::max({std::abs(qRed(c) - e.r), std::abs(qGreen(c) - e.g), std::abs(qBlue(c) - e.b)});
}

std::string describe(QRgb c) {
  std::string text = "(";
  text.append(std::to_string(qRed(c))).append(", ").append(std::to_string(qGreen(c)));
  text.append(", ").append(std::to_string(qBlue(c))).append(")");
  return text;
}

bool isBlack(QRgb c) {
  // The brightest channel is at most 64, so dark greys of any hue count as outlines.
  return std::max({qRed(c), qGreen(c), qBlue(c)}) <= 64;
}
bool isMagenta(QRgb c) {
  return qRed(c) >= qGreen(c) + 60 && qBlue(c) >= qGreen(c) + 60 && qRed(c) >= 140;
}
bool isBlue(QRgb c) {
  return qBlue(c) >= qRed(c) + 40 && qBlue(c) >= qGreen(c) + 40;
}

QRect windowRect(const Placed& p) {
  const Form1Picture pic = form1Picture(p.control);
  return {px(p.leftTwips < 0 ? pic.leftTwips : p.leftTwips), pic.top(), pic.width, pic.height};
}

QImage window(const std::vector<Placed>& layers) {
  QImage out(769, 687, QImage::Format_RGB32);  // Form1's client area
  out.fill(Qt::white);
  QPainter p(&out);
  for (const Placed& l : layers)
    p.drawImage(windowRect(l).topLeft(), loadAsset(form1Picture(l.control).file));
  return out;
}

}  // namespace obt::artwork::test

int main(int argc, char** argv) {
  // An application object exists for Qt while the tests run.
  QCoreApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
