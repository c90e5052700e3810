#pragma once
// The drawing recipes, one family per kind of picture: Form1's drawing in section, the pictures in
// perspective, the icons.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QLineF>
#include <QRectF>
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

// The window icons at `size` pixels (32 or 16), in the 16 standard colours; Form4's is transparent
// around its bubble.
QImage form1Icon(int size, int scale = 1);
QImage form4Icon(int size, int scale = 1);
// The program's icon for the desktop's launchers, at `size` pixels: the window icon's rulers,
// ended inside the square, each with a drop shadow, on a transparent ground. Below
// kSmoothLauncherIconSize it is fitted to whole pixels in the window icon's colours, as the window
// icon is; from there up it is drawn from launcherIconShapes() at its own resolution.
inline constexpr int kSmoothLauncherIconSize = 48;
QImage launcherIcon(int size);

// The launcher icon as shapes on a square of 32 units, back to front: what its larger images and
// its scalable one are drawn from.
struct IconShape {
  enum class Kind {
    Fill,        // rect in colour
    Outline,     // rect's outline, a line `width` wide centred on it, mitred corners
    Tick,        // line, `width` wide, round ends
    FadeX,       // rect in colour fading out along x from `from`, gone `reach` further on
    FadeY,       // the same along y
    FadeCorner,  // rect in colour fading out around `from`, gone `reach` away
  };
  Kind kind = Kind::Fill;
  QRectF rect{};
  QColor colour{};
  QLineF line{};
  double width = 0;
  QPointF from{};
  double reach = 0;
};
std::vector<IconShape> launcherIconShapes();
// The scalable launcher icon: SVG, the shapes in the same units.
QByteArray launcherIconSvg();

// An icon file of 16-colour images (4 bits a pixel, AND mask from the alpha channel).
QByteArray encodeIcon(std::span<const QImage> images);

}  // namespace obt::artwork
