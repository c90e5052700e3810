#pragma once
// Seeded random user events, as a hand on the mouse and the keyboard makes them: most of the time
// the pointer moves a little over the drawing, presses and releases; now and then a button, a menu
// item, a variant, typing in a field or a window closed. Only what the user can reach is made: a
// shown chooser's buttons, an enabled field, a shown analysis window. The core's random walk and
// the view's repaint test both play these.
#include <algorithm>
#include <array>
#include <optional>
#include <random>

#include "app/program.h"
#include "main_window/user_event.h"

namespace test_support {

class RandomUserEvents {
 public:
  explicit RandomUserEvents(unsigned seed) : rng_(seed) {}

  // The next event for the program as it stands.
  obt::UserEvent next(const obt::Program& program) {
    using namespace obt;
    const int r = pick(0, 999);
    if (r < 420) return movePointer();
    if (r < 560) {
      held_ = true;
      return PointerPressed{twips(x_), twips(y_)};
    }
    if (r < 700) {
      if (pick(0, 3) == 0) x_ = std::clamp(x_ + pick(-3, 3), 0, 768);  // a few pixels off
      held_ = false;
      return PointerReleased{twips(x_), twips(y_), kNone};
    }
    if (r < 712) return click(pick(0, 1) ? Command::Command1 : Command::Command2);
    if (r < 730) return click(static_cast<Command>(pick(2, 4)));  // a seal kind
    if (r < 740) return click(Command::Command6);
    if (r < 770) return orMove(chooserButton(program));
    if (r < 810) return orMove(typing(program));
    if (r < 822) return MenuClicked{Menu::eff};
    if (r < 832) return MenuClicked{Menu::test};
    if (r < 835) return MenuClicked{Menu::apro};
    if (r < 842) return orMove(closeAnalysisWindow(program));
    if (r < 850) return orMove(closeChooser(program));
    return movePointer();
  }

  // Where the pointer is, in canvas pixels.
  int x() const { return x_; }
  int y() const { return y_; }

 private:
  static constexpr obt::MouseButtons kNone = 0, kLeft = 1;

  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
  // The canvas only knows whole pixels.
  static float twips(int pixels) { return static_cast<float>(pixels * 15); }
  static obt::UserEvent click(obt::Command c) { return obt::ButtonClicked{obt::Form::Form1, c}; }

  obt::UserEvent orMove(std::optional<obt::UserEvent> e) { return e ? *e : movePointer(); }

  // Most moves stay near the last point, as a hand does; now and then it jumps across the
  // drawing.
  obt::UserEvent movePointer() {
    if (pick(0, 9) < 3) {
      x_ = pick(170, 690);
      y_ = pick(170, 690);
    } else {
      x_ = std::clamp(x_ + pick(-12, 12), 0, 768);
      y_ = std::clamp(y_ + pick(-12, 12), 0, 686);
    }
    return obt::PointerMoved{twips(x_), twips(y_), held_ ? kLeft : kNone};
  }
  std::optional<obt::UserEvent> chooserButton(const obt::Program& program) {
    const obt::ChooserKind kind = pick(0, 1) ? obt::ChooserKind::Plug : obt::ChooserKind::Shaft;
    const obt::Chooser* c = program.chooserIfExists(kind);
    if (!c || !c->shown) return std::nullopt;
    const auto rows = c->design().rows;
    const auto row = static_cast<std::size_t>(pick(0, static_cast<int>(rows.size()) - 1));
    return obt::ButtonClicked{c->design().form, rows[row].button};
  }
  static std::optional<obt::UserEvent> closeAnalysisWindow(const obt::Program& program) {
    if (!program.form4IfExists() || !program.form4IfExists()->shown) return std::nullopt;
    return obt::WindowClosed{obt::Form::Form4};
  }
  std::optional<obt::UserEvent> closeChooser(const obt::Program& program) {
    const obt::ChooserKind kind = pick(0, 1) ? obt::ChooserKind::Plug : obt::ChooserKind::Shaft;
    const obt::Chooser* c = program.chooserIfExists(kind);
    if (!c || !c->shown) return std::nullopt;
    return obt::WindowClosed{c->design().form};
  }
  std::optional<obt::UserEvent> typing(const obt::Program& program) {
    static const std::array<const char*, 14> texts = {
        "0", "10", "150", "250", "450", "-5", "1.5", "3", "1000", "6000", "50", "abc", "", "1e400"};
    const auto field = static_cast<obt::TextField>(pick(0, 4));
    if (!program.form1().field(field).enabled) return std::nullopt;
    return obt::TextChanged{field, texts[static_cast<std::size_t>(pick(0, texts.size() - 1))]};
  }

  std::mt19937 rng_;
  int x_ = 400, y_ = 400;
  bool held_ = false;  // a button is down
};

}  // namespace test_support
