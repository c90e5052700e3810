// Loaded into the real program before Qt (LD_PRELOAD), it takes the place of QApplication::exec():
// once main() has set the application up and is about to run its event loop, it writes what
// nothing outside the program can see, then runs the real event loop.
//
// On X11, Qt 6.4 publishes the desktop file name nowhere (Wayland's app id is its only reader),
// and whether the last window closed ends the program shows only when no window is left, which
// the program's own end forestalls. These two are read here, in the real program after its own
// main(), into the file that OBTURANCE_STARTUP_PROBE names:
//   desktopFileName=...
//   quitOnLastWindowClosed=true|false
#include <dlfcn.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>

int QApplication::exec() {
  if (const char* path = std::getenv("OBTURANCE_STARTUP_PROBE")) {
    if (std::FILE* out = std::fopen(path, "w")) {
      std::fprintf(out, "desktopFileName=%s\nquitOnLastWindowClosed=%s\n",
                   qPrintable(QGuiApplication::desktopFileName()),
                   QGuiApplication::quitOnLastWindowClosed() ? "true" : "false");
      std::fclose(out);
    }
  }
  using Exec = int (*)();
  static const auto real = reinterpret_cast<Exec>(dlsym(RTLD_NEXT, "_ZN12QApplication4execEv"));
  return real();
}
