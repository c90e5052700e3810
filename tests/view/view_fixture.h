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

// Form1's fields and buttons in their number order, Text1 .. Text5 and Command1 .. Command6.
inline constexpr obt::TextField kTextFields[] = {obt::TextField::Text1, obt::TextField::Text2,
                                                 obt::TextField::Text3, obt::TextField::Text4,
                                                 obt::TextField::Text5};
inline constexpr obt::Command kCommands[] = {obt::Command::Command1, obt::Command::Command2,
                                             obt::Command::Command3, obt::Command::Command4,
                                             obt::Command::Command5, obt::Command::Command6};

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
