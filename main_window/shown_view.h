#pragma once
// What a window last showed of one value of its model. Every window brings itself in line with
// its model through these after each event, so that it touches a widget, or repaints a place,
// only where the value it shows has changed: a setter call, an update() of the old and new
// rectangles, a window shown or raised.

#include <utility>

namespace obt {

template <class T>
class Shown {
 public:
  Shown() = default;
  explicit Shown(T value) : value_(std::move(value)) {}

  const T& operator*() const { return value_; }
  const T* operator->() const { return &value_; }

  // Brings it to `now`: when the two differ, runs change(was, now), then keeps `now`. Now may be
  // a lighter view of a T (compared with and assigned to a T). True if it changed.
  template <class Now, class Change>
  bool follow(const Now& now, Change&& change) {
    if (value_ == now) return false;
    std::forward<Change>(change)(std::as_const(value_), now);
    value_ = now;
    return true;
  }

  // Notes a value the widget shows already, changed by the user in the widget itself.
  void assume(T now) { value_ = std::move(now); }

 private:
  T value_{};
};

}  // namespace obt
