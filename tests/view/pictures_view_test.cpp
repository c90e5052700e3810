// Every picture the program shows, in every window, is there and has the design's pixel size.
#include "main_window/pictures_view.h"

#include <QLabel>
#include <QPushButton>

#include "check/form4_window.h"
#include "part_choice/chooser_window.h"
#include "view_fixture.h"

using namespace obt;

namespace {

// One width and height shared by every control named in the list: a group such as Image9, Image10,
// Image11 and Image18 asserts that all four pictures measure 12 x 180.
struct DesignSize {
  std::vector<const char*> controls;
  int width;
  int height;
};

// The main window's drawing: the pictures of Image1 to Image39.
const DesignSize kDrawingPictures[] = {
    {{"Image1"}, 358, 487},
    {{"Image2"}, 383, 486},
    {{"Image3"}, 355, 486},
    {{"Image4"}, 374, 485},
    {{"Image5"}, 383, 486},
    {{"Image6"}, 270, 179},
    {{"Image7"}, 412, 482},
    {{"Image8"}, 410, 484},
    {{"Image9", "Image10", "Image11", "Image18"}, 12, 180},
    {{"Image12", "Image13"}, 18, 210},
    {{"Image14", "Image17"}, 12, 13},
    {{"Image15", "Image16"}, 13, 12},
    {{"Image19", "Image20", "Image21", "Image22", "Image23", "Image24", "Image25", "Image26",
      "Image27", "Image28", "Image29", "Image30"},
     13,
     14},
    {{"Image31"}, 47, 182},
    {{"Image32"}, 54, 182},
    {{"Image33"}, 45, 275},
    {{"Image34"}, 19, 180},
    {{"Image35"}, 28, 275},
    {{"Image36"}, 56, 49},
    {{"Image37"}, 57, 48},
    {{"Image38"}, 55, 49},
    {{"Image39"}, 55, 48},
};

// The pictures shown by labels: the main window's picture boxes, the analysis window's two
// suggestions and the choosers' pictures.
const DesignSize kLabelPictures[] = {
    {{"Picture1"}, 100, 112}, {{"Picture2"}, 100, 106}, {{"Picture3"}, 50, 87},
    {{"Picture4"}, 50, 88},   {{"Picture5"}, 60, 109},
};
// Looked up inside the analysis window, so this Image1 is that window's own control, not the main
// window's Image1 of 358 x 487.
const DesignSize kForm4Pictures[] = {{{"Image1"}, 50, 94}, {{"Image2"}, 60, 109}};
// The plug chooser's pictures, opened by Command1; Image7 and Image1 share 70 x 119.
const DesignSize kForm2Pictures[] = {
    {{"Image4"}, 70, 123}, {{"Image6"}, 70, 122}, {{"Image7", "Image1"}, 70, 119}};
// The shaft chooser's pictures, opened by Command2.
const DesignSize kForm3Pictures[] = {
    {{"Image2"}, 100, 65}, {{"Image3"}, 110, 93}, {{"Image5"}, 110, 89}};

// Each name is found as a QLabel child by object name, and its pixmap's device-independent size is
// compared with the design's. A null window fails the ASSERT and returns from this helper only, so
// the calling test goes on to the next window.
void expectLabelPictures(QWidget* window, std::span<const DesignSize> sizes) {
  ASSERT_NE(window, nullptr);
  for (const DesignSize& d : sizes)
    for (const char* name : d.controls) {
      auto* label = window->findChild<QLabel*>(QString::fromLatin1(name));
      ASSERT_NE(label, nullptr) << name;
      EXPECT_FALSE(label->pixmap().isNull()) << window->objectName().toStdString() << "." << name;
      EXPECT_EQ(label->pixmap().deviceIndependentSize().toSize(), QSize(d.width, d.height))
          << window->objectName().toStdString() << "." << name;
      // On a screen of ratio 1, the design's own picture, pixel for pixel.
      EXPECT_EQ(label->pixmap().devicePixelRatio(), 1.0) << name;
    }
}

using PicturesView = ProgramFixture;

TEST_F(PicturesView, EveryDrawingPictureHasItsDesignSize) {
  for (const DesignSize& d : kDrawingPictures)
    for (const char* name : d.controls) {
      // An unknown name fails here, before any picture is looked up.
      const std::optional<Ctl> c = controlByName(name);
      ASSERT_TRUE(c) << name;
      // Read from the design's picture name rather than from a shown label, so this checks the
      // artwork itself at ratio 1.
      const QPixmap pic = assetPicture(design(*c).picture, 1);
      EXPECT_FALSE(pic.isNull()) << name;
      EXPECT_EQ(pic.deviceIndependentSize().toSize(), QSize(d.width, d.height)) << name;
    }
}

TEST_F(PicturesView, EveryWindowsPicturesHaveTheirDesignSizes) {
  expectLabelPictures(&window(), kLabelPictures);
  // A chooser exists only once its part-type button has been clicked, so each click comes before
  // its window is checked.
  QTest::mouseClick(window().button(obt::Command::Command1), Qt::LeftButton);
  expectLabelPictures(view.chooserWindow(ChooserKind::Plug), kForm2Pictures);
  QTest::mouseClick(window().button(obt::Command::Command2), Qt::LeftButton);
  expectLabelPictures(view.chooserWindow(ChooserKind::Shaft), kForm3Pictures);
  // The analysis window is brought up by the test menu item sent straight to the view.
  view.send(obt::MenuClicked{obt::Menu::test});
  expectLabelPictures(view.form4Window(), kForm4Pictures);
}

TEST_F(PicturesView, WindowsHaveTheirIcons) {
  EXPECT_FALSE(window().windowIcon().isNull());
  // Only the presence of one size is required: 32 x 32 for the main window here, 16 x 16 for the
  // analysis window below.
  EXPECT_TRUE(window().windowIcon().availableSizes().contains(QSize(32, 32)));
  view.send(obt::MenuClicked{obt::Menu::test});
  ASSERT_NE(view.form4Window(), nullptr);
  EXPECT_FALSE(view.form4Window()->windowIcon().isNull());
  EXPECT_TRUE(view.form4Window()->windowIcon().availableSizes().contains(QSize(16, 16)));
}

}  // namespace
