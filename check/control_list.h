#pragma once
// A short list of drawing controls written inline in a rule table, and the one visibility test
// the rules make on such a list.
#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>

#include "main_window/controls.h"
#include "main_window/form1.h"

namespace obt {

class ControlList {
 public:
  static constexpr std::size_t kCapacity = 8;

  constexpr ControlList() = default;
  // More than kCapacity controls does not compile in a constexpr table.
  constexpr ControlList(std::initializer_list<Ctl> controls) {
    for (Ctl c : controls) items_[size_++] = c;
  }
  constexpr const Ctl* begin() const { return items_.data(); }
  constexpr const Ctl* end() const { return items_.data() + size_; }

 private:
  std::array<Ctl, kCapacity> items_{};
  std::size_t size_ = 0;
};

inline bool anyShown(const Form1& form1, const ControlList& controls) {
  return std::ranges::any_of(controls, [&](Ctl c) { return form1.visible(c); });
}

}  // namespace obt
