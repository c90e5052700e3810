// The pictures for screens of twice the density ("@2x"): the design's pictures drawn again from
// the same geometry at twice the resolution, not enlarged from them.
#include <gtest/gtest.h>

#include <QImageReader>

#include "main_window/picture_files.h"
#include "tests/artwork/artwork_test_support.h"
#include "tools/artwork/pictures.h"

namespace obt::artwork::test {
namespace {

// Each 2 x 2 block of the picture averaged into one pixel.
QImage halved(const QImage& twice) {
  const QImage img = twice.convertToFormat(QImage::Format_ARGB32);
  QImage out(img.size() / 2, QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) {
      int r = 0, g = 0, b = 0, a = 0;
      for (QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
        const QRgb c = img.pixel(2 * x + d.x(), 2 * y + d.y());
        r += qRed(c), g += qGreen(c), b += qBlue(c), a += qAlpha(c);
      }
      out.setPixel(x, y, qRgba((r + 2) / 4, (g + 2) / 4, (b + 2) / 4, (a + 2) / 4));
    }
  return out;
}

// The share of the pixels of `design` that `other` shows too, within a few levels, at the same
// place or one pixel away.
double shareAlike(const QImage& other, const QImage& design) {
  const QImage x = other.convertToFormat(QImage::Format_ARGB32),
               y = design.convertToFormat(QImage::Format_ARGB32);
  int alike = 0;
  for (int j = 0; j < y.height(); ++j)
    for (int i = 0; i < y.width(); ++i) {
      const QRgb q = y.pixel(i, j);
      bool found = false;
      for (int dj = -1; dj <= 1 && !found; ++dj)
        for (int di = -1; di <= 1 && !found; ++di) {
          if (!x.valid(i + di, j + dj)) continue;
          const QRgb p = x.pixel(i + di, j + dj);
          found = std::max({distance(p, {qRed(q), qGreen(q), qBlue(q)}),
                            std::abs(qAlpha(p) - qAlpha(q))}) <= 24;
        }
      alike += found;
    }
  return static_cast<double>(alike) / (y.width() * y.height());
}

// The images of a picture file: one, or an icon's every size.
std::vector<QImage> images(std::string_view file) {
  QImageReader reader(assetPath(file));
  if (reader.imageCount() <= 1) return {reader.read()};
  std::vector<QImage> out;
  for (int i = 0; i < reader.imageCount() && reader.jumpToImage(i); ++i)
    out.push_back(reader.read());
  return out;
}

// Every committed picture and icon image has its "@2x" twin, twice its size, that shows the same
// thing: averaged back to the design's pixels it is the design's picture, but where an edge falls
// a little differently at the finer resolution.
TEST(HiDpiPictures, ShowTheDesignsPicturesAtTwiceTheirSize) {
  for (const AssetFile& f : assetFiles()) {
    const std::vector<QImage> design = images(f.file), twice = images(hiDpiFile(f.file));
    SCOPED_TRACE(std::string(f.file));
    ASSERT_FALSE(design.front().isNull());
    ASSERT_EQ(twice.size(), design.size());
    for (std::size_t i = 0; i < design.size(); ++i) {
      ASSERT_EQ(twice[i].size(), design[i].size() * 2);
      EXPECT_EQ(twice[i].format() == QImage::Format_Grayscale8,
                design[i].format() == QImage::Format_Grayscale8);
      EXPECT_GE(shareAlike(halved(twice[i]), design[i]), 0.85);
    }
  }
}

// The bore's shading changes from one picture row to the next at twice the resolution too, and
// the outlines stay sharp: two black rows between the wall and the bore, no grey between.
TEST(HiDpiPictures, ShadingsAreFinerAndOutlinesTwoPixelsWide) {
  const QImage twice = sectionPicture("housing_bare.jpg", 2).convertToFormat(QImage::Format_RGB32);
  const int x = 2 * 266;  // the right wall's middle column
  int rows = 0, finer = 0;
  for (int y = 155; y < 333; ++y, ++rows)
    finer += twice.pixel(x, 2 * y) != twice.pixel(x, 2 * y + 1);
  EXPECT_GT(finer, rows * 3 / 4) << finer << " of " << rows;
  EXPECT_EQ(distance(twice.pixel(x, 2 * 153 - 1), kWallLavender), 0);
  EXPECT_EQ(distance(twice.pixel(x, 2 * 153), kBlack), 0);
  EXPECT_EQ(distance(twice.pixel(x, 2 * 153 + 1), kBlack), 0);
  EXPECT_LE(distance(twice.pixel(x, 2 * 153 + 2), kBoreUnderTop), 2);
}

// Curves are drawn anew: the pictures at twice the size are not the design's pixels doubled.
TEST(HiDpiPictures, CurvesAreDrawnAtTheFinerResolution) {
  struct Drawn {
    const char* file;
    QImage design;
    QImage twice;
  };
  const Drawn drawn[] = {
      {"housing_bare.jpg", sectionPicture("housing_bare.jpg", 1),
       sectionPicture("housing_bare.jpg", 2)},
      {"oring_section.jpg", sectionPicture("oring_section.jpg", 1),
       sectionPicture("oring_section.jpg", 2)},
      {"lip_seal_inner_top.jpg", sectionPicture("lip_seal_inner_top.jpg", 1),
       sectionPicture("lip_seal_inner_top.jpg", 2)},
      {"picture_oring.jpg", perspectivePicture("picture_oring.jpg", {50, 87}, 1),
       perspectivePicture("picture_oring.jpg", {50, 87}, 2)},
  };
  for (const Drawn& d : drawn) {
    const QImage twice = d.twice.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(twice.size(), d.design.size() * 2) << d.file;
    int blocksDiffering = 0;
    for (int y = 0; y < d.design.height(); ++y)
      for (int x = 0; x < d.design.width(); ++x) {
        const QRgb a = twice.pixel(2 * x, 2 * y), b = twice.pixel(2 * x + 1, 2 * y + 1);
        blocksDiffering += distance(a, {qRed(b), qGreen(b), qBlue(b)}) > 24;
      }
    // Where an edge crosses a design pixel, its halves differ: doubled pixels never would.
    EXPECT_GT(blocksDiffering, 8) << d.file;
  }
}

}  // namespace
}  // namespace obt::artwork::test
