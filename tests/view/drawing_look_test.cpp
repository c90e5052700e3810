// The drawing as it appears on screen: each picture at its design place with its picture, the
// shapes, the leak arrow and the labels in their colours and fonts, and the stacking order the
// other parts of the program rely on.
#include <QPainter>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/designed_layout.h"
#include "designed_look.h"
#include "view_fixture.h"

using obt::Ctl;

namespace {

// The asset each picture control shows.
const std::map<std::string_view, std::string_view> kPictures = {
    {"Image1", "housing_bare.jpg"},
    {"Image2", "smooth_plug_outside.jpg"},
    {"Image3", "smooth_plug_inside.jpg"},
    {"Image4", "shouldered_plug_outside.jpg"},
    {"Image5", "shouldered_plug_inside.jpg"},
    {"Image6", "shaft_piece.jpg"},
    {"Image7", "shouldered_shaft_outside.jpg"},
    {"Image8", "shouldered_shaft_inside.jpg"},
    {"Image9", "oring_shaft_groove.jpg"},
    {"Image10", "oring_shaft_groove.jpg"},
    {"Image11", "oring_spigot_groove.jpg"},
    {"Image12", "oring_bore_groove.jpg"},
    {"Image13", "oring_bore_groove.jpg"},
    {"Image14", "oring_corner_outer_bottom.jpg"},
    {"Image15", "oring_corner_outer_top.jpg"},
    {"Image16", "oring_corner_inner_bottom.jpg"},
    {"Image17", "oring_corner_inner_top.jpg"},
    {"Image18", "oring_spigot_groove.jpg"},
    {"Image19", "oring_section.jpg"},
    {"Image20", "oring_section.jpg"},
    {"Image21", "oring_section.jpg"},
    {"Image22", "oring_section.jpg"},
    {"Image23", "oring_section.jpg"},
    {"Image24", "oring_section.jpg"},
    {"Image25", "oring_section.jpg"},
    {"Image26", "oring_section.jpg"},
    {"Image27", "oring_section.jpg"},
    {"Image28", "oring_section.jpg"},
    {"Image29", "oring_section.jpg"},
    {"Image30", "oring_section.jpg"},
    {"Image31", "gasket_patch_plug_outside.jpg"},
    {"Image32", "gasket_patch_plug_inside.jpg"},
    {"Image33", "gasket_patch_shoulder_outside.jpg"},
    {"Image34", "gasket_patch_shaft_filler.jpg"},
    {"Image35", "gasket_patch_shoulder_inside.jpg"},
    {"Image36", "lip_seal_inner_top.jpg"},
    {"Image37", "lip_seal_inner_bottom.jpg"},
    {"Image38", "lip_seal_outer_top.jpg"},
    {"Image39", "lip_seal_outer_bottom.jpg"},
};

const QColor kBlack(0, 0, 0), kBlue(0, 0, 255), kPink(255, 128, 255), kSilver(192, 192, 192);

bool isRed(const QColor& c) {
  return c.red() > 170 && c.green() < 110 && c.blue() < 110;
}

// A control moved from its design place, in window twips.
struct Moved {
  const char* name;
  int left, top;
};

// Most states below are no user's: a control alone on the drawing, or moved where it does not
// overlap another. They are drawn by a main window of their own, on a model built here.
class DrawingLook : public ProgramFixture {
 protected:
  DrawingLook() {
    built.placeAtDesign();
    built.show();
  }
  static Ctl ctl(std::string_view name) { return *obt::controlByName(name); }
  static QRect designRect(std::string_view name) {
    const designed::Placed& d = designed::placed(name);
    return designed::pixelRect(d.left, d.top, d.width, d.height);
  }
  // Where a control stands now on the built drawing, in canvas pixels.
  QRect rectNow(std::string_view name) {
    const obt::ControlState& s = drawing.ctl(ctl(name));
    return designed::pixelRect(s.left, s.top, s.width, s.height);
  }

