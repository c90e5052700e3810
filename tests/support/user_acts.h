#pragma once
// A user's acts on the program, played as the user events a hand on the mouse and the keyboard
// makes: a part and its variant chosen with the main window's button and the chooser's, a seal
// kind, a seal previewed by hovering its zone or installed by a click on its shown picture, the
// requirements typed, the check, a window closed. The points on the drawings are the design's, in
// twips relative to the drawing. The core's tests hand the events to Program::handle, at the very
// twips given; the view's tests play them as real input on the widgets, where the pointer lands on
// the whole pixel that holds its point.
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "core/designed_layout.h"
#include "main_window/controls.h"
#include "main_window/user_event.h"
#include "placement/catalogue.h"

namespace test_support {

using obt::Ctl;
using obt::SealKind;
using obt::SealPosition;

// A point of the main window, in twips.
struct Point {
  float x, y;
};

// The top-left corner of a drawing on the window.
inline Point cornerOf(Ctl drawing) {
  const designed::Placed& d = designed::placed("Image" + std::to_string(obt::imageNumber(drawing)));
  return {static_cast<float>(d.left), static_cast<float>(d.top)};
}

// The middle of a control's design rectangle on the window.
inline Point middleOf(std::string_view name) {
  const designed::Placed& d = designed::placed(name);
  return {d.left + d.width / 2.f, d.top + d.height / 2.f};
}

// The requirements as typed in Text1 .. Text5; a field left null is not touched.
struct Specs {
  const char* inside = nullptr;
  const char* outside = nullptr;
  const char* translation = nullptr;
  const char* rotation = nullptr;
  const char* diameter = nullptr;
};

// How a user puts a seal at a position of a drawing: a point of its hover zone (twips relative to
// the drawing, away from where other seals' pictures lie), then a click on one of its pictures
// (window twips, away from the other seals' pictures). Where no picture of the position answers a
// click, `click` is false: the flat gasket on Image4 is installed by a press in its zone, and on
// Image2 and Image3 nothing installs it. Some seals cover the zones of others once installed: the
// flat gasket's patches on the shouldered plugs cover the spigot's groove, the lip seals the
// places next to them; such seals come first.
struct Placing {
  Point hover;
  bool click = true;
  Point on{};
};

// The design's places, position by position.
inline Placing placingOf(SealPosition p, Ctl drawing) {
  using P = SealPosition;
  const bool shaftPiece = drawing == Ctl::Image6;
  switch (p) {
    case P::LipSealInnerEnd:
      return {{3700, 2000}, true, middleOf("Image36")};
    case P::LipSealOuterEnd:
      return {{4325, 2000}, true, middleOf("Image38")};
    // The shaft's grooves by their parts the gasket's filler Image34 leaves uncovered.
    case P::ShaftGrooveInner:
      return {shaftPiece ? Point{1640, 1340} : Point{3640, 3620}, true, {7230, 6390}};
    case P::ShaftGrooveOuter:
      return {shaftPiece ? Point{2840, 1340} : Point{4325, 3620}, true, {8190, 6390}};
    case P::SpigotGrooveInner:
      return {{3640, 3620}, true, middleOf("Image11")};
    case P::SpigotGrooveOuter:
      return {{4325, 3620}, true, middleOf("Image18")};
    // The bore grooves by their upper ends, which the smooth shaft's piece leaves uncovered.
    case P::BoreGrooveInner:
      return {{3640, 2140}, true, {7215, 4960}};
    case P::BoreGrooveOuter:
      return {{4325, 2140}, true, {8175, 4960}};
    // The circle pairs by their lower circles, which a lip seal's top picture does not cover.
    case P::BoreCirclePairInner:
      return {{3640, 2140}, true, middleOf("Image19")};
    case P::BoreCirclePairOuter:
      return {{4325, 2140}, true, middleOf("Image21")};
    case P::CornerInner:
      return {{3640, 2140}, true, middleOf("Image16")};
    case P::CornerOuter:
      return {{4325, 2140}, true, middleOf("Image14")};
    case P::HousingFaceInner:
      return {{3600, 1700}, true, middleOf("Image23")};
    case P::HousingFaceOuter:
      return {{4290, 1700}, true, middleOf("Image25")};
    // The collar faces away from the gasket's patches.
    case P::CollarFaceInside:
      return {{2600, 3640}, true, middleOf("Image27")};
    case P::CollarFaceOutside:
      return {{4740, 2000}, true, middleOf("Image29")};
    case P::FaceGasket:
      switch (drawing) {
        case Ctl::Image7:  // the shoulder's patch Image33
          return {{4800, 3640}, true, middleOf("Image33")};
        case Ctl::Image8:  // the shaft's filler Image34, placed against the patch Image35
          return {{2800, 3640}, true, {6900 + 285 / 2.f, 5070 + 2700 / 2.f}};
        case Ctl::Image5:  // the patch Image32
          return {{2800, 3640}, true, middleOf("Image32")};
        case Ctl::Image2:
        case Ctl::Image4:
          return {{4800, 3640}, false};
        default:
          return {{2800, 3640}, false};
      }
  }
  return {{0, 0}, false};
}

// The drawing whose handlers place a position: with the smooth shaft shown, its piece Image6 takes
// the shaft's grooves and the housing drawing Image1 around it the bore's places.
inline Ctl placedThrough(SealPosition p, Ctl drawing) {
  const bool shaftGroove =
      p == SealPosition::ShaftGrooveInner || p == SealPosition::ShaftGrooveOuter;
  return drawing == Ctl::Image6 && !shaftGroove ? Ctl::Image1 : drawing;
}

// The chooser button that puts a part drawing on the window: Form2's for the plugs, Form3's for
// the shafts, from top to bottom in the order of the variants.
struct VariantButton {
  obt::Command partType;  // Form1's Command1 or Command2
  obt::Form chooser;
  obt::Command button;
};
inline VariantButton variantButtonOf(Ctl drawing) {
  using obt::Command;
  using obt::Form;
  switch (drawing) {
    case Ctl::Image5:
      return {Command::Command1, Form::Form2, Command::Command1};
    case Ctl::Image4:
      return {Command::Command1, Form::Form2, Command::Command2};
    case Ctl::Image2:
      return {Command::Command1, Form::Form2, Command::Command3};
    case Ctl::Image3:
      return {Command::Command1, Form::Form2, Command::Command4};
    case Ctl::Image6:
      return {Command::Command2, Form::Form3, Command::Command1};
    case Ctl::Image7:
      return {Command::Command2, Form::Form3, Command::Command2};
    default:
      return {Command::Command2, Form::Form3, Command::Command3};  // Image8
  }
}

class UserActs {
 public:
  using Sink = std::function<void(const obt::UserEvent&)>;
  explicit UserActs(Sink send) : send_(std::move(send)) {}

