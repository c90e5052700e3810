#pragma once
// The program's pictures and window icons, from its resources, for every window. The resources
// hold each asset file's decoded pixels (stored_pictures_qt.h), so that no image file is decoded
// and no image plugin loaded to show them. On a screen whose device pixel ratio is above 1 a
// picture comes from its "@2x" file, drawn at twice the design's pixel size, and lies at the
// design's logical size; at ratio 1 only the design's own files are read.
#include <QIcon>
#include <QPixmap>
#include <string_view>

namespace obt {

// The picture of an asset file for a screen of that device pixel ratio, decoded once.
QPixmap assetPicture(std::string_view file, qreal devicePixelRatio);

// A window icon: every image of the icon file, and of its "@2x" file above ratio 1; made once.
QIcon assetIcon(std::string_view file, qreal devicePixelRatio);

}  // namespace obt
