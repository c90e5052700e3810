// View tests run on Qt's offscreen platform with the program's look and Qt's French texts; built
// with a scale factor, on a screen of that device pixel ratio.
#include <gtest/gtest.h>

#include <QApplication>

#include "main_window/look_view.h"

int main(int argc, char* argv[]) {
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests, as ctest's discovery does during the build, starts no application.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef OBTURANCE_TEST_SCALE_FACTOR
  qputenv("QT_SCALE_FACTOR", OBTURANCE_TEST_SCALE_FACTOR);
#endif
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  obt::translateQtTexts();
  obt::applyLook();
  return RUN_ALL_TESTS();
}
