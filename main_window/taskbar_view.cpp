#include "main_window/taskbar_view.h"

#include <QGuiApplication>
#include <QWidget>

// Xlib last: its macros clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace obt {

void keepOffTaskBar(QWidget* window) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->display()) return;  // another window system: nothing to ask
  Display* display = x11->display();
  const Window id = static_cast<Window>(window->winId());  // creates the native window
  Atom states[] = {XInternAtom(display, "_NET_WM_STATE_SKIP_TASKBAR", False),
                   XInternAtom(display, "_NET_WM_STATE_SKIP_PAGER", False)};
  // Appended: Qt keeps the states it does not manage when it maps the window.
  XChangeProperty(display, id, XInternAtom(display, "_NET_WM_STATE", False), XA_ATOM, 32,
                  PropModeAppend, reinterpret_cast<unsigned char*>(states), 2);
  XFlush(display);
}

}  // namespace obt
