// The canvas repaints only what changed; what is on screen must still be, after every event, what
// a full repaint of the same state draws, to the pixel.
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "part_choice/chooser_window.h"
#include "support/random_user_events.h"
#include "view_fixture.h"

namespace {

class Repaint : public ProgramFixture {
 protected:
  // What the window shows of the canvas: the window's backing store once every pending repaint
  // is done.
  QImage onScreen() {
    QCoreApplication::processEvents();
    const QWidget* canvas = window().canvas();
    const QPoint at = canvas->mapTo(&window(), QPoint(0, 0));
    return window()
        .windowHandle()
        ->screen()
        ->grabWindow(window().winId(), at.x(), at.y(), canvas->width(), canvas->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }
  QImage repaintedInFull() { return grabCanvas().convertToFormat(QImage::Format_RGB32); }

  // How many pixels differ.
  static int differences(const QImage& a, const QImage& b) {
    if (a == b) return 0;
    if (a.size() != b.size()) return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
  }
};

TEST_F(Repaint, WhatIsOnScreenIsAFullRepaintAfterEveryEvent) {
  QImage before = onScreen();
  ASSERT_EQ(differences(before, repaintedInFull()), 0) << "at start";
  test_support::RandomUserEvents events(20261214);
  int changedSteps = 0;
  for (int i = 0; i < 600; ++i) {
    const obt::UserEvent event = events.next(program());
    play(event);
    if (HasFatalFailure()) return;
    QImage now = onScreen();
    const QImage full = repaintedInFull();
    // Qt repaints some widgets a moment after a window comes up and takes the focus: give such
    // repaints a little time, which a repaint never asked for would not use.
    for (int wait = 0; wait < 20 && now != full; ++wait) {
      QTest::qWait(10);
      now = onScreen();
    }
    changedSteps += now != before;
    before = now;
    ASSERT_EQ(differences(now, full), 0) << "step " << i << ": " << obt::describe(event);
  }
  // The walk showed and hid things often enough to mean something.
  EXPECT_GT(changedSteps, 60);
}

}  // namespace
