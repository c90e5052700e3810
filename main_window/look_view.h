#pragma once
// How the design's colours, fonts and twips look on screen: a fixed light scheme, the design's
// faces mapped to free ones, 15 twips to the pixel.
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

#include "main_window/controls.h"
#include "main_window/twips.h"

namespace obt {

inline QRect pxRect(int left, int top, int width, int height) {
  return {px(left), px(top), px(width), px(height)};
}

QColor toQColor(Colour c);
// A shape's hatching: black lines over its fill, or no brush at all.
QBrush hatchBrush(Hatch h);
// A font of the design; with no face named, the default dialog font.
QFont toQFont(const FontSpec& f);
QFont defaultDialogFont();
inline QString qstr(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The classic Windows style with the standard light palette, and the default font.
void applyLook();

// Qt's own texts (a field's context menu, standard buttons) in French, whatever the system's
// locale, from Qt's installed translations. False when they are not installed: Qt's texts then
// stay in English.
bool translateQtTexts();

}  // namespace obt
