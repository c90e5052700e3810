// The analysis window on a real X server, where windows really stack: each check puts it on top
// of the main window again, even after a click on the main window raised that one over it.
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "check/form4_window.h"
#include "view/view_fixture.h"
#include "x11_stacking.h"

namespace {

// Whether `upper` lies above `lower` in the stack of the display's windows (no window manager:
// the program's windows are the root's own children), once the server has done what the program
// asked of it (five seconds at most, for a busy machine).
bool stacksAbove(QWidget* upper, QWidget* lower) {
  QElapsedTimer waited;
  waited.start();
  do {
    QTest::qWait(5);
    const std::vector<unsigned long> order = x11Stacking();
    const auto at = [&](QWidget* w) {
      return std::find(order.begin(), order.end(), static_cast<unsigned long>(w->winId())) -
             order.begin();
    };
    const auto up = at(upper), low = at(lower);
    if (up < static_cast<long>(order.size()) && low < up) return true;
  } while (waited.elapsed() < 5000);
  return false;
}

using WindowStacking = ProgramFixture;

TEST_F(WindowStacking, EveryCheckPutsTheAnalysisWindowOnTop) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
  QTest::mouseClick(window().button(obt::Command::Command6), Qt::LeftButton);
  QPointer<obt::Form4Window> analysis = view.form4Window();
  ASSERT_NE(analysis, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(analysis));
  EXPECT_TRUE(stacksAbove(analysis, &window()));

  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    // A click on the main window, and the window manager raises it over the analysis window.
    window().raise();
    window().activateWindow();
    ASSERT_TRUE(stacksAbove(&window(), analysis));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));

    QTest::mouseClick(window().button(obt::Command::Command6), Qt::LeftButton);
    ASSERT_EQ(view.form4Window(), analysis);
    EXPECT_TRUE(stacksAbove(analysis, &window()));
    EXPECT_TRUE(window().isActiveWindow());  // the keyboard stays with the main window
  }
}

}  // namespace
