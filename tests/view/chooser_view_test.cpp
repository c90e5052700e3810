#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

#include "main_window/pictures_view.h"
#include "part_choice/chooser_window.h"
#include "view_fixture.h"

using namespace obt;

namespace {

using ChooserView = ProgramFixture;

void expectAsDesigned(ChooserWindow* w, ChooserKind kind) {
  ASSERT_NE(w, nullptr);
  const ChooserDesign& d = chooserDesign(kind);
  SCOPED_TRACE(std::string(d.name));
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), qstr(d.caption));
  EXPECT_EQ(w->geometry(), pxRect(d.left, d.top, d.width, d.height));
  // A tool window: caption bar with a close box only, fixed size, no icon, no owner.
  EXPECT_EQ(w->windowType(), Qt::Tool);
  // What the window system is given, not what QWidget keeps for itself.
  ASSERT_NE(w->windowHandle(), nullptr);
  const Qt::WindowFlags flags = w->windowHandle()->flags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                        Qt::WindowSystemMenuHint));
  EXPECT_EQ(w->minimumSize(), w->maximumSize());
  EXPECT_TRUE(w->windowIcon().isNull());
  EXPECT_EQ(w->parentWidget(), nullptr);

  for (std::size_t i = 0; i < d.rows.size(); ++i) {
    const ChooserRow& row = d.rows[i];
    QPushButton* b = w->button(static_cast<int>(i) + 1);
    EXPECT_EQ(b->text(), qstr(row.caption));
    EXPECT_EQ(b->geometry(),
              pxRect(row.buttonLeft, row.buttonTop, row.buttonWidth, row.buttonHeight));
    auto* picture = w->findChild<QLabel*>(qstr(row.pictureName));
    ASSERT_NE(picture, nullptr) << row.pictureName;
    EXPECT_EQ(picture->geometry(),
              pxRect(row.pictureLeft, row.pictureTop, row.pictureWidth, row.pictureHeight));
    const QPixmap artwork = assetPicture(row.picture, 1);
    if (!artwork.isNull()) {
      EXPECT_EQ(picture->pixmap().size(), artwork.size()) << row.picture;
    }
  }
}

TEST_F(ChooserView, PartTypeButtonsOpenOneChooserAtItsDesignPlace) {
  QTest::mouseClick(window().button(1), Qt::LeftButton);
  expectAsDesigned(view.chooserWindow(ChooserKind::Plug), ChooserKind::Plug);
  // The shaft chooser exists, hidden, and never got a window.
  EXPECT_EQ(view.chooserWindow(ChooserKind::Shaft), nullptr);

  QTest::mouseClick(window().button(2), Qt::LeftButton);
  expectAsDesigned(view.chooserWindow(ChooserKind::Shaft), ChooserKind::Shaft);
  ASSERT_NE(view.chooserWindow(ChooserKind::Plug), nullptr);
  EXPECT_FALSE(view.chooserWindow(ChooserKind::Plug)->isVisible());

  // Shown again, the same window is still as designed.
  QTest::mouseClick(window().button(1), Qt::LeftButton);
  expectAsDesigned(view.chooserWindow(ChooserKind::Plug), ChooserKind::Plug);
  EXPECT_FALSE(view.chooserWindow(ChooserKind::Shaft)->isVisible());
}

TEST_F(ChooserView, ChooserButtonPutsThePartOnTheDrawing) {
  // A point of the shaft piece's upper half, over the empty hollow of the housing.
  constexpr int kProbeX = 6000, kProbeY = 5530;
  const QColor before = pixelAtTwips(grabCanvas(), kProbeX, kProbeY);

  QTest::mouseClick(window().button(2), Qt::LeftButton);
  ChooserWindow* shafts = view.chooserWindow(ChooserKind::Shaft);
  ASSERT_NE(shafts, nullptr);
  QTest::mouseClick(shafts->button(1), Qt::LeftButton);

  EXPECT_TRUE(model().visible(Ctl::Image6));
  EXPECT_TRUE(shafts->isVisible());
  for (int n = 1; n <= 5; ++n) EXPECT_TRUE(window().field(n)->isEnabled()) << "Text" << n;

  if (assetPicture(design(Ctl::Image6).picture, 1).isNull())
    GTEST_SKIP() << "no artwork for the shaft piece: pixel probe not run";
  const QColor after = pixelAtTwips(grabCanvas(), kProbeX, kProbeY);
  EXPECT_EQ(before, QColor(Qt::white));
  EXPECT_GT(after.red() - after.green(), 40) << after.name().toStdString();
  EXPECT_GT(after.blue() - after.green(), 40) << after.name().toStdString();
}

// The close box discards the chooser and touches nothing on the drawing; the part-type button
// then brings a new one up at its design place, bound to the new model.
TEST_F(ChooserView, ClosedChooserComesBackAsDesigned) {
  QTest::mouseClick(window().button(1), Qt::LeftButton);
  ChooserWindow* first = view.chooserWindow(ChooserKind::Plug);
  ASSERT_NE(first, nullptr);
  QTest::mouseClick(first->button(3), Qt::LeftButton);
  ASSERT_TRUE(model().visible(Ctl::Image2));
  first->move(40, 40);

  first->close();
  EXPECT_EQ(program().chooserIfExists(obt::ChooserKind::Plug), nullptr);
  EXPECT_TRUE(model().visible(Ctl::Image2));
  EXPECT_TRUE(window().field(5)->isEnabled());
  EXPECT_EQ(view.chooserWindow(ChooserKind::Plug), nullptr);

  QTest::mouseClick(window().button(1), Qt::LeftButton);
  ChooserWindow* again = view.chooserWindow(ChooserKind::Plug);
  expectAsDesigned(again, ChooserKind::Plug);
  EXPECT_FALSE(model().visible(Ctl::Image2));
  QTest::mouseClick(again->button(1), Qt::LeftButton);
  EXPECT_TRUE(model().visible(Ctl::Image5));
}

}  // namespace