  // From now on the pointer lands on the whole pixel that holds each point, as the canvas reports
  // it.
  void onWholePixels() { wholePixels_ = true; }

  void send(const obt::UserEvent& e) { send_(e); }

  // --- Buttons, menu items, fields, windows ---
  void click(obt::Form form, obt::Command button) { send_(obt::ButtonClicked{form, button}); }
  void menu(obt::Menu item) { send_(obt::MenuClicked{item}); }
  void type(obt::TextField field, std::string text) {
    send_(obt::TextChanged{field, std::move(text)});
  }
  void close(obt::Form form) { send_(obt::WindowClosed{form}); }
  // "Vérifier le montage", the big button.
  void check() { click(obt::Form::Form1, obt::Command::Command6); }
  // "Tout effacer".
  void reset() { menu(obt::Menu::eff); }
  void requirements(const Specs& s) {
    const char* texts[] = {s.inside, s.outside, s.translation, s.rotation, s.diameter};
    for (int n = 0; n < 5; ++n)
      if (texts[n]) type(static_cast<obt::TextField>(n), texts[n]);
  }

  // The part drawing on the main window: its part-type button, then its chooser's button. Nothing
  // for the bare housing Image1, which the program opens with.
  void part(Ctl drawing) {
    if (drawing == Ctl::Image1) return;
    const VariantButton b = variantButtonOf(drawing);
    click(obt::Form::Form1, b.partType);
    click(b.chooser, b.button);
  }
  // "Torique", "Plat" or "A lèvre".
  void kind(SealKind k) {
    click(obt::Form::Form1, k == SealKind::ORing        ? obt::Command::Command3
                            : k == SealKind::FlatGasket ? obt::Command::Command5
                                                        : obt::Command::Command4);
  }

  // --- The pointer, with no button held unless said ---
  void moveTo(Point p, obt::MouseButtons held = 0) {
    send_(obt::PointerMoved{pixel(p.x), pixel(p.y), held});
  }
  void pressAt(Point p) { send_(obt::PointerPressed{pixel(p.x), pixel(p.y)}); }
  void releaseAt(Point p) { send_(obt::PointerReleased{pixel(p.x), pixel(p.y), 0}); }
  // A press and its release where the pointer stands, once it got there.
  void clickAt(Point p) {
    moveTo(p);
    pressAt(p);
    releaseAt(p);
  }
  // A point given in twips relative to a drawing.
  static Point on(Ctl drawing, float x, float y) {
    const Point c = cornerOf(drawing);
    return {c.x + x, c.y + y};
  }
  void hover(Ctl drawing, float x, float y) { moveTo(on(drawing, x, y)); }
  // A press and its release at a point of a drawing, the pointer coming with the press: no
  // movement over the drawing shows a preview there first (as when a message box took the
  // movements, or a finger touches the screen).
  void press(Ctl drawing, float x, float y) {
    pressAt(on(drawing, x, y));
    releaseAt(on(drawing, x, y));
  }

  // --- Seals ---
  // The seal shown by the pointer resting in its hover zone: a preview, until a movement over the
  // drawing outside the zone while its kind is chosen.
  void preview(SealPosition p, Ctl drawing) {
    kind(obt::info(p).kind);
    const Ctl through = placedThrough(p, drawing);
    const Point h = placingOf(p, through).hover;
    hover(through, h.x, h.y);
  }
  // The seal previewed, then installed by a click on its picture; the flat gasket of Image4 by a
  // press in its zone. A flat gasket that nothing installs stays a preview.
  void install(SealPosition p, Ctl drawing) {
    preview(p, drawing);
    drawing = placedThrough(p, drawing);
    const Placing where = placingOf(p, drawing);
    if (where.click)
      clickAt(where.on);
    else if (p == SealPosition::FaceGasket && drawing == Ctl::Image4)
      press(drawing, where.hover.x, where.hover.y);
  }

 private:
  // The window twips of the pixel that holds the point, on whole pixels.
  float pixel(float twips) const { return wholePixels_ ? std::floor(twips / 15.f) * 15.f : twips; }

  Sink send_;
  bool wholePixels_ = false;
};

}  // namespace test_support
