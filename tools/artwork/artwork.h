#pragma once
// Every picture and icon of the program, drawn, encoded and written out.
#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/artwork/design.h"
#include "tools/artwork/geometry.h"

namespace obt::artwork {

struct Asset {
  std::string file;  // the design's file, or its "@2x" file for screens of twice the density
  QImage image;      // the picture (greyscale where it is drawn so), or an icon's larger image
  QImage smallIcon;  // an icon's image of half that size
  bool icon() const { return !smallIcon.isNull(); }
};

// Draws every asset of assetFiles(), in that order, each at its pixel size and then at twice it.
std::vector<Asset> renderAll();

// The files of every asset, in the order renderAll() draws them.
std::vector<std::string> assetFileNames();

// The file's bytes: JPEG at kJpegQuality (greyscale for a greyscale picture), or a 16-colour
// icon.
QByteArray encode(const Asset& asset);

// The program's icon for the desktop's icon theme (launcherIcon()), at every size a theme
// commonly asks for, and scalable.
struct ThemeIcon {
  QString path;  // relative to the assets directory, in the hicolor theme's layout
  QImage image;
};
inline constexpr std::array kThemeIconSizes{16, 22, 24, 32, 48, 64, 128, 256};
std::vector<ThemeIcon> themeIcons();
// The scalable one's path, and its bytes (launcherIconSvg()).
QString scalableThemeIconPath();

// Writes every asset, the theme icons (the scalable one too) and the resource list assets.qrc into
// dir. Returns an error message, or an empty string when all went well.
QString writeAll(const QString& dir);

// The resource list that names every asset under the prefix /assets.
QByteArray resourceList();

// One picture control laid on Form1's drawing, at its design place or moved to leftTwips.
struct Layer {
  Ctl control;
  std::optional<int> leftTwips = std::nullopt;
};

// Form1's drawing area at 1 pixel to the pixel, white, with the layers laid on it back to
// front, their pictures read back from the files in dir as the program shows them.
QImage composite(const QString& dir, std::span<const Layer> layers);

}  // namespace obt::artwork