  // The built drawing with nothing on it but the drawing area, the housing drawing and the given
  // controls, every control at its design place but the moved ones.
  void only(const std::vector<std::string_view>& shown, const std::vector<Moved>& moved = {}) {
    for (const designed::Placed& d : designed::kDrawing) {
      const Ctl c = ctl(d.name);
      if (d.name == "Image1" || d.name == "Shape1") continue;
      drawing.hide(c);
      if (!d.name.starts_with("Line")) {
        drawing.setLeft(c, d.left);
        drawing.setTop(c, d.top);
      }
    }
    for (const Moved& m : moved) {
      drawing.setLeft(ctl(m.name), m.left);
      drawing.setTop(ctl(m.name), m.top);
    }
    for (std::string_view name : shown) drawing.show(ctl(name));
    built.render();
  }
  QImage canvasShot(const QRect& r = {}) { return designed::shot(built.canvas(), r); }

  obt::Form1 drawing;
  obt::Form1Window built{drawing, [](const obt::UserEvent&) {}};
};

// Each picture control stands at its design place and shows its picture there, pixel for pixel, at
// the picture's own size, which is the control's design size; every seal overlay and patch is drawn
// over all the part drawings and the shaft piece over them too.
TEST_F(DrawingLook, EachPictureAtItsDesignPlace) {
  const std::vector<std::string_view> parts = {"Image2", "Image3", "Image4",
                                               "Image5", "Image7", "Image8"};
  for (int n = 1; n <= 39; ++n) {
    const std::string name = "Image" + std::to_string(n);
    SCOPED_TRACE(name);
    std::vector<std::string_view> shown = {name};
    if (n == 6 || n >= 9) shown.insert(shown.end(), parts.begin(), parts.end());
    only(shown);
    const QRect r = designRect(name);
    const QImage picture = designed::asset(kPictures.at(name));
    ASSERT_EQ(picture.size(), r.size());
    EXPECT_TRUE(canvasShot(r) == picture);
  }
}

// The drawing area, the grooves at their parking places, the gasket's patches: colours, borders,
// hatching, and the rounded square drawn in the middle of its taller box.
TEST_F(DrawingLook, ShapesAtTheirDesignPlaces) {
  only({});
  QImage img = canvasShot();
  // Shape1: a 2-pixel black border with rounded corners, white inside.
  const QRect area = designRect("Shape1");
  for (int d : {0, 1}) {
    EXPECT_EQ(img.pixelColor(area.center().x(), area.top() + d), kBlack);
    EXPECT_EQ(img.pixelColor(area.left() + d, area.center().y()), kBlack);
    EXPECT_EQ(img.pixelColor(area.center().x(), area.bottom() - d), kBlack);
    EXPECT_EQ(img.pixelColor(area.right() - d, area.center().y()), kBlack);
  }
  EXPECT_EQ(img.pixelColor(area.left() + 2, area.center().y()), designed::kWindowBackground);
  EXPECT_EQ(img.pixelColor(area.center().x(), area.top() + 2), designed::kWindowBackground);
  EXPECT_NE(img.pixelColor(area.topLeft()), kBlack);  // a rounded corner
  EXPECT_NE(img.pixelColor(area.bottomRight()), kBlack);

  // Shape2 pink and Shape3 silver: a 375-twip square with downward-diagonal hatching, 120 twips
  // below the top of its 375 x 615 box.
  for (const auto& [name, fill] : {std::pair{"Shape2", kPink}, std::pair{"Shape3", kSilver}}) {
    SCOPED_TRACE(name);
    only({name});
    img = canvasShot();
    const QRect box = designRect(name);
    const QRect square(box.left(), box.top() + 8, 25, 25);
    int fills = 0, blacks = 0, downward = 0, upward = 0;
    for (int y = square.top() + 3; y <= square.bottom() - 3; ++y)
      for (int x = square.left() + 3; x <= square.right() - 3; ++x) {
        const QColor c = img.pixelColor(x, y);
        EXPECT_TRUE(c == fill || c == kBlack) << x << ", " << y;
        fills += c == fill;
        if (c != kBlack) continue;
        ++blacks;
        downward += img.pixelColor(x + 1, y + 1) == kBlack;
        upward += img.pixelColor(x + 1, y - 1) == kBlack;
      }
    EXPECT_GT(fills, 100);
    EXPECT_GT(blacks, 20);
    EXPECT_GT(downward, 2 * upward);
    // Above and below the square, the window's face.
    EXPECT_EQ(img.pixelColor(square.center().x(), square.top() - 2), designed::kButtonFace);
    EXPECT_EQ(img.pixelColor(square.center().x(), square.bottom() + 2), designed::kButtonFace);
    EXPECT_NE(img.pixelColor(square.center().x(), square.top() + 2), designed::kButtonFace);
    EXPECT_NE(img.pixelColor(square.center().x(), square.bottom() - 2), designed::kButtonFace);
  }

  // Shape6 and Shape7: plain blue inside a black border.
  for (const char* name : {"Shape6", "Shape7"}) {
    SCOPED_TRACE(name);
    only({name});
    img = canvasShot();
    const QRect r = designRect(name);
    for (int y = r.top() + 1; y < r.bottom(); y += 7)
      for (int x = r.left() + 1; x < r.right(); ++x) EXPECT_EQ(img.pixelColor(x, y), kBlue);
    EXPECT_EQ(img.pixelColor(r.left(), r.center().y()), kBlack);
    EXPECT_EQ(img.pixelColor(r.right(), r.center().y()), kBlack);
    EXPECT_NE(img.pixelColor(r.left() - 1, r.center().y()), kBlue);
    EXPECT_NE(img.pixelColor(r.right() + 1, r.center().y()), kBlue);
  }
}

// The flat gasket's strips, where the placement puts them: blue with black horizontal and vertical
// hatching, inside a black border.
TEST_F(DrawingLook, GasketStripsAreCrossHatched) {
  user.part(Ctl::Image3);
  user.preview(obt::SealPosition::FaceGasket, Ctl::Image3);
  ASSERT_TRUE(model().visible(Ctl::Shape4));
  const QImage img = grabCanvas();
  for (const QRect& twips : {QRect(6920, 4140, 135, 920), QRect(6920, 7765, 135, 920)}) {
    const QRect r = designed::pixelRect(twips.x(), twips.y(), twips.width(), twips.height());
    EXPECT_EQ(img.pixelColor(r.left(), r.center().y()), kBlack);
    EXPECT_EQ(img.pixelColor(r.right(), r.center().y()), kBlack);
    // Inside, clear of the patch Shape7 that lies over the strips' ends.
    const QRect inside(r.left() + 1, r.top() + 5, r.width() - 2, 40);
    bool fullRow = false, fullColumn = false;
    int blues = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
      bool row = true;
      for (int x = inside.left(); x <= inside.right(); ++x) {
        const QColor c = img.pixelColor(x, y);
        EXPECT_TRUE(c == kBlue || c == kBlack) << x << ", " << y;
        row &= c == kBlack;
        blues += c == kBlue;
      }
      fullRow |= row;
    }
    for (int x = inside.left(); x <= inside.right(); ++x) {
      bool column = true;
      for (int y = inside.top(); y <= inside.bottom(); ++y)
        column &= img.pixelColor(x, y) == kBlack;
      fullColumn |= column;
    }
    EXPECT_TRUE(fullRow);
    EXPECT_TRUE(fullColumn);
    EXPECT_GT(blues, 100);
  }
}

