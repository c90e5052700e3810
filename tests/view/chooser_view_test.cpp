#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>
#include <vector>

#include "designed_look.h"
#include "part_choice/chooser_window.h"
#include "view_fixture.h"

using namespace obt;

namespace {

using ChooserView = ProgramFixture;

struct Variant {
  const char* button;
  const char* caption;
  QRect buttonPlace;  // twips
  const char* picture;
  QRect picturePlace;  // twips
  const char* asset;
  QSize size;  // of the picture, in pixels
};

struct ChooserLook {
  const char* caption;
  QRect place;  // the client area on the screen, twips
  std::vector<Variant> variants;
};

// clang-format off
const ChooserLook kPlugs{"Bouchon", {12150, 675, 2655, 9630}, {
  {"Command1", "Bouchon épaulé à l'intérieur", {240, 2040, 2175, 375},
   "Image4", {720, 120, 1050, 1845}, "chooser_plug_collar_left.jpg", {70, 123}},
  {"Command2", "Bouchon épaulé à l'extérieur", {240, 4440, 2175, 375},
   "Image6", {720, 2520, 1050, 1830}, "chooser_plug_collar_right.jpg", {70, 122}},
  {"Command3", "Bouchon lisse à l'extérieur", {240, 6840, 2175, 375},
   "Image7", {720, 4920, 1050, 1785}, "chooser_disc.jpg", {70, 119}},
  {"Command4", "Bouchon lisse à l'intérieur", {240, 9120, 2175, 375},
   "Image1", {720, 7200, 1050, 1785}, "chooser_disc.jpg", {70, 119}},
}};
const ChooserLook kShafts{"Arbre", {12150, 2655, 2475, 5550}, {
  {"Command1", "Arbre lisse", {120, 1200, 2175, 375},
   "Image2", {480, 120, 1500, 975}, "chooser_shaft_smooth.jpg", {100, 65}},
  {"Command2", "Arbre épaulé à l'extérieur", {120, 3120, 2175, 375},
   "Image3", {480, 1680, 1650, 1395}, "chooser_shaft_shoulder_right.jpg", {110, 93}},
  {"Command3", "Arbre épaulé à l'intérieur", {120, 5040, 2175, 375},
   "Image5", {360, 3600, 1650, 1335}, "chooser_shaft_shoulder_left.jpg", {110, 89}},
}};
// clang-format on

QRect pixelsOf(const QRect& twips) {
  return designed::pixelRect(twips.x(), twips.y(), twips.width(), twips.height());
}

void expectAsDesigned(ChooserWindow* w, ChooserKind kind) {
  ASSERT_NE(w, nullptr);
  const ChooserLook& d = kind == ChooserKind::Plug ? kPlugs : kShafts;
  SCOPED_TRACE(d.caption);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle().toStdString(), d.caption);
  EXPECT_EQ(w->geometry(), pixelsOf(d.place));
  // A tool window: caption bar with a close box only, fixed size, no icon, no owner (which a
  // Qt::Tool window would have: the whole program). What the window manager is told of it is read
  // by the smoke test of the windows' frames.
  EXPECT_EQ(w->windowType(), Qt::Window);
  // What the window system is given, not what QWidget keeps for itself.
  ASSERT_NE(w->windowHandle(), nullptr);
  const Qt::WindowFlags flags = w->windowHandle()->flags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                        Qt::WindowSystemMenuHint));
  EXPECT_EQ(w->minimumSize(), w->maximumSize());
  EXPECT_TRUE(w->windowIcon().isNull());
  EXPECT_EQ(w->parentWidget(), nullptr);

  const QImage img = designed::shot(w);
  for (std::size_t i = 0; i < d.variants.size(); ++i) {
    const Variant& v = d.variants[i];
    SCOPED_TRACE(v.button);
    QPushButton* b = w->button(*obt::commandNamed(v.button));
    EXPECT_EQ(b->objectName().toStdString(), v.button);
    EXPECT_EQ(b->text().toStdString(), v.caption);
    EXPECT_EQ(b->geometry(), pixelsOf(v.buttonPlace));
    // Plain buttons: the default dialog font, not the main window's Comic face.
    designed::expectFace(b->font(), designed::kDialog, v.button);
    auto* picture = w->findChild<QLabel*>(QString::fromLatin1(v.picture));
    ASSERT_NE(picture, nullptr) << v.picture;
    const QRect place = pixelsOf(v.picturePlace);
    EXPECT_EQ(picture->geometry(), place);
    const QImage expected = designed::asset(v.asset);
    ASSERT_EQ(expected.size(), v.size);
    ASSERT_EQ(place.size(), v.size);
    EXPECT_TRUE(img.copy(place) == expected) << v.picture;
  }
}

