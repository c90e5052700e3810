// The committed assets: every file the view loads is there, decodes, and has the size its
// control needs; the icons are 16-colour icons with both sizes; the resource list names them all.
#include <gtest/gtest.h>

#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QtEndian>

#include "tests/artwork/artwork_test_support.h"

namespace obt::artwork::test {
namespace {

struct FileRow {
  const char* file;
  int width;
  int height;
};

// The pixel size each picture control or picture box shows.
const FileRow kFiles[] = {
    {"housing_bare.jpg", 358, 487},
    {"smooth_plug_outside.jpg", 383, 486},
    {"smooth_plug_inside.jpg", 355, 486},
    {"shouldered_plug_outside.jpg", 374, 485},
    {"shouldered_plug_inside.jpg", 383, 486},
    {"shaft_piece.jpg", 270, 179},
    {"shouldered_shaft_outside.jpg", 412, 482},
    {"shouldered_shaft_inside.jpg", 410, 484},
    {"oring_shaft_groove.jpg", 12, 180},
    {"oring_spigot_groove.jpg", 12, 180},
    {"oring_bore_groove.jpg", 18, 210},
    {"oring_corner_outer_bottom.jpg", 12, 13},
    {"oring_corner_outer_top.jpg", 13, 12},
    {"oring_corner_inner_bottom.jpg", 13, 12},
    {"oring_corner_inner_top.jpg", 12, 13},
    {"oring_section.jpg", 13, 14},
    {"gasket_patch_plug_outside.jpg", 47, 182},
    {"gasket_patch_plug_inside.jpg", 54, 182},
    {"gasket_patch_shoulder_outside.jpg", 45, 275},
    {"gasket_patch_shaft_filler.jpg", 19, 180},
    {"gasket_patch_shoulder_inside.jpg", 28, 275},
    {"lip_seal_inner_top.jpg", 56, 49},
    {"lip_seal_inner_bottom.jpg", 57, 48},
    {"lip_seal_outer_top.jpg", 55, 49},
    {"lip_seal_outer_bottom.jpg", 55, 48},
    {"picture_plug.jpg", 100, 112},
    {"picture_shaft.jpg", 100, 106},
    {"picture_oring.jpg", 50, 87},
    {"picture_flat_gasket.jpg", 50, 88},
    {"picture_lip_seal.jpg", 60, 109},
    {"quad_ring.jpg", 50, 94},
    {"lip_seal_suggestion.jpg", 60, 109},
    {"chooser_plug_collar_left.jpg", 70, 123},
    {"chooser_plug_collar_right.jpg", 70, 122},
    {"chooser_disc.jpg", 70, 119},
    {"chooser_shaft_smooth.jpg", 100, 65},
    {"chooser_shaft_shoulder_right.jpg", 110, 93},
    {"chooser_shaft_shoulder_left.jpg", 110, 89},
};

void PrintTo(const FileRow& r, std::ostream* os) {
  *os << r.file;
}

class PictureFile : public testing::TestWithParam<FileRow> {};

TEST_P(PictureFile, IsAJpegOfItsControlsSize) {
  const FileRow& row = GetParam();
  QImageReader reader(assetPath(row.file));
  EXPECT_EQ(reader.format(), "jpeg");
  const QImage img = reader.read();
  ASSERT_FALSE(img.isNull()) << reader.errorString().toStdString();
  EXPECT_EQ(img.width(), row.width);
  EXPECT_EQ(img.height(), row.height);
  // Only the plug-spigot groove is a greyscale JPEG; the others are in colour.
  const bool grey = std::string_view(row.file) == "oring_spigot_groove.jpg";
  EXPECT_EQ(img.format() == QImage::Format_Grayscale8, grey) << img.format();
}

INSTANTIATE_TEST_SUITE_P(Assets, PictureFile, testing::ValuesIn(kFiles),
                         [](const testing::TestParamInfo<FileRow>& info) {
                           std::string name = info.param.file;
                           name = name.substr(0, name.find('.'));
                           return name;
                         });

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

TEST(ResourceList, NamesEveryAssetUnderTheAssetsPrefix) {
  QFile f(assetPath("assets.qrc"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString qrc = QString::fromUtf8(f.readAll());
  EXPECT_TRUE(qrc.contains(QStringLiteral("<qresource prefix=\"/assets\">")));
  QStringList listed;
  const QRegularExpression file(QStringLiteral("<file>([^<]+)</file>"));
  for (auto it = file.globalMatch(qrc); it.hasNext();) listed << it.next().captured(1);
  QStringList expected{QStringLiteral("form1.ico"), QStringLiteral("form4.ico")};
  for (const FileRow& row : kFiles) expected << QString::fromUtf8(row.file);
  listed.sort();
  expected.sort();
  EXPECT_EQ(listed, expected);
}

}  // namespace
}  // namespace obt::artwork::test
