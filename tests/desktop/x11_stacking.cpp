/*
 * Asks the X server for the root window's children in stacking order, over one display connection
 * opened at first use and kept until the process exits.
 */
#include "x11_stacking.h"

#include <X11/Xlib.h>

#include <memory>

std::vector<unsigned long> x11Stacking() {
  static const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr),
                                                                   XCloseDisplay);
  std::vector<unsigned long> order;
  // Without a display the order is empty, so no window stacks above another.
  if (!display) return order;
  Window root = DefaultRootWindow(display.get()), parent = 0, *children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display.get(), root, &root, &parent, &children, &count)) {
    order.assign(children, children + count);
    XFree(children);
  }
  return order;
}
