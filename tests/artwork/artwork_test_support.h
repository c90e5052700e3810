#pragma once
// Helpers of the artwork tests: the committed assets, colour comparison with the tolerance that
// JPEG needs, and Form1's drawing put together from its pictures.
#include <QImage>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "tools/artwork/design.h"
#include "tools/artwork/geometry.h"

namespace obt::artwork::test {

QString assetPath(std::string_view file);
QImage loadAsset(std::string_view file);  // null if it does not decode

// Largest difference of one channel.
int distance(QRgb c, Rgb expected);
std::string describe(QRgb c);

// Colour families of the drawing, as a person names them.
bool isBlack(QRgb c);  // outlines (and the darkest groove shadow)
bool isMagenta(QRgb c);
bool isBlue(QRgb c);

// One picture control on Form1's client area; leftTwips < 0 keeps its design place.
struct Placed {
  std::string_view control;
  int leftTwips = -1;
};
QRect windowRect(const Placed& p);

// Form1's client area, white, with the pictures laid on it back to front, as the view does it:
// each at its place in twips divided by 15, to the nearest pixel.
QImage window(const std::vector<Placed>& layers);

}  // namespace obt::artwork::test
