#pragma once
// The drawing recipes, one family per file: Form1's drawing in section, the pictures in
// perspective, the icons.
#include <QByteArray>
#include <QImage>
#include <span>
#include <string_view>

namespace obt::artwork {

// A picture of Form1's drawing (Image1 to Image39), by file name; a null image if none.
QImage sectionPicture(std::string_view file);

// A picture in perspective (frames, analysis window, choosers), by file name, at the size its
// control shows; null if none.
QImage perspectivePicture(std::string_view file, QSize size);

// The window icons at 32 or 16 pixels, in the 16 standard colours; Form4's is transparent
// around its bubble.
QImage form1Icon(int size);
QImage form4Icon(int size);

// An icon file of 16-colour images (4 bits a pixel, AND mask from the alpha channel).
QByteArray encodeIcon(std::span<const QImage> images);

}  // namespace obt::artwork
