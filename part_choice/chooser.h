#pragma once
// The two variant chooser windows: Form2 "Bouchon" (plugs) and Form3 "Arbre" (shafts).
#include <optional>
#include <span>
#include <string_view>

#include "main_window/controls.h"
#include "main_window/user_event.h"

namespace obt {

class Form1;

enum class ChooserKind { Plug, Shaft };

// One variant: its button (from top to bottom), the picture above it and the part drawing it shows.
struct ChooserRow {
  Command button;
  std::string_view caption;
  int buttonLeft, buttonTop, buttonWidth, buttonHeight;
  std::string_view pictureName;  // Image4 ...
  std::string_view picture;      // asset file
  int pictureLeft, pictureTop, pictureWidth, pictureHeight;
  Ctl partDrawing;
};

struct ChooserDesign {
  Form form;                     // Form2, Form3
  std::string_view caption;      // "Bouchon", "Arbre"
  int left, top, width, height;  // client area on the screen and its size, in twips
  std::span<const ChooserRow> rows;
};

const ChooserDesign& chooserDesign(ChooserKind kind);
// The chooser that is that window, if it is one.
std::optional<ChooserKind> chooserKind(Form form);

// A chooser holds no state of its own but whether it is shown.
struct Chooser {
  explicit Chooser(ChooserKind k) : kind(k) {}
  const ChooserDesign& design() const { return chooserDesign(kind); }
  ChooserKind kind;
  bool shown = false;
};

// What a chooser's button does after the reset: its part drawing becomes the only one shown, and
// the fields this part's check reads are enabled again. Nothing for a button the chooser lacks.
void showVariant(Form1& form1, ChooserKind kind, Command button);

}  // namespace obt
