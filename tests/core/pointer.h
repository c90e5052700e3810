#pragma once
// Pointer input routed the way the drawing canvas routes it: a point in window twips goes to the
// frontmost visible picture or label there, in twips relative to it; the control that took a
// press keeps the pointer until the release, and a release over that same control is a click.
#include <optional>

#include "main_window/form1.h"

class Pointer {
 public:
  explicit Pointer(obt::Form1& f) : f_(f) {}

  void move(float x, float y) {
    const std::optional<obt::Ctl> target = held_ ? held_ : f_.pointerAt(x, y);
    if (target) f_.mouseMove(*target, held_ ? 1 : 0, 0, x - left(*target), y - top(*target));
  }
  void press(float x, float y, int button = 1, int shift = 0) {
    held_ = f_.pointerAt(x, y);
    if (held_) f_.mouseDown(*held_, button, shift, x - left(*held_), y - top(*held_));
  }
  void release(float x, float y) {
    if (!held_) return;
    const obt::Ctl c = *held_;
    held_.reset();
    if (f_.pointerAt(x, y) == c) f_.click(c);
  }
  // Moves there, then presses and releases without moving.
  void clickAt(float x, float y) {
    move(x, y);
    press(x, y);
    release(x, y);
  }
  bool holding() const { return held_.has_value(); }

 private:
  float left(obt::Ctl c) const { return static_cast<float>(f_.ctl(c).left); }
  float top(obt::Ctl c) const { return static_cast<float>(f_.ctl(c).top); }

  obt::Form1& f_;
  std::optional<obt::Ctl> held_;
};
