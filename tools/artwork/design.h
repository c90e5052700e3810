#pragma once
// What the generator takes from the program's design tables: which pictures there are, each
// picture's file, its place on its window and its pixel size. A picture is named by its control,
// as the design names it; which file a control shows is the design's alone. The drawings
// themselves (where the housing and the parts lie in them) are the generator's own, in geometry.h.
#include <QRect>
#include <QSize>
#include <optional>
#include <string_view>
#include <vector>

#include "check/form4.h"
#include "main_window/controls.h"
#include "main_window/twips.h"
#include "part_choice/chooser.h"

namespace obt::artwork {

// A control of Form1's drawing at its design place, in window pixels as the program places it,
// for the generator's geometry to be drawn on.
namespace placed {
constexpr int left(Ctl c) {
  return px(design(c).left);
}
constexpr int top(Ctl c) {
  return px(design(c).top);
}
constexpr int width(Ctl c) {
  return px(design(c).width);
}
constexpr int height(Ctl c) {
  return px(design(c).height);
}
constexpr int right(Ctl c) {  // its last column
  return left(c) + width(c) - 1;
}
}  // namespace placed

// A picture control of Form1's drawing at its design place, in window pixels: its rectangle is
// its picture's, one pixel to 15 twips.
struct Form1Picture {
  std::string_view control;
  std::string_view file;
  int leftTwips;
  int topTwips;
  int width;   // pixels
  int height;  // pixels
  int left() const { return px(leftTwips); }
  int top() const { return px(topTwips); }
  QRect rect() const { return {left(), top(), width, height}; }
};

// Image1 .. Image39; by name, a name that is not one of them ends the generator.
Form1Picture form1Picture(Ctl control);
Form1Picture form1Picture(std::string_view control);

// Where a picture control of Form1's drawing lies on the window, in pixels: at its design place,
// or moved to leftTwips.
QRect placeOf(Ctl control, std::optional<int> leftTwips = std::nullopt);

// Where the flat gasket moves Image34 on the two shouldered shafts (twips), as the program
// places it.
int image34LeftOnImage7();
int image34LeftOnImage8();

// Shape1, the drawing area, in window pixels.
QRect drawingArea();

// A file the program shows, with its pixel size.
struct AssetFile {
  std::string_view file;
  QSize size;  // an icon's largest image
  bool icon() const { return file.ends_with(".ico"); }
};

// The picture a control shows: a picture control of Form1's drawing, one of Form1's picture
// boxes (Picture1 .. Picture5), a picture of the analysis window, a chooser's picture above its
// button. A control the design lacks ends the generator.
struct PictureBox {
  std::string_view name;
};
AssetFile pictureOf(Ctl image);
AssetFile pictureOf(PictureBox box);
AssetFile pictureOf(Form4Role role);
AssetFile pictureOf(ChooserKind kind, Command button);

// Every file the program shows, once: Form1's pictures, its picture boxes' and its icon, the
// analysis window's pictures and icon, the choosers' pictures. The generator ends on a design
// that shows one file at two sizes.
std::vector<AssetFile> assetFiles();

}  // namespace obt::artwork
