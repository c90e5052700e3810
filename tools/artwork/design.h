#pragma once
// What the generator takes from the program's design tables: which pictures there are, each
// picture's file, its place on its window and its pixel size. The drawings themselves (where the
// housing and the parts lie in them) are the generator's own, in geometry.h.
#include <QRect>
#include <QSize>
#include <string_view>
#include <vector>

#include "main_window/twips.h"

namespace obt::artwork {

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

// Image1 .. Image39 by name; a name that is not one of them ends the generator.
Form1Picture form1Picture(std::string_view control);

// Where the flat gasket moves Image34 on the two shouldered shafts: against the left edge of
// Image33 on Image7, against the right edge of Image35 on Image8 (twips).
int image34LeftOnImage7();
int image34LeftOnImage8();

// Shape1, the drawing area, in window pixels.
QRect drawingArea();

// Every file the program shows, once, with its pixel size: Form1's pictures, its picture boxes
// and its icon, the analysis window's pictures and icon, the choosers' pictures.
struct AssetFile {
  std::string_view file;
  QSize size;  // an icon's largest image
  bool icon() const { return file.ends_with(".ico"); }
};
std::vector<AssetFile> assetFiles();

}  // namespace obt::artwork
