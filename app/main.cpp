// Obturance: a teaching tool for sealing a bore in a housing wall.
#include <QApplication>

#include "app/program_view.h"
#include "main_window/look_view.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // Desktops match the windows to the installed desktop entry by this id.
  QGuiApplication::setDesktopFileName(QStringLiteral(OBTURANCE_APP_ID));
  QApplication::setQuitOnLastWindowClosed(false);
  obt::translateQtTexts();
  obt::applyLook();
  obt::ProgramView program;
  program.start();
  return QApplication::exec();
}
