// A seeded random walk of user events over the whole core, routed like the view routes them,
// with the drawing's consistency checked after every event.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <set>
#include <string>

#include "placement/catalogue.h"
#include "placement_support.h"

using namespace placement_test;

namespace {

enum class Event {
  Move,
  Press,
  Release,
  PartButton,
  SealKindButton,
  CheckButton,
  ChooserButton,
  TypeField,
  Reset,
  Check,
  About,
  CloseForm4,
  CloseChooser,
  Nothing
};

// What a check must leave as it is: the drawing state and every drawing control but the marks.
struct Drawing {
  std::vector<float> variables;
  std::vector<int> controls;
  bool operator==(const Drawing&) const = default;
};
Drawing drawingOf(const obt::Form1& f) {
  std::vector<int> controls = controlsOf(f);
  controls.resize(static_cast<std::size_t>(obt::index(Ctl::Label7)) * 6);
  return {variablesOf(f), controls};
}

class Walk {
 public:
  explicit Walk(unsigned seed) : rng_(seed) {}

  // Runs one random event; `last` says what it was, for the checks and for failure messages.
  Event step() {
    const int r = pick(0, 999);
    if (r < 420) return movePointer();
    if (r < 560)
      return record(Event::Press, [&] {
        fProgram.press(px_ * 15.f, py_ * 15.f);
        held_ = true;
      });
    if (r < 700)
      return record(Event::Release, [&] {
        if (pick(0, 3) == 0) px_ += pick(-3, 3);
        fProgram.release(px_ * 15.f, py_ * 15.f, false);
        held_ = false;
      });
    if (r < 712)
      return record(Event::PartButton, [&] {
        arg_ = pick(1, 2);
        arg_ == 1 ? fProgram.Command1_Click() : fProgram.Command2_Click();
      });
    if (r < 730)
      return record(Event::SealKindButton, [&] {
        arg_ = pick(3, 5);
        arg_ == 3   ? fProgram.Command3_Click()
        : arg_ == 4 ? fProgram.Command4_Click()
                    : fProgram.Command5_Click();
      });
    if (r < 740)
      return record(Event::CheckButton, [&] {
        beforeCheck = drawingOf(f);
        fProgram.Command6_Click();
      });
    if (r < 770) return chooserButton();
    if (r < 810) return typeField();
    if (r < 822) return record(Event::Reset, [&] { fProgram.eff_Click(); });
    if (r < 832)
      return record(Event::Check, [&] {
        beforeCheck = drawingOf(f);
        fProgram.test_Click();
      });
    if (r < 835) return record(Event::About, [&] { fProgram.apro_Click(); });
    if (r < 842) return record(Event::CloseForm4, [&] { fProgram.Form4_Closed(); });
    if (r < 850)
      return record(Event::CloseChooser, [&] {
        arg_ = pick(2, 3);
        fProgram.chooserClosed(arg_ == 2 ? obt::ChooserKind::Plug : obt::ChooserKind::Shaft);
      });
    return movePointer();
  }

  std::string describe() const {
    static const char* names[] = {"move",
                                  "press",
                                  "release",
                                  "part button",
                                  "seal-kind button",
                                  "check button",
                                  "chooser button",
                                  "typing",
                                  "reset",
                                  "check",
                                  "about",
                                  "analysis window closed",
                                  "chooser closed",
                                  "nothing"};
    return std::string(names[static_cast<int>(last_)]) + " " + std::to_string(arg_) + " at " +
           std::to_string(px_) + ", " + std::to_string(py_);
  }

  RecordingPort port;
  obt::Program fProgram{port};
  obt::Form1& f = fProgram.form1();
  Drawing beforeCheck;  // taken right before a check

 private:
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

  template <typename F>
  Event record(Event e, F call) {
    last_ = e;
    call();
    return e;
  }
  // The canvas only knows whole pixels; most moves stay near the last point, as a hand does.
  Event movePointer() {
    if (pick(0, 9) < 3) {
      px_ = pick(170, 690);
      py_ = pick(170, 690);
    } else {
      px_ += pick(-12, 12);
      py_ += pick(-12, 12);
    }
    return record(Event::Move, [&] { fProgram.move(px_ * 15.f, py_ * 15.f, held_); });
  }
  // Only a shown chooser can be clicked.
  Event chooserButton() {
    const obt::ChooserKind kind = pick(0, 1) ? obt::ChooserKind::Plug : obt::ChooserKind::Shaft;
    const obt::Chooser* c = fProgram.chooserIfExists(kind);
    if (!c || !c->shown) return record(Event::Nothing, [] {});
    arg_ = pick(1, static_cast<int>(c->design().rows.size()));
    return record(Event::ChooserButton, [&] { fProgram.chooserCommand_Click(kind, arg_); });
  }
  // Only an enabled field takes typing.
  Event typeField() {
    static const std::array<const char*, 14> texts = {
        "0", "10", "150", "250", "450", "-5", "1.5", "3", "1000", "6000", "50", "abc", "", "1e400"};
    arg_ = pick(1, 5);
    if (!f.TextN(arg_).enabled) return record(Event::Nothing, [] {});
    return record(Event::TypeField, [&] {
      f.setText(arg_, texts[static_cast<std::size_t>(pick(0, texts.size() - 1))]);
    });
  }

