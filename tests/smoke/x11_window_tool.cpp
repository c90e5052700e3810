// A tiny stand-in for what a window manager does, for the smoke test on a bare X server:
//   x11_window_tool list        one line per mapped top-level window: "id x y width height name"
//   x11_window_tool close ID    asks window ID to close (WM_PROTOCOLS / WM_DELETE_WINDOW)
//   x11_window_tool pixel X Y   the colour on the screen at (X, Y), as "red green blue"
// Geometries are those of the windows' client areas on the screen, in pixels.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/support/x11_close_request.h"

namespace {

std::string windowName(Display* dpy, Window w) {
  const Atom netWmName = XInternAtom(dpy, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string name;
  if (XGetWindowProperty(dpy, w, netWmName, 0, 4096, False, utf8, &type, &format, &count, &after,
                         &data) == Success &&
      data) {
    name.assign(reinterpret_cast<const char*>(data), count);
    XFree(data);
  }
  if (name.empty()) {
    char* legacy = nullptr;
    if (XFetchName(dpy, w, &legacy) && legacy) {
      name = legacy;
      XFree(legacy);
    }
  }
  return name;
}

int list(Display* dpy) {
  Window root = DefaultRootWindow(dpy), parent = None, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(dpy, root, &root, &parent, &children, &count)) return 1;
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(dpy, children[i], &a)) continue;
    if (a.map_state != IsViewable || a.override_redirect) continue;
    int x = 0, y = 0;
    Window child = None;
    XTranslateCoordinates(dpy, children[i], root, 0, 0, &x, &y, &child);
    std::printf("0x%lx %d %d %d %d %s\n", children[i], x, y, a.width, a.height,
                windowName(dpy, children[i]).c_str());
  }
  if (children) XFree(children);
  return 0;
}

int pixel(Display* dpy, int x, int y) {
  XImage* image = XGetImage(dpy, DefaultRootWindow(dpy), x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return 1;
  const unsigned long p = XGetPixel(image, 0, 0);
  std::printf("%lu %lu %lu\n", (p & image->red_mask) >> 16, (p & image->green_mask) >> 8,
              p & image->blue_mask);
  XDestroyImage(image);
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  Display* dpy = XOpenDisplay(nullptr);
  if (!dpy) {
    std::fprintf(stderr, "x11_window_tool: cannot open the display\n");
    return 2;
  }
  int status = 2;
  if (argc == 2 && std::strcmp(argv[1], "list") == 0)
    status = list(dpy);
  else if (argc == 3 && std::strcmp(argv[1], "close") == 0)
    status = askToClose(dpy, static_cast<Window>(std::strtoul(argv[2], nullptr, 0))) ? 0 : 1;
  else if (argc == 4 && std::strcmp(argv[1], "pixel") == 0)
    status = pixel(dpy, std::atoi(argv[2]), std::atoi(argv[3]));
  else
    std::fprintf(stderr, "usage: x11_window_tool list | close WINDOW_ID | pixel X Y\n");
  XCloseDisplay(dpy);
  return status;
}
