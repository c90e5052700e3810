#pragma once
// Drawing the assembly in section, in window pixels. A Section paints onto a picture that shows
// one rectangle of Form1's client area; whatever falls outside it is cut off. Every drawing and
// overlay of the main window is a Section with its own pieces added.
//
// A Section drawn at scale 2 is the same picture for screens of twice the density: the same
// geometry, every window pixel two picture pixels across. Outlines are two pixels wide, curves and
// shadings are drawn at the finer resolution.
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
  // A picture of the window rectangle `area`, white, `scale` picture pixels to a window pixel.
  explicit Section(QRect area, int scale = 1);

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
  // Rows y0..y1 between columns x0 and x1 in the shading of the cylinder whose outlines are rows
  // top and bottom, each picture row in its own colour.
  void shadeRows(int x0, int x1, int y0, int y1, std::span<const ShadeStop> stops, int top,
                 int bottom);
  void hline(int x0, int x1, int y, Rgb c = kBlack);
  void vline(int x, int y0, int y1, Rgb c = kBlack);
  void lipSealQuarter(QImage& local, int width);

  QRect area_;
  int scale_;
  QImage image_;
  QPainter p_;
  int housingDy_ = 0;
};

// The one picture of every O-ring section, at its controls' size (design pixels).
QImage oRingSectionPicture(QSize size, int scale = 1);

// The shading of a picture row at `scale` picture pixels to a window pixel: row y of the picture
// lies at window row (y + 0.5) / scale - 0.5, whose colour on the cylinder with outlines top and
// bottom this is. At scale 1 it is shadeRow's.
Rgb shadeAt(std::span<const ShadeStop> stops, int pictureRow, int scale, int top, int bottom);

}  // namespace obt::artwork
