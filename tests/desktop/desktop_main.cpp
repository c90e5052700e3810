// The desktop view tests run on the X display of the session they are started in, with the
// program's look and Qt's French texts, once Qt has joined the session's accessibility bus.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <cstdio>

#include "main_window/look_view.h"

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "xcb");
  // As when an assistive technology runs: Qt tells the bus what happens in the windows.
  qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  obt::translateQtTexts();
  obt::applyLook();
  ::testing::InitGoogleTest(&argc, argv);
  QElapsedTimer waited;
  waited.start();
  while (!QAccessible::isActive() && waited.elapsed() < 20000) QTest::qWait(10);
  if (!QAccessible::isActive()) {
    std::fprintf(stderr, "Qt did not join the accessibility bus of the session\n");
    return 1;
  }
  return RUN_ALL_TESTS();
}