// The leak arrow: red strokes 2 pixels wide between the design's end points.
TEST_F(DrawingLook, LeakArrowStrokesBetweenTheirEndPoints) {
  only({"Line2", "Line3", "Line4", "Line5", "Line6"});
  const QImage img = canvasShot();
  const auto redNear = [&](QPointF twips) {
    const int x = qRound(twips.x() / 15), y = qRound(twips.y() / 15);
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (isRed(img.pixelColor(x + dx, y + dy))) return true;
    return false;
  };
  for (const char* name : {"Line2", "Line3", "Line4", "Line5", "Line6"}) {
    SCOPED_TRACE(name);
    const designed::Placed& d = designed::placed(name);
    const QPointF a(d.left, d.top), b(d.width, d.height);
    for (double t : {0.1, 0.5, 0.9}) EXPECT_TRUE(redNear(a + (b - a) * t)) << t;
  }
  // The shaft: two full red rows, nothing red above or below them, and no further than its ends.
  for (int x : {460, 524, 590}) {
    EXPECT_TRUE(isRed(img.pixelColor(x, 271)) && isRed(img.pixelColor(x, 272))) << x;
    EXPECT_FALSE(isRed(img.pixelColor(x, 269)) || isRed(img.pixelColor(x, 274))) << x;
  }
  EXPECT_FALSE(isRed(img.pixelColor(444, 272)));
  EXPECT_FALSE(isRed(img.pixelColor(604, 272)));
  // Off the heads' strokes: the head at the outer end points right, the other one left.
  for (const QPoint p : {QPoint(592, 256), QPoint(592, 288), QPoint(456, 256), QPoint(456, 288)})
    EXPECT_FALSE(isRed(img.pixelColor(p))) << p.x() << ", " << p.y();
}

