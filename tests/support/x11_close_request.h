#pragma once
// What a window manager sends when the user closes a window: WM_PROTOCOLS / WM_DELETE_WINDOW.
// Shared by the programs that drive the real program on a bare X server (smoke test, benchmark).
#include <X11/Xlib.h>

#include <cstring>

inline bool askToClose(Display* dpy, Window w) {
  XEvent e;
  std::memset(&e, 0, sizeof e);
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  const bool sent = XSendEvent(dpy, w, False, NoEventMask, &e);
  XSync(dpy, False);
  return sent;
}
