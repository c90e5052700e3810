// The committed assets: the pictures are JPEG files, the icons 16-colour icons with both sizes.
#include <gtest/gtest.h>

#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include "tests/artwork/artwork_test_support.h"

namespace obt::artwork::test {
namespace {

// Every picture the generator lists is a JPEG of the size it draws; the drawings are in colour but
// for the plug-spigot groove of Image11 and Image18, which is greyscale.
TEST(PictureFiles, AreJpegsInColourButTheSpigotGroove) {
  const std::string_view grey = form1Picture("Image11").file;
  EXPECT_EQ(form1Picture("Image18").file, grey);
  int pictures = 0;
  for (const AssetFile& f : assetFiles()) {
    if (f.icon()) continue;
    ++pictures;
    SCOPED_TRACE(std::string(f.file));
    QImageReader reader(assetPath(f.file));
    EXPECT_EQ(reader.format(), "jpeg");
    const QImage img = reader.read();
    ASSERT_FALSE(img.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(img.size(), f.size);
    EXPECT_EQ(img.format() == QImage::Format_Grayscale8, f.file == grey) << img.format();
  }
  // 30 distinct pictures serve the main window's 44 picture controls, 2 the analysis window's and
  // 6 the choosers' 7.
  EXPECT_EQ(pictures, 38);
}

// What the icon directory says about each image: size, colours, bits per pixel.
struct IconEntry {
  int width;
  int height;
  int colours;
  int bitsPerPixel;
  int headerBitsPerPixel;  // from the image's own bitmap header
};

std::vector<IconEntry> iconEntries(const QByteArray& bytes) {
  std::vector<IconEntry> out;
  auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
  auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
  if (bytes.size() < 6 || u16(0) != 0 || u16(2) != 1) return out;
  for (int i = 0; i < u16(4); ++i) {
    const qsizetype e = 6 + 16 * i;
    const qsizetype offset = static_cast<qsizetype>(u32(e + 12));
    out.push_back({static_cast<uchar>(bytes[e]), static_cast<uchar>(bytes[e + 1]),
                   static_cast<uchar>(bytes[e + 2]), u16(e + 6), u16(offset + 14)});
  }
  return out;
}

struct IconRow {
  const char* file;
  bool transparentAroundIt;
};

void PrintTo(const IconRow& r, std::ostream* os) {
  *os << r.file;
}

class IconFile : public testing::TestWithParam<IconRow> {};

TEST_P(IconFile, Holds32And16PixelImagesIn16Colours) {
  QFile f(assetPath(GetParam().file));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const std::vector<IconEntry> entries = iconEntries(f.readAll());
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].width, 32);
  EXPECT_EQ(entries[0].height, 32);
  EXPECT_EQ(entries[1].width, 16);
  EXPECT_EQ(entries[1].height, 16);
  for (const IconEntry& e : entries) {
    EXPECT_EQ(e.colours, 16);
    EXPECT_EQ(e.bitsPerPixel, 4);
    EXPECT_EQ(e.headerBitsPerPixel, 4);
  }
}

TEST_P(IconFile, DecodesWithItsTransparency) {
  QImageReader reader(assetPath(GetParam().file));
  ASSERT_EQ(reader.imageCount(), 2);
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(reader.jumpToImage(i));
    const QImage img = reader.read().convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(img.isNull());
    int transparent = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) transparent += qAlpha(img.pixel(x, y)) == 0;
    const int last = img.width() - 1;
    if (GetParam().transparentAroundIt) {
      // The corners lie outside the bubble; its middle does not.
      EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
      EXPECT_EQ(qAlpha(img.pixel(last, 0)), 0);
      EXPECT_EQ(qAlpha(img.pixel(last, last)), 0);
      EXPECT_EQ(qAlpha(img.pixel(last / 2, last / 3)), 255);
      EXPECT_GT(transparent, img.width());
    } else {
      EXPECT_EQ(transparent, 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Assets, IconFile,
                         testing::Values(IconRow{"form1.ico", false}, IconRow{"form4.ico", true}),
                         [](const testing::TestParamInfo<IconRow>& info) {
                           return std::string(info.param.file).substr(0, 5);
                         });

}  // namespace
}  // namespace obt::artwork::test
