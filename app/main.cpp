// Obturance: a teaching tool for sealing a bore in a housing wall.
#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include <QApplication>
#include <QThreadPool>
#include <thread>

#include "app/program_view.h"
#include "main_window/look_view.h"

int main(int argc, char* argv[]) {
  // Reading the system's font configuration is a good part of the start, and nothing needs it
  // before the first text: it is read while the program connects to the display. What the reading
  // used and let go is given back at once.
  std::thread fontConfiguration([] { FcInit(); });
  QApplication app(argc, argv);
  fontConfiguration.join();
  malloc_trim(0);
  // Qt spreads large fills and conversions over a pool of threads, one per processor; for a window
  // this size one helper thread does as well, and the others would only be made and kept.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  // Desktops match the windows to the installed desktop entry by this id.
  QGuiApplication::setDesktopFileName(QStringLiteral(OBTURANCE_APP_ID));
  QApplication::setQuitOnLastWindowClosed(false);
  obt::translateQtTexts();
  obt::applyLook();
  obt::ProgramView program;
  program.start();
  return QApplication::exec();
}
