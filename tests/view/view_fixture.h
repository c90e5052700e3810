#pragma once
// A running program on the offscreen platform, with message boxes recorded instead of shown.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "app/program_view.h"
#include "core/recording_port.h"
#include "main_window/drawing_canvas_view.h"
#include "main_window/form1_window.h"
#include "main_window/look_view.h"

class ProgramFixture : public ::testing::Test {
 protected:
  ProgramFixture() { view.start(); }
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
