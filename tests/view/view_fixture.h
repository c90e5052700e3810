#pragma once
// A running program on the offscreen platform, with message boxes recorded instead of shown.
#include <gtest/gtest.h>

#include <QCursor>
#include <QImage>
#include <QTest>

#include "app/program_view.h"
#include "core/recording_port.h"
#include "main_window/drawing_canvas_view.h"
#include "main_window/form1_window.h"
#include "main_window/look_view.h"

class ProgramFixture : public ::testing::Test {
 protected:
  ProgramFixture() {
    view.start();
    // Each test starts with no button held and the pointer beside the drawing, where nothing hears
    // it: Qt reports no movement to where the pointer already is, and QTest reports a button that
    // an earlier test left down as held.
    QTestPrivate::qtestMouseButtons = Qt::NoButton;
    QCursor::setPos(window().canvas()->mapToGlobal(QPoint(0, 0)));
    QCoreApplication::processEvents();
  }
  const obt::Form1& model() { return view.program().form1(); }
  const obt::Program& program() { return view.program(); }
  obt::Form1Window& window() { return view.form1Window(); }
  QImage grabCanvas() { return window().canvas()->grab().toImage(); }
  // The canvas pixel of a point given in window twips.
  QColor pixelAtTwips(const QImage& img, int x, int y) {
    return img.pixelColor(obt::px(x), obt::px(y));
  }

  RecordingPort port;
  obt::ProgramView view{&port};
};
