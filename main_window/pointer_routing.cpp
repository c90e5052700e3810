/*
 * Turns pointer presses, moves and releases in window twips into events for one drawing control. A
 * press remembers the control hit, which then gets every move until release.
 */
#include "main_window/pointer_routing.h"

namespace obt {
namespace {

PointerEvent relativeTo(const Form1& f, Ctl c, float x, float y) {
  const ControlState& s = f.ctl(c);
  // A control at left 600, top 2880 hit at (700, 3000) hears (100, 120).
  return {c, x - static_cast<float>(s.left), y - static_cast<float>(s.top)};
}

}  // namespace

std::optional<PointerEvent> PointerRouting::press(const Form1& f, float x, float y) {
  held_ = f.pointerAt(x, y);
  if (!held_) return std::nullopt;
  return relativeTo(f, *held_, x, y);
}

std::optional<PointerEvent> PointerRouting::move(const Form1& f, float x, float y,
                                                 bool buttonHeld) {
  if (!buttonHeld) held_.reset();
  const std::optional<Ctl> target = held_ ? held_ : f.pointerAt(x, y);
  if (!target) return std::nullopt;
  return relativeTo(f, *target, x, y);
}

std::optional<Ctl> PointerRouting::release(const Form1& f, float x, float y, bool buttonStillHeld) {
  if (!held_ || buttonStillHeld) return std::nullopt;
  const Ctl c = *held_;
  held_.reset();
  // A release away from the pressed control ends the hold but clicks nothing.
  if (f.pointerAt(x, y) != c) return std::nullopt;
  return c;
}

}  // namespace obt
