#include "main_window/taskbar_view.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <vector>

// Xlib last: its macros clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace obt {
namespace {

// The display and the window's id (which creates the native window), or no display on another
// window system, where there is nothing to tell.
Display* x11(QWidget* window, Window& id) {
  auto* app = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!app || !app->display()) return nullptr;
  id = static_cast<Window>(window->winId());
  return app->display();
}

Atom atom(Display* display, const char* name) {
  return XInternAtom(display, name, False);
}

// A property of 32-bit items (which Xlib hands as longs); empty if the window has none.
std::vector<long> items(Display* display, Window id, Atom property, Atom type) {
  Atom actualType = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<long> out;
  if (XGetWindowProperty(display, id, property, 0, 1024, False, type, &actualType, &format, &count,
                         &after, &data) == Success &&
      data && format == 32) {
    const auto* longs = reinterpret_cast<const long*>(data);
    out.assign(longs, longs + count);
  }
  if (data) XFree(data);
  return out;
}

void setItems(Display* display, Window id, Atom property, Atom type, std::vector<long> values) {
  XChangeProperty(display, id, property, type, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(values.data()), static_cast<int>(values.size()));
  XFlush(display);
}

}  // namespace

void keepOffTaskBar(QWidget* window) {
  Window id = None;
  Display* display = x11(window, id);
  if (!display) return;
  // Added to the states already asked for, once each: Qt keeps the states it does not manage when
  // it maps the window.
  const Atom property = atom(display, "_NET_WM_STATE");
  std::vector<long> states = items(display, id, property, XA_ATOM);
  for (const char* name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
    const long state = static_cast<long>(atom(display, name));
    if (std::find(states.begin(), states.end(), state) == states.end()) states.push_back(state);
  }
  setItems(display, id, property, XA_ATOM, std::move(states));
}

void offerNoResizing(QWidget* window) {
  Window id = None;
  Display* display = x11(window, id);
  if (!display) return;
  // Flags, functions, decorations, input mode, status.
  constexpr long kFunctions = 1, kDecorations = 2, kResize = 1 << 1, kResizeHandles = 1 << 2;
  const Atom property = atom(display, "_MOTIF_WM_HINTS");
  std::vector<long> hints = items(display, id, property, property);
  if (hints.size() < 3) return;
  if (hints[0] & kFunctions) hints[1] &= ~kResize;
  if (hints[0] & kDecorations) hints[2] &= ~kResizeHandles;
  setItems(display, id, property, property, std::move(hints));
}

void markAsUtilityWindow(QWidget* window) {
  Window id = None;
  Display* display = x11(window, id);
  if (!display) return;
  // The normal type after it for the window managers that know no utility windows.
  setItems(display, id, atom(display, "_NET_WM_WINDOW_TYPE"), XA_ATOM,
           {static_cast<long>(atom(display, "_NET_WM_WINDOW_TYPE_UTILITY")),
            static_cast<long>(atom(display, "_NET_WM_WINDOW_TYPE_NORMAL"))});
}

}  // namespace obt