  std::mt19937 rng_;
  int px_ = 400, py_ = 400;
  bool held_ = false;  // a button is down
  int arg_ = 0;
  Event last_ = Event::Nothing;
};

bool movable(Ctl c) {
  return c == Ctl::Shape2 || c == Ctl::Shape3 || c == Ctl::Shape4 || c == Ctl::Shape5 ||
         c == Ctl::Image34;
}

// The invariants of the drawing; returns the first one broken, or nothing.
std::string brokenInvariant(const obt::Form1& f) {
  if (!f.visible(Ctl::Image1)) return "Image1 hidden";
  int chosen = 0;
  for (int p : {f.vars().placingORing, f.vars().placingFlatGasket, f.vars().placingLipSeal}) {
    if (p != 0 && p != 1) return "placing flag " + std::to_string(p);
    chosen += p;
  }
  if (chosen > 1) return "two seal kinds chosen";
  const int seat = static_cast<int>(f.vars().flatGasketSeat);
  if (seat < 0 || seat > 3) return "seat out of range";
  for (const obt::SealPositionInfo& p : obt::kCatalogue) {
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
    if (!movable(c) && (s.left != d.left || s.top != d.top)) return std::string(d.name) + " moved";
    if (s.width != d.width) return std::string(d.name) + " resized";
    if (c != Ctl::Shape4 && c != Ctl::Shape5 && s.height != d.height)
      return std::string(d.name) + " resized";
  }
  return {};
}

std::string notBareHousing(const obt::Form1& f) {
  for (int i = 0; i < obt::kControlCount; ++i) {
    const Ctl c = static_cast<Ctl>(i);
    if (f.visible(c) != (c == Ctl::Shape1 || c == Ctl::Label6 || c == Ctl::Image1))
      return std::string(obt::design(c).name) + " left as it was";
  }
  for (const obt::SealPositionInfo& p : obt::kCatalogue)
    if (obt::isInstalled(f.vars(), p.flag)) return std::string(p.name) + " still installed";
  if (f.vars().flatGasketSeat != obt::FlatGasketSeat::Unset) return "seat kept";
  return {};
}

TEST(RandomWalk, HundredThousandUserEventsKeepTheDrawingConsistent) {
  Walk walk(20261214);
  obt::Form1& f = walk.f;
  std::set<Ctl> everShown;
  int checksRun = 0;
  for (int i = 0; i < 100000; ++i) {
    const Event e = walk.step();

    std::string broken = brokenInvariant(f);
    if (e == Event::Check || e == Event::CheckButton) {
      ++checksRun;
      if (drawingOf(f) != walk.beforeCheck) broken = "the check changed the drawing";
    }
    if (e == Event::Reset || e == Event::PartButton) {
      if (const std::string b = notBareHousing(f); !b.empty()) broken = b;
    }
    if (e == Event::SealKindButton &&
        f.vars().placingORing + f.vars().placingFlatGasket + f.vars().placingLipSeal != 1)
      broken = "no seal kind chosen";
    if (e == Event::ChooserButton) {
      int parts = 0;
      for (int n = 2; n <= 8; ++n) parts += f.visible(obt::image(n));
      if (parts != 1) broken = std::to_string(parts) + " part drawings shown";
    }
    ASSERT_TRUE(broken.empty()) << "event " << i << " (" << walk.describe() << "): " << broken;

    for (int n = 9; n <= 39; ++n)
      if (f.visible(obt::image(n))) everShown.insert(obt::image(n));
    for (Ctl c : {Ctl::Shape2, Ctl::Shape4, Ctl::Shape6, Ctl::Shape7, Ctl::Label8, Ctl::Label9})
      if (f.visible(c)) everShown.insert(c);
    if (walk.port.boxes.size() > 100) walk.port.boxes.clear();
  }
  // The walk reached every overlay and both verdict marks: it exercised what it checks.
  for (int n = 9; n <= 39; ++n)
    EXPECT_TRUE(everShown.count(obt::image(n))) << obt::design(obt::image(n)).name;
  for (Ctl c : {Ctl::Shape2, Ctl::Shape4, Ctl::Shape6, Ctl::Shape7, Ctl::Label8, Ctl::Label9})
    EXPECT_TRUE(everShown.count(c)) << obt::design(c).name;
  EXPECT_GT(checksRun, 100);
}

}  // namespace
