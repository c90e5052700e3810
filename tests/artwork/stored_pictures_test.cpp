// The pictures as the program holds them: the build stores each asset's decoded pixels, and the
// program reads back exactly what decoding the committed file gives, image for image.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>

#include "main_window/stored_pictures_qt.h"
#include "tests/artwork/artwork_test_support.h"
#include "tools/artwork/artwork.h"

namespace obt::artwork::test {
namespace {

// Reads every frame of a file in order. A reader that reports no frame count still gets one read,
// and the loop stops at the first frame it cannot jump to.
std::vector<QImage> decoded(const QString& path) {
  QImageReader reader(path);
  std::vector<QImage> out;
  const int count = std::max(1, reader.imageCount());
  for (int i = 0; i < count && (i == 0 || reader.jumpToImage(i)); ++i) out.push_back(reader.read());
  return out;
}

TEST(StoredPictures, HoldTheDecodedPixelsOfEveryAsset) {
  for (const std::string& file : assetFileNames()) {
    SCOPED_TRACE(file);
    QFile stored(
        QDir(QStringLiteral(OBTURANCE_STORED_PICTURES_DIR)).filePath(QString::fromStdString(file)));
    // ASSERT returns from the whole test, so the first asset the build did not store ends the
    // check for every asset after it.
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly)) << "not stored by the build";
    const std::vector<QImage> read = readStoredPictures(stored.readAll());
    const std::vector<QImage> expected = decoded(assetPath(file));
    // A different frame count stops this asset before any pixel comparison.
    ASSERT_EQ(read.size(), expected.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
      ASSERT_FALSE(expected[i].isNull());
      EXPECT_EQ(read[i].format(), expected[i].format()) << "image " << i;
      EXPECT_TRUE(read[i] == expected[i]) << "image " << i << " has other pixels";
    }
  }
}

TEST(StoredPictures, ReadBackWhatWasStoredAndRefuseWhatIsNot) {
  // Three one-byte pixels per row leave padding, so storing must round-trip the rows without the
  // padding changing the image.
  QImage grey(3, 2, QImage::Format_Grayscale8);  // rows padded to 4 bytes
  grey.fill(90);
  grey.setPixel(2, 1, 200);
  QImage argb(2, 2, QImage::Format_ARGB32);
  // A fully transparent pixel still carries colour here; equality shows the colour survives alpha
  // zero.
  argb.fill(qRgba(10, 20, 30, 0));
  argb.setPixel(1, 0, qRgba(255, 255, 0, 255));
  const std::vector<QImage> images{grey, argb};
  const QByteArray bytes = storePictures(images);
  const std::vector<QImage> back = readStoredPictures(bytes);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_TRUE(back[0] == grey);
  EXPECT_TRUE(back[1] == argb);

  // Storage that is cut short by even one byte gives no images at all, not partial ones.
  EXPECT_TRUE(readStoredPictures(bytes.left(bytes.size() - 1)).empty());        // cut short
  EXPECT_TRUE(readStoredPictures(QByteArray("\xff\xd8\xff\xe0JFIF")).empty());  // a JPEG file
  EXPECT_TRUE(readStoredPictures({}).empty());
  // storePictures refuses an indexed image and returns empty bytes.
  QImage indexed(2, 2, QImage::Format_Indexed8);
  indexed.setColorCount(2);
  EXPECT_TRUE(storePictures(std::vector<QImage>{indexed}).isEmpty());
}

}  // namespace
}  // namespace obt::artwork::test
