// The canvas repaints only what changed; what is on screen must still be, after every event, what
// a full repaint of the same state draws, to the pixel.
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <random>

#include "part_choice/chooser_window.h"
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
  std::mt19937 rng(20261214);
  const auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(rng);
  };
  QWidget* canvas = window().canvas();
  // Over the drawing's part of the canvas, where the placement happens.
  QPoint at(470, 420);
  bool held = false;
  int steps = 0, changedSteps = 0;
  for (int i = 0; i < 600; ++i) {
    const int r = pick(0, 99);
    std::string what;
    if (r < 55) {
      at = pick(0, 9) < 2 ? QPoint(pick(190, 720), pick(180, 670))
                          : at + QPoint(pick(-10, 10), pick(-10, 10));
      QTest::mouseMove(canvas, at);
      what = "move";
    } else if (r < 67 && !held) {
      QTest::mousePress(canvas, Qt::LeftButton, {}, at);
      held = true;
      what = "press";
    } else if (r < 80 && held) {
      QTest::mouseRelease(canvas, Qt::LeftButton, {}, at);
      held = false;
      what = "release";
    } else if (r < 90) {
      // A seal kind most of the time; now and then a part, a variant, a check or a reset.
      const int b = pick(0, 11);
      if (b < 6) {
        QTest::mouseClick(window().button(kCommands[2 + b % 3]), Qt::LeftButton);
      } else if (b < 8) {
        QTest::mouseClick(window().button(kCommands[b - 6]), Qt::LeftButton);
        obt::ChooserWindow* chooser =
            view.chooserWindow(b == 6 ? obt::ChooserKind::Plug : obt::ChooserKind::Shaft);
        ASSERT_NE(chooser, nullptr);
        QTest::mouseClick(chooser->button(kCommands[pick(0, b == 6 ? 3 : 2)]), Qt::LeftButton);
      } else if (b < 11) {
        QTest::mouseClick(window().button(obt::Command::Command6), Qt::LeftButton);
      } else {
        window().menuItem(obt::Menu::eff)->trigger();
      }
      what = "button";
    } else {
      continue;
    }
    ++steps;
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
    ASSERT_EQ(differences(now, full), 0)
        << "step " << i << ": " << what << " at " << at.x() << ", " << at.y();
  }
  // The walk showed and hid things often enough to mean something.
  EXPECT_GT(steps, 450);
  EXPECT_GT(changedSteps, 60);
}

}  // namespace
