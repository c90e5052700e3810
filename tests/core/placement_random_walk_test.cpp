// A seeded random walk of user events over the whole core, routed like the view routes them,
// with the drawing's consistency checked after every event.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>
#include <string>
#include <utility>

#include "placement/catalogue.h"
#include "recording_port.h"
#include "support/placement_support.h"
#include "support/random_user_events.h"

using namespace placement_test;

namespace {

using obt::ButtonClicked;
using obt::Command;
using obt::Form;
using obt::UserEvent;

// What a check must leave as it is: the drawing state and every drawing control but the marks.
struct Drawing {
  std::vector<float> variables;
  std::vector<int> controls;
  bool operator==(const Drawing&) const = default;
};
Drawing drawingOf(const obt::Form1& f) {
  std::vector<int> controls = controlsOf(f);
  // Keeps six entries for each control that comes before Label7 in index order and drops the rest,
  // so Label7 and every control after it take no part in the comparison.
  controls.resize(static_cast<std::size_t>(obt::index(Ctl::Label7)) * 6);
  return {variablesOf(f), controls};
}

// True only for a ButtonClicked on the given form whose button is in the list; a menu click or any
// other kind of event gives false.
bool clicked(const UserEvent& e, Form form, std::initializer_list<Command> buttons) {
  const auto* b = std::get_if<ButtonClicked>(&e);
  return b && b->form == form && std::ranges::find(buttons, b->button) != buttons.end();
}
bool isCheck(const UserEvent& e) {
  const auto* m = std::get_if<obt::MenuClicked>(&e);
  // A check comes either from Command6 on Form1 or from the test menu item, and both are handled
  // the same way below.
  return clicked(e, Form::Form1, {Command::Command6}) || (m && m->item == obt::Menu::test);
}
// Command1, Command2 and the eff menu item all count as a reset; each must leave the bare housing
// described in notBareHousing.
bool isReset(const UserEvent& e) {
  const auto* m = std::get_if<obt::MenuClicked>(&e);
  return clicked(e, Form::Form1, {Command::Command1, Command::Command2}) ||
         (m && m->item == obt::Menu::eff);
}
bool isSealKind(const UserEvent& e) {
  return clicked(e, Form::Form1, {Command::Command3, Command::Command4, Command::Command5});
}
bool isVariant(const UserEvent& e) {
  const auto* b = std::get_if<ButtonClicked>(&e);
  // Every button click on a form other than Form1 counts as choosing a variant, whichever button
  // it is.
  return b && b->form != Form::Form1;
}

// Only these five controls may leave their designed left and top; brokenInvariant reports any
// other control that moved.
bool movable(Ctl c) {
  return c == Ctl::Shape2 || c == Ctl::Shape3 || c == Ctl::Shape4 || c == Ctl::Shape5 ||
         c == Ctl::Image34;
}

// The invariants of the drawing; returns the first one broken, or nothing.
std::string brokenInvariant(const obt::Form1& f) {
  if (!f.visible(Ctl::Image1)) return "Image1 hidden";
  int chosen = 0;
  // Each placing flag must be 0 or 1, and their sum counts the chosen kinds, so no kind at all is
  // allowed but two are not.
  for (int p : {f.vars().placingORing, f.vars().placingFlatGasket, f.vars().placingLipSeal}) {
    if (p != 0 && p != 1) return "placing flag " + std::to_string(p);
    chosen += p;
  }
  if (chosen > 1) return "two seal kinds chosen";
  const int seat = static_cast<int>(f.vars().flatGasketSeat);
  if (seat < 0 || seat > 3) return "seat out of range";
  for (const obt::SealPositionInfo& p : obt::kCatalogue) {
    // A catalogue flag points either at a float member or at an int member; the float one is read
    // when it is set, and the int is converted so that one test covers both.
    const float v =
        p.flag.single ? f.vars().*p.flag.single : static_cast<float>(f.vars().*p.flag.integer);
    if (v != 0.f && v != 1.f) return std::string(p.name) + " flag out of range";
    // A position's pictures come and go together.
    if (p.pictureCount == 2 && f.visible(p.pictures[0]) != f.visible(p.pictures[1]))
      return std::string(p.name) + " half shown";
  }
  if (f.visible(Ctl::Shape2) != f.visible(Ctl::Shape3)) return "one groove shown";
  if (f.visible(Ctl::Shape4) != f.visible(Ctl::Shape5)) return "one strip shown";
  // The strips and the grooves are placed and coloured as pairs whenever they are shown.
  if (f.visible(Ctl::Shape4) && (f.ctl(Ctl::Shape4).left != f.ctl(Ctl::Shape5).left ||
                                 f.ctl(Ctl::Shape4).height != f.ctl(Ctl::Shape5).height))
    return "strips apart";
  if (f.visible(Ctl::Shape2) && (f.ctl(Ctl::Shape2).left != f.ctl(Ctl::Shape3).left ||
                                 f.ctl(Ctl::Shape2).backColour != f.ctl(Ctl::Shape3).backColour))
    return "grooves apart";
  // Only the shared overlays move, and nothing changes size but the strips' height.
  for (int i = 0; i < obt::kControlCount; ++i) {
    const Ctl c = static_cast<Ctl>(i);
    const obt::ControlState& s = f.ctl(c);
    const obt::ControlDesign& d = obt::design(c);
    // Positions and sizes are compared with the designed values from obt::design, so drift left by
    // any earlier event is caught too.
    if (!movable(c) && (s.left != d.left || s.top != d.top)) return std::string(d.name) + " moved";
    if (s.width != d.width) return std::string(d.name) + " resized";
    if (c != Ctl::Shape4 && c != Ctl::Shape5 && s.height != d.height)
      return std::string(d.name) + " resized";
  }
  // An empty string means that every invariant holds.
  return {};
}

std::string notBareHousing(const obt::Form1& f) {
  for (int i = 0; i < obt::kControlCount; ++i) {
    const Ctl c = static_cast<Ctl>(i);
    // After a reset, exactly Shape1, Label6 and Image1 are visible, and every other control must
    // be hidden.
    if (f.visible(c) != (c == Ctl::Shape1 || c == Ctl::Label6 || c == Ctl::Image1))
      return std::string(obt::design(c).name) + " left as it was";
  }
  for (const obt::SealPositionInfo& p : obt::kCatalogue)
    if (obt::isInstalled(f.vars(), p.flag)) return std::string(p.name) + " still installed";
  if (f.vars().flatGasketSeat != obt::FlatGasketSeat::Unset) return "seat kept";
  return {};
}

TEST(RandomWalk, HundredThousandUserEventsKeepTheDrawingConsistent) {
  RecordingPort port;
  obt::Program program(port);
  // The fixed seed makes the walk repeat exactly, so the event index in a failure message leads
  // back to the same event.
  test_support::RandomUserEvents events(20261214);
  const obt::Form1& f = std::as_const(program).form1();
  std::set<Ctl> everShown;
  int checksRun = 0;
  for (int i = 0; i < 100000; ++i) {
    const UserEvent e = events.next(program);
    // The drawing is recorded only before a check; for other events the empty Drawing is never
    // compared.
    const Drawing before = isCheck(e) ? drawingOf(f) : Drawing{};
    program.handle(e);

    std::string broken = brokenInvariant(f);
    if (isCheck(e)) {
      ++checksRun;
      if (drawingOf(f) != before) broken = "the check changed the drawing";
    }
    if (isReset(e)) {
      if (const std::string b = notBareHousing(f); !b.empty()) broken = b;
    }
    // After a seal-kind button, exactly one placing flag must be set; a sum of 0 or 2 both fail.
    if (isSealKind(e) &&
        f.vars().placingORing + f.vars().placingFlatGasket + f.vars().placingLipSeal != 1)
      broken = "no seal kind chosen";
    if (isVariant(e)) {
      int parts = 0;
      // Each visible part drawing adds 1, so a count of 0 or of 2 reports the variant as broken.
      for (Ctl drawing : obt::kPartDrawings) parts += f.visible(drawing);
      if (parts != 1) broken = std::to_string(parts) + " part drawings shown";
    }
    // The walk stops at the first broken event, because later states would build on a drawing that
    // is already wrong.
    ASSERT_TRUE(broken.empty()) << "event " << i << " (" << obt::describe(e) << "): " << broken;

    for (int n = 9; n <= 39; ++n)
      if (f.visible(obt::image(n))) everShown.insert(obt::image(n));
    for (Ctl c : {Ctl::Shape2, Ctl::Shape4, Ctl::Shape6, Ctl::Shape7, Ctl::Label8, Ctl::Label9})
      if (f.visible(c)) everShown.insert(c);
    // The box recorder is emptied now and then so it stays small over 100000 events; the walk
    // never reads it.
    if (port.boxes.size() > 100) port.boxes.clear();
  }
  // The walk reached every overlay and both verdict marks: it exercised what it checks.
  for (int n = 9; n <= 39; ++n)
    EXPECT_TRUE(everShown.count(obt::image(n))) << obt::design(obt::image(n)).name;
  for (Ctl c : {Ctl::Shape2, Ctl::Shape4, Ctl::Shape6, Ctl::Shape7, Ctl::Label8, Ctl::Label9})
    EXPECT_TRUE(everShown.count(c)) << obt::design(c).name;
  // More than 100 checks shows that the drawing-unchanged comparison really ran during the walk.
  EXPECT_GT(checksRun, 100);
}

}  // namespace
