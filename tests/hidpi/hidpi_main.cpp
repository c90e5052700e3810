// The view tests' setup on a screen of device pixel ratio 2.
#include <gtest/gtest.h>

#include <QApplication>

#include "main_window/look_view.h"

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  obt::translateQtTexts();
  obt::applyLook();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
