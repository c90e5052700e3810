#pragma once
class QWidget;

namespace obt {

// Asks the window manager to leave a top-level window out of the task bar, without making it
// transient for another window (which would keep it above that window). Call before showing it.
void keepOffTaskBar(QWidget* window);

}  // namespace obt
