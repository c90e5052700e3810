#pragma once
// The look the design gives the windows, as the tests expect to see it on screen: twips to pixels,
// the pictures by their asset files, the faces that stand in for the design's fonts, and the
// standard system colours.
#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>
#include <ostream>
#include <string>
#include <string_view>

namespace designed {

// 15 twips to the pixel, to the nearest pixel.
constexpr int pixels(int twips) {
  return (twips + 7) / 15;
}
inline QRect pixelRect(int left, int top, int width, int height) {
  return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

// A picture of the program's assets, decoded from the committed file.
inline QImage asset(std::string_view file) {
  return QImage(QStringLiteral(OBTURANCE_ASSETS_DIR "/") +
                QString::fromUtf8(file.data(), qsizetype(file.size())))
      .convertToFormat(QImage::Format_RGB32);
}

inline QImage shot(QWidget* w, const QRect& r = {}) {
  return w->grab(r.isNull() ? w->rect() : r).toImage().convertToFormat(QImage::Format_RGB32);
}

// The design's faces are shown in free ones: "Comic Sans MS" in Comic Neue, "Felix Titling" in
// Quattrocento, the default dialog font in Liberation Sans. A size in points is shown at 96 dots
// per inch.
struct Face {
  const char* family;
  int pixelSize;
  bool bold = false, italic = false;
};
inline constexpr Face kComic8{"Comic Neue", 11};                   // 8.25 pt
inline constexpr Face kComic10{"Comic Neue", 13};                  // 9.75 pt
inline constexpr Face kComic11Bold{"Comic Neue", 15, true, true};  // 11.25 pt bold italic
inline constexpr Face kComic16Bold{"Comic Neue", 21, true, true};  // 15.75 pt bold italic
inline constexpr Face kFelix14{"Quattrocento", 19};                // 14.25 pt
inline constexpr Face kDialog{"Liberation Sans", 11};              // the default dialog font

inline QFont fontOf(const Face& f) {
  QFont font(QString::fromLatin1(f.family));
  font.setPixelSize(f.pixelSize);
  font.setBold(f.bold);
  font.setItalic(f.italic);
  return font;
}

inline void expectFace(const QFont& font, const Face& f, const std::string& what) {
  const QFontInfo info(font);
  EXPECT_EQ(info.family().toStdString(), f.family) << what;
  EXPECT_EQ(info.pixelSize(), f.pixelSize) << what;
  EXPECT_EQ(info.bold(), f.bold) << what;
  EXPECT_EQ(info.italic(), f.italic) << what;
}

// The standard values of the system colours the design names.
inline const QColor kButtonFace(240, 240, 240);
inline const QColor kWindowBackground(255, 255, 255);
inline const QColor kAppWorkspace(171, 171, 171);

// 0x00BBGGRR as a colour.
inline QColor colour(unsigned bgr) {
  return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

}  // namespace designed

// Failures name a colour by its components.
inline void PrintTo(const QColor& c, std::ostream* os) {
  *os << "(" << c.red() << ", " << c.green() << ", " << c.blue() << ")";
}