// The hint line and the marks, each drawn as its design font and colours draw its text in its
// rectangle: the face, size, weight and slant, the text colour, the background (opaque or not) and
// the alignment all show in the pixels.
TEST_F(DrawingLook, LabelsInTheirFontsAndColours) {
  struct LabelCase {
    const char* name;
    const char* text;
    designed::Face face;
    QColor textColour;
    std::optional<QColor> background;
    int alignment;
  };
  const int left = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
  const LabelCase cases[] = {
      {"Label6", "Choisir un type de joint.", designed::kComic8, kBlack, designed::kButtonFace,
       Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap},
      {"Label7", "Fuites", designed::kComic11Bold, designed::colour(0x000000FF), std::nullopt,
       left},
      {"Label8", "Montage OK", designed::kComic16Bold, designed::colour(0x00008000), std::nullopt,
       left},
      {"Label9", "Montage non valide", designed::kComic16Bold, designed::colour(0x000000FF),
       designed::colour(0x00FFC0FF), left},
  };
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QRect r = designRect(c.name);
    const QRect around = r.adjusted(-8, -8, 8, 8);
    only({"Image7"});
    QImage expected = canvasShot(around).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
      QPainter p(&expected);
      p.translate(-around.topLeft());
      if (c.background) p.fillRect(r, *c.background);
      p.setPen(c.textColour);
      p.setFont(designed::fontOf(c.face));
      p.drawText(r, c.alignment, QString::fromUtf8(c.text));
    }
    only({"Image7", c.name});
    const QImage onScreen = canvasShot(around);
    EXPECT_TRUE(onScreen == expected.convertToFormat(QImage::Format_RGB32));
  }
}

