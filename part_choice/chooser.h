#pragma once
// The two variant chooser windows: Form2 "Bouchon" (plugs) and Form3 "Arbre" (shafts).
#include <span>
#include <string_view>

#include "main_window/controls.h"

namespace obt {

class Form1;

enum class ChooserKind { Plug, Shaft };

// One variant: its button (from top to bottom), the picture above it and the part drawing it shows.
struct ChooserRow {
  std::string_view buttonName;  // Command1 ...
  std::string_view caption;
  int buttonLeft, buttonTop, buttonWidth, buttonHeight;
  std::string_view pictureName;  // Image4 ...
  std::string_view picture;      // asset file
  int pictureLeft, pictureTop, pictureWidth, pictureHeight;
  Ctl partDrawing;
};

struct ChooserDesign {
  std::string_view name;         // Form2, Form3
  std::string_view caption;      // "Bouchon", "Arbre"
  int left, top, width, height;  // client area on the screen and its size, in twips
  std::span<const ChooserRow> rows;
};

const ChooserDesign& chooserDesign(ChooserKind kind);

class Chooser {
 public:
  Chooser(Form1& form1, ChooserKind kind) : form1_(form1), kind_(kind) {}
  ChooserKind kind() const { return kind_; }
  const ChooserDesign& design() const { return chooserDesign(kind_); }

  // Click of the chooser's button number n (Form2.Command1_Click ... Form3.Command3_Click).
  void Command_Click(int n);
  // A public operation of both choosers that nothing calls.
  void initjoint() {}

  bool shown = false;

 private:
  Form1& form1_;
  ChooserKind kind_;
};

}  // namespace obt
