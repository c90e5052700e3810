#pragma once
// The drawing recipes, one family per file: Form1's drawing in section, the pictures in
// perspective, the icons.
#include <QByteArray>
#include <QImage>
#include <span>
#include <string_view>

namespace obt::artwork {

// Every picture is drawn at a scale: 1 for the design's pixel size, 2 for screens of twice the
// density (the same geometry at twice the resolution).

// A picture of Form1's drawing (Image1 to Image39), by file name; a null image if none.
QImage sectionPicture(std::string_view file, int scale = 1);

// A picture in perspective (frames, analysis window, choosers), by file name, at the size its
// control shows; null if none.
QImage perspectivePicture(std::string_view file, QSize size, int scale = 1);

// The window icons at `size` pixels (32 or 16 for the windows, any size for the desktop's theme),
// in the 16 standard colours; Form4's is transparent around its bubble.
QImage form1Icon(int size, int scale = 1);
QImage form4Icon(int size, int scale = 1);
// The main window's icon drawn smooth in true colour at `size` pixels, from the same geometry, for
// the desktop's larger icons.
QImage form1IconSmooth(int size);

// An icon file of 16-colour images (4 bits a pixel, AND mask from the alpha channel).
QByteArray encodeIcon(std::span<const QImage> images);

}  // namespace obt::artwork
