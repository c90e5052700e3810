#pragma once
// Which drawing control hears the pointer. A button pressed over the drawing goes to the frontmost
// visible picture or label under the pointer, which then holds the pointer while a button is held:
// it hears every movement, over it or not. A release over the control that took the press is a
// click on it. Positions come in window twips and go out in twips relative to the control.
#include <optional>

#include "main_window/form1.h"

namespace obt {

struct PointerEvent {
  Ctl control;
  float x, y;  // twips relative to the control
};

class PointerRouting {
 public:
  // A button goes down.
  std::optional<PointerEvent> press(const Form1& f, float x, float y);
  // The pointer moves, with a button held or not. A movement with none held ends a hold whose
  // release never came (a message box opened by the press took it).
  std::optional<PointerEvent> move(const Form1& f, float x, float y, bool buttonHeld);
  // A button goes up; while another is still held the press goes on. The control clicked, if any.
  std::optional<Ctl> release(const Form1& f, float x, float y, bool buttonStillHeld);

 private:
  std::optional<Ctl> held_;
};

}  // namespace obt
