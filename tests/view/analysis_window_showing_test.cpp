// The analysis window each time a check shows it: in front, also when it was already open behind
// the main window, which keeps the keyboard; and, made again after the user closed it, with the
// same icon.
#include <QAction>
#include <QIcon>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "check/form4_window.h"
#include "view_fixture.h"

namespace {

// Counts the changes of a window's place in the stacking order that Qt tells it of.
class StackingChanges : public QObject {
 public:
  explicit StackingChanges(QWidget* window) { window->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::ZOrderChange) ++count;
    return false;
  }
};

class AnalysisWindowShowing : public ProgramFixture {
 protected:
  void checkByButton() {
    QTest::mouseClick(window().button(obt::Command::Command6), Qt::LeftButton);
  }
  void checkByMenu() {
    window().menuItem(obt::Menu::test)->trigger();
    QCoreApplication::processEvents();
  }
  // What a window manager does when the user clicks the main window: raises and activates it.
  void clickOnMainWindow() {
    window().raise();
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
  }
};

TEST_F(AnalysisWindowShowing, EveryCheckBringsItToTheFront) {
  checkByButton();
  QPointer<obt::Form4Window> analysis = view.form4Window();
  ASSERT_NE(analysis, nullptr);
  EXPECT_TRUE(QTest::qWaitForWindowActive(analysis));  // as a window shown for the first time
  StackingChanges stacking(analysis);

  for (const bool byMenu : {false, true, false}) {
    SCOPED_TRACE(byMenu ? "menu item" : "button");
    clickOnMainWindow();
    ASSERT_FALSE(analysis->isActiveWindow());
    stacking.count = 0;
    byMenu ? checkByMenu() : checkByButton();
    ASSERT_EQ(view.form4Window(), analysis);  // the same window, shown again
    EXPECT_EQ(stacking.count, 1);             // raised
    QCoreApplication::processEvents();
    EXPECT_TRUE(window().isActiveWindow());  // the keyboard stays where the user works
    EXPECT_FALSE(analysis->isActiveWindow());
  }
}

// Only a check brings it forward: what the user does in the main window in between leaves the
// main window in front and active, so typing goes on there.
TEST_F(AnalysisWindowShowing, NothingButACheckBringsItForward) {
  checkByButton();
  QPointer<obt::Form4Window> analysis = view.form4Window();
  ASSERT_NE(analysis, nullptr);
  StackingChanges stacking(analysis);
  clickOnMainWindow();
  stacking.count = 0;

  QTest::mouseClick(window().button(obt::Command::Command3), Qt::LeftButton);  // Torique
  QTest::mouseMove(window().canvas(), QPoint(240, 200));
  window().field(obt::TextField::Text1)->selectAll();
  QTest::keyClicks(window().field(obt::TextField::Text1), "12");
  window().menuItem(obt::Menu::eff)->trigger();  // Tout effacer
  QCoreApplication::processEvents();

  EXPECT_EQ(stacking.count, 0);
  EXPECT_TRUE(window().isActiveWindow());
  EXPECT_FALSE(analysis->isActiveWindow());
}

// The icon is made once: the analysis window made again after a close shows the very same pixmaps,
// instead of decoding new ones that Qt's pixmap cache would keep.
TEST_F(AnalysisWindowShowing, AReopenedWindowSharesItsIcon) {
  checkByButton();
  QPointer<obt::Form4Window> first = view.form4Window();
  ASSERT_NE(first, nullptr);
  const QIcon icon = first->windowIcon();
  ASSERT_FALSE(icon.isNull());
  const qint64 iconKey = icon.cacheKey();
  const qint64 pixmapKeys[] = {icon.pixmap(16).cacheKey(), icon.pixmap(32).cacheKey()};

  for (int reopening = 0; reopening < 3; ++reopening) {
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(first.isNull());  // discarded with what it showed
    checkByButton();
    first = view.form4Window();
    ASSERT_NE(first, nullptr);
    const QIcon again = first->windowIcon();
    EXPECT_EQ(again.cacheKey(), iconKey);
    EXPECT_EQ(again.pixmap(16).cacheKey(), pixmapKeys[0]);
    EXPECT_EQ(again.pixmap(32).cacheKey(), pixmapKeys[1]);
  }
}

}  // namespace