// Of two controls shown one over the other, the pixels where each alone would show differ show the
// front one. Controls are moved where they do not overlap at their design places.
TEST_F(DrawingLook, StackingTheProgramReliesOn) {
  struct Relation {
    const char* front;
    const char* back;
    std::vector<Moved> moved;
  };
  const Relation relations[] = {
      // The marks lie in front of everything on the drawing.
      {"Label9", "Image6", {}},
      {"Label9", "Image9", {}},
      {"Label9", "Image12", {}},
      {"Label9", "Image31", {}},
      {"Label9", "Image33", {}},
      {"Label9", "Image34", {{"Image34", 8235, 5070}}},
      {"Label9", "Image35", {}},
      {"Label9", "Shape6", {}},
      {"Label9", "Shape7", {}},
      // The smooth shaft hides the middle of the housing-bore rings and of the grooves, and lies
      // behind the shaft-groove rings, the strips, the patches and the lip seals.
      {"Image6", "Image11", {}},
      {"Image6", "Image12", {}},
      {"Image6", "Image13", {}},
      {"Image6", "Image18", {}},
      {"Image6", "Shape2", {{"Shape2", 6000, 5200}}},
      {"Image6", "Shape3", {{"Shape3", 6500, 5200}}},
      {"Image9", "Image6", {}},
      {"Image10", "Image6", {}},
      {"Shape4", "Image6", {{"Shape4", 6000, 5500}}},
      {"Shape5", "Image6", {{"Shape5", 6200, 5500}}},
      {"Image31", "Image6", {}},
      {"Image32", "Image6", {}},
      {"Image33", "Image6", {}},
      {"Image34", "Image6", {{"Image34", 8235, 5070}}},
      {"Image35", "Image6", {}},
      {"Shape6", "Image6", {}},
      {"Shape7", "Image6", {}},
      // The collar-face O-rings are drawn over their grooves; Shape3 lies over Image27.
      {"Image27", "Shape2", {{"Shape2", 6660, 4360}}},
      {"Image28", "Shape2", {{"Shape2", 6660, 7840}}},
      {"Image29", "Shape2", {{"Shape2", 8400, 4360}}},
      {"Image30", "Shape2", {{"Shape2", 8400, 7840}}},
      {"Image28", "Shape3", {{"Shape3", 6660, 7840}}},
      {"Image29", "Shape3", {{"Shape3", 8400, 4360}}},
      {"Image30", "Shape3", {{"Shape3", 8400, 7840}}},
      {"Shape3", "Image27", {{"Shape3", 6660, 4360}}},
      // The strips lie over the O-rings, the grooves and the part drawings, under the patches, the
      // lip seals and the patches' shapes.
      {"Shape4", "Image9", {{"Shape4", 8120, 5500}}},
      {"Shape4", "Image12", {{"Shape4", 8100, 5500}}},
      {"Shape4", "Image19", {{"Shape4", 7200, 7700}}},
      {"Shape4", "Image27", {{"Shape4", 6860, 4400}}},
      {"Shape4", "Shape2", {{"Shape2", 6660, 4360}, {"Shape4", 6700, 4400}}},
      {"Shape4", "Shape3", {{"Shape3", 6660, 4360}, {"Shape4", 6700, 4400}}},
      {"Shape4", "Image7", {{"Shape4", 6600, 6000}}},
      {"Shape5", "Image13", {{"Shape5", 7100, 5500}}},
      {"Image31", "Shape4", {{"Shape4", 8000, 6000}}},
      {"Image32", "Shape4", {{"Shape4", 7200, 6000}}},
      {"Image33", "Shape4", {{"Shape4", 8800, 6000}}},
      {"Image34", "Shape4", {{"Image34", 8235, 5070}, {"Shape4", 8300, 6000}}},
      {"Image35", "Shape4", {{"Shape4", 6600, 6000}}},
      {"Image36", "Shape4", {{"Shape4", 7300, 4500}}},
      {"Image37", "Shape4", {{"Shape4", 7300, 7900}}},
      {"Image38", "Shape4", {{"Shape4", 7800, 4500}}},
      {"Image39", "Shape4", {{"Shape4", 7800, 7900}}},
      {"Image31", "Shape5", {{"Shape5", 8000, 6000}}},
      {"Shape6", "Shape4", {{"Shape4", 8350, 6000}}},
      {"Shape7", "Shape4", {{"Shape4", 6950, 6000}}},
      // The patches' shapes lie over the patch pictures and under the lip seals.
      {"Shape6", "Image31", {}},
      {"Shape6", "Image33", {{"Shape6", 8700, 5040}}},
      {"Shape6", "Image35", {{"Shape6", 6600, 5040}}},
      {"Shape7", "Image32", {}},
      {"Shape6", "Image34", {{"Image34", 8235, 5070}, {"Shape6", 8300, 5040}}},
      {"Image36", "Shape7", {{"Shape7", 7100, 4400}}},
      {"Image37", "Shape7", {{"Shape7", 7100, 7800}}},
      {"Image38", "Shape6", {{"Shape6", 7700, 4400}}},
      {"Image39", "Shape6", {{"Shape6", 7700, 7800}}},
  };
  for (const Relation& rel : relations) {
    SCOPED_TRACE(std::string(rel.front) + " over " + std::string(rel.back));
    only({}, rel.moved);
    const QRect overlap = rectNow(rel.front).intersected(rectNow(rel.back));
    ASSERT_FALSE(overlap.isEmpty());
    const QImage none = canvasShot(overlap);
    only({rel.front}, rel.moved);
    const QImage front = canvasShot(overlap);
    only({rel.back}, rel.moved);
    const QImage back = canvasShot(overlap);
    only({rel.front, rel.back}, rel.moved);
    const QImage both = canvasShot(overlap);
    int telling = 0, asFront = 0;
    for (int y = 0; y < overlap.height(); ++y)
      for (int x = 0; x < overlap.width(); ++x) {
        const QRgb f = front.pixel(x, y), b = back.pixel(x, y), e = none.pixel(x, y);
        if (f == e || b == e || f == b) continue;
        ++telling;
        asFront += both.pixel(x, y) == f;
      }
    ASSERT_GT(telling, 0);
    EXPECT_GE(asFront * 10, telling * 9) << asFront << " of " << telling;
  }
}

}  // namespace
