#pragma once
// The stacking order of the X display's top-level windows, apart from Qt (Xlib's names clash with
// Qt's).
#include <vector>

// The root window's children, from the bottom of the stack to its top, as the server holds them.
std::vector<unsigned long> x11Stacking();
