// The generator draws what is committed: the art and its source never drift apart.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include "tests/artwork/artwork_test_support.h"
#include "tools/artwork/artwork.h"
#include "tools/artwork/pictures.h"

namespace obt::artwork::test {
namespace {

class Generator : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new QTemporaryDir;
    error_ = new QString(writeAll(dir_->path()));
  }
  static void TearDownTestSuite() {
    delete dir_;
    delete error_;
  }
  static QTemporaryDir* dir_;
  static QString* error_;
};
QTemporaryDir* Generator::dir_ = nullptr;
QString* Generator::error_ = nullptr;

TEST_F(Generator, ReproducesEveryCommittedAsset) {
  ASSERT_TRUE(error_->isEmpty()) << error_->toStdString();
  for (const std::string& f : assetFileNames()) {
    const QString name = QString::fromStdString(f);
    const QImage fresh =
        QImage(QDir(dir_->path()).filePath(name)).convertToFormat(QImage::Format_ARGB32);
    const QImage committed = loadAsset(f).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(committed.isNull()) << name.toStdString() << " is not committed";
    ASSERT_EQ(fresh.size(), committed.size()) << name.toStdString();
    // JPEG coders may round differently from one build to another: allow a few levels.
    long long sum = 0;
    int worst = 0;
    for (int y = 0; y < fresh.height(); ++y) {
      for (int x = 0; x < fresh.width(); ++x) {
        const QRgb a = fresh.pixel(x, y), b = committed.pixel(x, y);
        const int d = std::max(
            {distance(a, {qRed(b), qGreen(b), qBlue(b)}), std::abs(qAlpha(a) - qAlpha(b))});
        worst = std::max(worst, d);
        sum += d;
      }
    }
    EXPECT_LE(worst, 12) << name.toStdString() << " differs from what the generator draws";
    EXPECT_LE(static_cast<double>(sum) / (fresh.width() * fresh.height()), 1.0)
        << name.toStdString();
  }
}

// The theme icons are lossless: the committed ones are exactly what the generator draws, the
// scalable one byte for byte, and no other icon lies in the committed theme.
TEST_F(Generator, ReproducesTheCommittedThemeIconsExactly) {
  ASSERT_TRUE(error_->isEmpty()) << error_->toStdString();
  QStringList drawn;
  for (const ThemeIcon& icon : themeIcons()) {
    drawn << icon.path;
    const QImage committed(QDir(QStringLiteral(OBTURANCE_ASSETS_DIR)).filePath(icon.path));
    ASSERT_FALSE(committed.isNull()) << icon.path.toStdString() << " is not committed";
    EXPECT_EQ(committed.convertToFormat(QImage::Format_ARGB32),
              icon.image.convertToFormat(QImage::Format_ARGB32))
        << icon.path.toStdString();
  }
  drawn << scalableThemeIconPath();
  QFile svg(QDir(QStringLiteral(OBTURANCE_ASSETS_DIR)).filePath(scalableThemeIconPath()));
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly)) << "the scalable icon is not committed";
  EXPECT_EQ(svg.readAll(), launcherIconSvg());
  QStringList committed;
  QDirIterator it(QStringLiteral(OBTURANCE_ASSETS_DIR "/hicolor"), QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext())
    committed << QDir(QStringLiteral(OBTURANCE_ASSETS_DIR)).relativeFilePath(it.next());
  drawn.sort();
  committed.sort();
  EXPECT_EQ(committed, drawn);
}

TEST_F(Generator, WritesTheResourceListThatIsCommitted) {
  ASSERT_TRUE(error_->isEmpty()) << error_->toStdString();
  QFile fresh(QDir(dir_->path()).filePath("assets.qrc")), committed(assetPath("assets.qrc"));
  ASSERT_TRUE(fresh.open(QIODevice::ReadOnly));
  ASSERT_TRUE(committed.open(QIODevice::ReadOnly));
  EXPECT_EQ(fresh.readAll(), committed.readAll());
}

TEST(GeneratorOutput, ReportsADirectoryItCannotWrite) {
  QTemporaryDir dir;
  QFile blocker(dir.filePath("taken"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // A file where the output directory should be.
  EXPECT_FALSE(writeAll(dir.filePath("taken")).isEmpty());
}

// Each picture has one recipe, keyed by a control that shows it: a design that gives two recipes
// one file, or shows a picture no recipe draws, is refused by the file's name. Icons are drawn
// apart.
TEST(Recipes, DrawEveryPictureOnce) {
  const auto blank = [](QSize, int) { return QImage(); };
  const std::vector<Recipe> recipes{
      {{"a.jpg", {4, 4}}, blank}, {{"b.jpg", {4, 4}}, blank}, {{"a.jpg", {4, 4}}, blank}};
  EXPECT_EQ(recipeProblem(recipes, {}).toStdString(), "two recipes draw a.jpg");
  const std::vector<AssetFile> files{{"b.jpg", {4, 4}}, {"a.jpg", {4, 4}}, {"form1.ico", {32, 32}}};
  EXPECT_EQ(recipeProblem(std::span(recipes).first(2), files).toStdString(), "");
  EXPECT_EQ(recipeProblem(std::span(recipes).first(1), files).toStdString(),
            "no recipe draws b.jpg");
}

}  // namespace
}  // namespace obt::artwork::test
