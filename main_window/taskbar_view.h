#pragma once
// What the window manager is told of a window beyond what Qt tells it. Each call is made once the
// window's flags are final (setting them again rewrites what Qt tells) and before the window is
// shown, which is when the window manager reads it.
class QWidget;

namespace obt {

// Asks the window manager to leave a top-level window out of the task bar and the pager, without
// making it transient for another window (which would keep it above that window). A window manager
// drops this request when the window is hidden: ask again before each showing.
void keepOffTaskBar(QWidget* window);

// A window of fixed size: its frame offers no resizing. Qt offers it in every frame's Motif hints
// and leaves the fixed size to the size hints alone, which the window managers that draw a frame
// from the Motif hints do not read for it.
void offerNoResizing(QWidget* window);

// A utility window (a small caption), owned by no window. Qt gives a Qt::Tool window the utility
// type but also makes it transient for the whole program, which keeps it above all its windows.
void markAsUtilityWindow(QWidget* window);

}  // namespace obt
