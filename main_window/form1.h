#pragma once
// The main window Form1 as a plain model: what each control of its drawing shows, its five
// fields, the hint line and the variables of the drawing state. Handlers change it through the
// operations below; views only read it.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "main_window/controls.h"
#include "main_window/drawing_state.h"
#include "main_window/user_event.h"

namespace obt {

// What may change of a drawing control at run time.
struct ControlState {
  bool visible;
  int left, top, width, height;
  Colour backColour;
  bool operator==(const ControlState&) const = default;
};

struct Field {
  std::string text;
  bool enabled = true;
  bool operator==(const Field&) const = default;
};

class Form1 {
 public:
  // The design state.
  Form1();

  // --- The drawing's controls ---
  const ControlState& ctl(Ctl c) const { return controls_[static_cast<std::size_t>(index(c))]; }
  bool visible(Ctl c) const { return ctl(c).visible; }
  void show(Ctl c) { at(c).visible = true; }
  void hide(Ctl c) { at(c).visible = false; }
  void setLeft(Ctl c, int left) { at(c).left = left; }
  void setTop(Ctl c, int top) { at(c).top = top; }
  void setHeight(Ctl c, int height) { at(c).height = height; }
  void setFillColour(Ctl c, Colour colour) { at(c).backColour = colour; }

  // The frontmost visible picture or label whose rectangle holds the point (window twips).
  // Shapes and lines never take pointer events, hidden controls let them through.
  std::optional<Ctl> pointerAt(float x, float y) const;

  // --- The hint line Label6 ---
  const std::string& hint() const { return hint_; }
  void setHint(std::string_view text) { hint_ = text; }

  // --- The fields Text1 .. Text5 ---
  const Field& field(TextField t) const { return fields_[static_cast<std::size_t>(t)]; }
  void setText(TextField t, std::string text) { at(t).text = std::move(text); }
  void setEnabled(TextField t, bool enabled) { at(t).enabled = enabled; }

  // --- The variables of the drawing state ---
  const DrawingState& vars() const { return vars_; }
  DrawingState& vars() { return vars_; }

  // What the reset "Tout effacer" does to this window: every seal, part drawing and mark hidden,
  // every installed flag cleared, the speed fields back to "0" and disabled with the bore's. The
  // seal kind chosen and the hint stay.
  void clearDrawing();

  // The main window was asked to close: the program ends.
  void Form_QueryUnload() { ended_ = true; }
  bool ended() const { return ended_; }

 private:
  ControlState& at(Ctl c) { return controls_[static_cast<std::size_t>(index(c))]; }
  Field& at(TextField t) { return fields_[static_cast<std::size_t>(t)]; }

  std::array<ControlState, kControlCount> controls_;
  std::string hint_{kHintDesignText};
  std::array<Field, 5> fields_;
  DrawingState vars_;
  bool ended_ = false;
};

}  // namespace obt
