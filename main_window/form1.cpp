/*
 * Sets up the main form's model from its design tables and provides the pointer hit test and the
 * reset of the drawing. The constructor copies each control's designed visibility, rectangle and
 * background colour, and each designed widget's text into the text field of the same name.
 * pointerAt walks the stacking order so the frontmost visible picture or label under the point
 * wins. clearDrawing zeroes the installed-part variables and the gasket seat, hides everything
 * drawn over the bare housing, and disables Text3 to Text5.
 */
#include "main_window/form1.h"

#include "main_window/form1_design.h"

namespace obt {

Form1::Form1() {
  for (int i = 0; i < kControlCount; ++i) {
    const ControlDesign& d = kDesign[static_cast<std::size_t>(i)];
    controls_[static_cast<std::size_t>(i)] = {d.visible, d.left,   d.top,
                                              d.width,   d.height, d.backColour};
  }
  for (const WidgetDesign& w : kForm1Widgets)
    if (const std::optional<TextField> t = textFieldNamed(w.name)) at(*t).text = w.text;
}

std::optional<Ctl> Form1::pointerAt(float x, float y) const {
  for (Ctl c : kFrontToBack) {
    const CtlKind kind = design(c).kind;
    // Shapes and lines never catch the pointer, so one lying in front does not hide the picture
    // behind it.
    if (kind != CtlKind::Picture && kind != CtlKind::Label) continue;
    const ControlState& s = ctl(c);
    // The test is half-open: Image1 at left 3720 and width 5370 covers x from 3720 up to, but not
    // including, 9090.
    if (s.visible && x >= static_cast<float>(s.left) && x < static_cast<float>(s.left + s.width) &&
        y >= static_cast<float>(s.top) && y < static_cast<float>(s.top + s.height))
      return c;
  }
  return std::nullopt;
}

void Form1::clearDrawing() {
  using enum TextField;
  DrawingState& v = vars_;
  v.lipSealInnerEndInstalled = 0;
  v.lipSealOuterEndInstalled = 0;
  v.shaftGrooveOuterInstalled = 0;
  v.shaftGrooveInnerInstalled = 0;
  v.spigotGrooveInnerInstalled = 0;
  v.boreGrooveInnerInstalled = 0;
  v.boreGrooveOuterInstalled = 0;
  v.cornerOuterInstalled = 0;
  v.cornerInnerInstalled = 0;
  v.spigotGrooveOuterInstalled = 0;
  v.boreCirclePairInnerInstalled = 0;
  v.boreCirclePairOuterInstalled = 0;
  v.faceGasketInstalled = 0;
  v.collarFaceOutsideInstalled = 0;
  v.housingFaceOuterInstalled = 0;
  v.housingFaceInnerInstalled = 0;
  v.collarFaceInsideInstalled = 0.0f;

  // Image1, the bare housing, stays shown; only the part drawings over it are hidden.
  for (Ctl c : kPartDrawings) hide(c);

  setEnabled(Text3, false);
  setText(Text3, "0");
  setEnabled(Text4, false);
  setText(Text4, "0");
  setEnabled(Text5, false);

  for (int n = 9; n <= 30; ++n) hide(image(n));
  for (Ctl c : {Ctl::Shape2, Ctl::Shape3, Ctl::Shape4, Ctl::Shape5, Ctl::Image31, Ctl::Image32,
                Ctl::Image33, Ctl::Image34, Ctl::Image35, Ctl::Shape6, Ctl::Shape7})
    hide(c);

  v.flatGasketSeat = FlatGasketSeat::Unset;

  for (int n = 36; n <= 39; ++n) hide(image(n));
  for (Ctl c : {Ctl::Line2, Ctl::Line3, Ctl::Line4, Ctl::Line5, Ctl::Line6, Ctl::Label7,
                Ctl::Label8, Ctl::Label9})
    hide(c);
}

}  // namespace obt
