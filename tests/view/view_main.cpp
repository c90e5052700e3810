// View tests run on Qt's offscreen platform with the program's look and Qt's French texts.
#include <gtest/gtest.h>

#include <QApplication>

#include "main_window/look_view.h"

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  obt::translateQtTexts();
  obt::applyLook();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
