#pragma once
// The drawing recipes, one family per kind of picture: Form1's drawing in section, the pictures in
// perspective, the icons.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "tools/artwork/design.h"

namespace obt::artwork {

// Every picture is drawn at a scale: 1 for the design's pixel size, 2 for screens of twice the
// density (the same geometry at twice the resolution).

// How the picture of one control is drawn, at `size` design pixels (its control's) and a scale.
// The recipe is keyed by its control: the file it draws is the one the design gives that control,
// and where several controls show one file, one of them keys its recipe.
struct Recipe {
  AssetFile picture;
  std::function<QImage(QSize size, int scale)> draw;
};

// Form1's drawing (Image1 to Image39).
std::vector<Recipe> sectionRecipes();
// The pictures in perspective: Form1's picture boxes, the analysis window's, the choosers'.
std::vector<Recipe> perspectiveRecipes();

// What keeps the recipes from drawing the files, each once: a file two recipes draw, or a picture
// none draws (icons are drawn apart). Empty when there is nothing.
QString recipeProblem(std::span<const Recipe> recipes, std::span<const AssetFile> files);

// A picture of assetFiles() at a scale, by its recipe. A design whose recipes do not draw its
// pictures, each once, ends the generator.
QImage picture(const AssetFile& file, int scale = 1);

// The same by file name: a picture of Form1's drawing at its control's size, or one in
// perspective at the size its control shows.
QImage sectionPicture(std::string_view file, int scale = 1);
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
