#pragma once
// Drawing the assembly in section, in window pixels. A Section paints onto a picture that shows
// one rectangle of Form1's client area; whatever falls outside it is cut off. Every drawing and
// overlay of the main window is a Section with its own pieces added.
#include <QImage>
#include <QPainter>
#include <QRect>
#include <span>

#include "tools/artwork/geometry.h"

namespace obt::artwork {

QColor toQColor(Rgb c);

enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };
enum class BoreEnd { Inner, Outer };

class Section {
 public:
  // A picture of the window rectangle `area`, white.
  explicit Section(QRect area);

  // The housing; dy = housing::kRaised draws it one pixel higher.
  void housing(int dy = 0);

  // A solid cylinder seen from the side, outlined in black: rows top..bottom and columns
  // left..right are its outlines. An end left open is cut straight without an outline.
  struct Cylinder {
    int left;
    int right;
    int top;
    int bottom;
    std::span<const ShadeStop> shading;
    bool leftOutline = true;
    bool rightOutline = true;
  };
  void cylinder(const Cylinder& c);

  // An O-ring in a groove of a part (shaft or spigot) at columns x..x+11: the part is the
  // cylinder between rows partTop and partBottom; the picture's rows y..y+179 hold the groove.
  void partGroove(int x, int y, int partTop, int partBottom, std::span<const ShadeStop> shading,
                  int dy);
  // An O-ring in a groove of the housing's bore at columns x..x+11.
  void boreGroove(int x);
  // An O-ring pressed into the chamfered corner `corner` of the window rectangle `r`.
  void cornerORing(QRect r, Corner corner);
  // A lip seal at one end of the bore, top and bottom.
  void lipSeal(BoreEnd end);

  // Ends the painting and gives the picture.
  QImage finish();

 private:
  // A round O-ring section filling the window rectangle r, outlined in black.
  void oRingDot(QRectF r);
  void fillRow(int x0, int x1, int y, Rgb c);
  void hline(int x0, int x1, int y, Rgb c = kBlack);
  void vline(int x, int y0, int y1, Rgb c = kBlack);
  void lipSealQuarter(QImage& local, int width);

  QRect area_;
  QImage image_;
  QPainter p_;
  int housingDy_ = 0;
};

// The single O-ring section picture of Image19 to Image30.
QImage oRingSectionPicture();

}  // namespace obt::artwork