TEST_F(ChooserView, PartTypeButtonsOpenOneChooserAtItsDesignPlace) {
  QTest::mouseClick(window().button(obt::Command::Command1), Qt::LeftButton);
  expectAsDesigned(view.chooserWindow(ChooserKind::Plug), ChooserKind::Plug);
  // The shaft chooser exists, hidden, and never got a window.
  EXPECT_EQ(view.chooserWindow(ChooserKind::Shaft), nullptr);

  QTest::mouseClick(window().button(obt::Command::Command2), Qt::LeftButton);
  expectAsDesigned(view.chooserWindow(ChooserKind::Shaft), ChooserKind::Shaft);
  ASSERT_NE(view.chooserWindow(ChooserKind::Plug), nullptr);
  EXPECT_FALSE(view.chooserWindow(ChooserKind::Plug)->isVisible());

  // Shown again, the same window is still as designed.
  QTest::mouseClick(window().button(obt::Command::Command1), Qt::LeftButton);
  expectAsDesigned(view.chooserWindow(ChooserKind::Plug), ChooserKind::Plug);
  EXPECT_FALSE(view.chooserWindow(ChooserKind::Shaft)->isVisible());
}

TEST_F(ChooserView, ChooserButtonPutsThePartOnTheDrawing) {
  // A point of the shaft piece's upper half, over the empty hollow of the housing.
  constexpr int kProbeX = 6000, kProbeY = 5530;
  const QColor before = pixelAtTwips(grabCanvas(), kProbeX, kProbeY);

  QTest::mouseClick(window().button(obt::Command::Command2), Qt::LeftButton);
  ChooserWindow* shafts = view.chooserWindow(ChooserKind::Shaft);
  ASSERT_NE(shafts, nullptr);
  QTest::mouseClick(shafts->button(obt::Command::Command1), Qt::LeftButton);

  EXPECT_TRUE(model().visible(Ctl::Image6));
  EXPECT_TRUE(shafts->isVisible());
  for (int n = 1; n <= 5; ++n)
    EXPECT_TRUE(window().field(kTextFields[n - 1])->isEnabled()) << "Text" << n;

  const QColor after = pixelAtTwips(grabCanvas(), kProbeX, kProbeY);
  EXPECT_EQ(before, QColor(Qt::white));
  EXPECT_GT(after.red() - after.green(), 40) << after.name().toStdString();
  EXPECT_GT(after.blue() - after.green(), 40) << after.name().toStdString();
}

// The close box discards the chooser and touches nothing on the drawing; the part-type button
// then brings a new one up at its design place, bound to the new model.
TEST_F(ChooserView, ClosedChooserComesBackAsDesigned) {
  QTest::mouseClick(window().button(obt::Command::Command1), Qt::LeftButton);
  ChooserWindow* first = view.chooserWindow(ChooserKind::Plug);
  ASSERT_NE(first, nullptr);
  QTest::mouseClick(first->button(obt::Command::Command3), Qt::LeftButton);
  ASSERT_TRUE(model().visible(Ctl::Image2));
  first->move(40, 40);

  first->close();
  EXPECT_EQ(program().chooserIfExists(obt::ChooserKind::Plug), nullptr);
  EXPECT_TRUE(model().visible(Ctl::Image2));
  EXPECT_TRUE(window().field(obt::TextField::Text5)->isEnabled());
  EXPECT_EQ(view.chooserWindow(ChooserKind::Plug), nullptr);

  QTest::mouseClick(window().button(obt::Command::Command1), Qt::LeftButton);
  ChooserWindow* again = view.chooserWindow(ChooserKind::Plug);
  expectAsDesigned(again, ChooserKind::Plug);
  EXPECT_FALSE(model().visible(Ctl::Image2));
  QTest::mouseClick(again->button(obt::Command::Command1), Qt::LeftButton);
  EXPECT_TRUE(model().visible(Ctl::Image5));
}

// The keyboard goes through a chooser's buttons from top to bottom: the first has the focus when
// the window becomes active, Tab moves down and comes back to the top from the last, Shift+Tab
// moves up.
TEST_F(ChooserView, TabGoesThroughTheButtonsFromTopToBottom) {
  const struct {
    obt::Command partType;
    ChooserKind kind;
    std::vector<const char*> order;
  } choosers[] = {
      {obt::Command::Command1, ChooserKind::Plug, {"Command1", "Command2", "Command3", "Command4"}},
      {obt::Command::Command2, ChooserKind::Shaft, {"Command1", "Command2", "Command3"}},
  };
  for (const auto& c : choosers) {
    QTest::mouseClick(window().button(c.partType), Qt::LeftButton);
    ChooserWindow* w = view.chooserWindow(c.kind);
    ASSERT_NE(w, nullptr);
    SCOPED_TRACE(w->windowTitle().toStdString());
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    const auto focused = [w] {
      return w->focusWidget() ? w->focusWidget()->objectName().toStdString() : std::string();
    };
    std::vector<std::string> forwards{focused()};
    for (std::size_t i = 0; i < c.order.size(); ++i) {
      QTest::keyClick(w->windowHandle(), Qt::Key_Tab);
      forwards.push_back(focused());
    }
    std::vector<std::string> expected(c.order.begin(), c.order.end());
    expected.push_back(c.order.front());
    EXPECT_EQ(forwards, expected);

    std::vector<std::string> backwards;
    for (std::size_t i = 0; i < c.order.size(); ++i) {
      QTest::keyClick(w->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
      backwards.push_back(focused());
    }
    EXPECT_EQ(backwards, std::vector<std::string>(c.order.rbegin(), c.order.rend()));
  }
}

}  // namespace
