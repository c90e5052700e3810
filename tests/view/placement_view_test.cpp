// What the user sees while placing seals: the pointer over the canvas previews, a click on a shown
// picture installs it, and the strips and grooves stand where the model puts them.
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "main_window/pictures_view.h"
#include "view_fixture.h"

using obt::Ctl;
using obt::px;

namespace {

class PlacementView : public ProgramFixture {
 protected:
  // The canvas pixel of a point given in twips relative to a drawing.
  QPoint on(Ctl drawing, int x, int y) {
    // The drawings' top-left corners on the window.
    const QPoint corner = drawing == Ctl::Image6                             ? QPoint(5520, 5080)
                          : drawing == Ctl::Image7 || drawing == Ctl::Image8 ? QPoint(3720, 2790)
                                                                             : QPoint(3720, 2760);
    return {px(corner.x() + x), px(corner.y() + y)};
  }
  // Puts a part drawing on the window with its part-type button and its chooser's button.
  void showPart(Ctl drawing) { user.part(drawing); }
  void hover(QPoint p) { QTest::mouseMove(window().canvas(), p); }

  // Whether the picture of a control lies on the grabbed canvas pixel for pixel, over its whole
  // rectangle or over a part of it (canvas pixels). Without the artwork built into this run there
  // is nothing to compare; the model was probed already.
  void expectPicture(const QImage& grab, Ctl c, bool drawn, QRect part = {}) {
    const QPixmap pic = obt::assetPicture(obt::design(c).picture, 1);
    ASSERT_FALSE(pic.isNull()) << "no picture " << obt::design(c).picture;
    const obt::ControlState& s = model().ctl(c);
    const QPoint origin(px(s.left), px(s.top));
    if (part.isNull()) part = QRect(origin, pic.size());
    const QImage mine = pic.toImage().convertToFormat(grab.format()).copy(part.translated(-origin));
    EXPECT_EQ(grab.copy(part) == mine, drawn) << obt::design(c).name;
  }

  // Every pixel of a rectangle (window twips, shrunk by `inset` pixels) has one of the colours.
  bool onlyColours(const QImage& grab, QRect twips, std::initializer_list<QColor> colours,
                   int inset = 2) {
    const QRect r = obt::pxRect(twips.x(), twips.y(), twips.width(), twips.height())
                        .adjusted(inset, inset, -inset, -inset);
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (std::find(colours.begin(), colours.end(), grab.pixelColor(x, y)) == colours.end())
          return false;
    return true;
  }
};

const QColor kBlue(0, 0, 255), kBlack(0, 0, 0), kPink(255, 128, 255), kSilver(192, 192, 192);

TEST_F(PlacementView, HoveringTheBareHousingPreviewsTheBoreGrooveORings) {
  QTest::mouseClick(window().button(obt::Command::Command3), Qt::LeftButton);  // Torique
  hover(on(Ctl::Image1, 3400, 3000));
  EXPECT_TRUE(model().visible(Ctl::Image13));
  EXPECT_FALSE(model().visible(Ctl::Image12));
  QImage grab = grabCanvas();
  expectPicture(grab, Ctl::Image13, true);

  hover(on(Ctl::Image1, 4300, 3000));
  EXPECT_FALSE(model().visible(Ctl::Image13));
  EXPECT_TRUE(model().visible(Ctl::Image12));
  grab = grabCanvas();
  expectPicture(grab, Ctl::Image12, true);
  expectPicture(grab, Ctl::Image13, false);
}

// On a plug the press writes 0: the release lands on the picture the press showed, which is not
// a click on it; the pointer resting on the picture keeps it; a click on it installs it.
TEST_F(PlacementView, APressPreviewsAndAClickOnTheShownPictureInstalls) {
  showPart(Ctl::Image2);
  QTest::mouseClick(window().button(obt::Command::Command3), Qt::LeftButton);
  const QPoint onEdgeRow = on(Ctl::Image2, 3375, 2145);
  QTest::mouseClick(window().canvas(), Qt::LeftButton, {}, onEdgeRow);
  EXPECT_TRUE(model().visible(Ctl::Image13));
  EXPECT_EQ(model().vars().boreGrooveInnerInstalled, 0);
  ASSERT_EQ(model().pointerAt(onEdgeRow.x() * 15.f, onEdgeRow.y() * 15.f), Ctl::Image13);
  hover(onEdgeRow + QPoint(2, 40));  // over the picture: the drawing hears nothing
  EXPECT_TRUE(model().visible(Ctl::Image13));

  QTest::mouseClick(window().canvas(), Qt::LeftButton, {}, onEdgeRow + QPoint(2, 40));
  EXPECT_EQ(model().vars().boreGrooveInnerInstalled, 1);
  hover(on(Ctl::Image2, 100, 100));
  EXPECT_TRUE(model().visible(Ctl::Image13));
  expectPicture(grabCanvas(), Ctl::Image13, true);
}

// A press whose release never reaches the canvas (a message box took it) holds the pointer no
// longer than the button: the next movement without a button goes to what lies under the pointer.
TEST_F(PlacementView, APressHoldsThePointerOnlyWhileTheButtonIsHeld) {
  showPart(Ctl::Image3);
  QTest::mouseClick(window().button(obt::Command::Command3), Qt::LeftButton);
  QTest::mousePress(window().canvas(), Qt::LeftButton, {}, on(Ctl::Image3, 3480, 2190));
  ASSERT_TRUE(model().visible(Ctl::Image13));
  const QPoint overThePicture = on(Ctl::Image3, 3480, 2790);
  QMouseEvent moved(QEvent::MouseMove, overThePicture,
                    window().canvas()->mapToGlobal(overThePicture), Qt::NoButton, Qt::NoButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(window().canvas(), &moved);
  EXPECT_TRUE(model().visible(Ctl::Image13));  // the drawing heard nothing
}

// The shaft piece lies over the housing-bore O-rings and under the shaft-groove ones.
TEST_F(PlacementView, OnTheSmoothShaftTheShaftPieceCoversTheBoreRingsButNotTheShaftRings) {
  showPart(Ctl::Image6);
  QTest::mouseClick(window().button(obt::Command::Command3), Qt::LeftButton);
  hover(on(Ctl::Image6, 1590, 1000));
  ASSERT_TRUE(model().visible(Ctl::Image10));
  expectPicture(grabCanvas(), Ctl::Image10, true);

  hover(QPoint(px(8100), px(4950)));  // the housing drawing, just above the shaft piece
  EXPECT_FALSE(model().visible(Ctl::Image10));
  ASSERT_TRUE(model().visible(Ctl::Image12));
  const QImage grab = grabCanvas();
  const int left = px(8040), right = px(8040 + 270);
  const QRect above(QPoint(left, px(4840)), QPoint(right - 1, px(5080) - 1));
  const QRect covered(QPoint(left, px(5080)), QPoint(right - 1, px(7765) - 1));
  const QRect below(QPoint(left, px(7765)), QPoint(right - 1, px(4840 + 3150) - 1));
  expectPicture(grab, Ctl::Image12, true, above);
  expectPicture(grab, Ctl::Image12, true, below);
  expectPicture(grab, Ctl::Image6, true, covered);
  expectPicture(grab, Ctl::Image12, false, covered);
}

// The flat gasket's strips and patch are shapes: the pointer goes through them to the drawing,
// which keeps the preview while the pointer stays in the zone and hides it when it leaves.
TEST_F(PlacementView, FlatGasketStripsAndPatchWhereTheModelPutsThem) {
  showPart(Ctl::Image3);
  QTest::mouseClick(window().button(obt::Command::Command5), Qt::LeftButton);  // Plat
  hover(on(Ctl::Image3, 3000, 3000));
  ASSERT_TRUE(model().visible(Ctl::Shape4));
  hover(QPoint(px(6920) + 4, px(5000)));  // over the upper strip
  EXPECT_TRUE(model().visible(Ctl::Shape4));
  EXPECT_EQ(model().vars().flatGasketSeat, obt::FlatGasketSeat::InnerFace);

  QImage grab = grabCanvas();
  const QRect upper(6920, 4140, 135, 920), lower(6920, 7765, 135, 920);
  const QRect patch(6910, 5010, 135, 2760);
  EXPECT_TRUE(onlyColours(grab, upper, {kBlue, kBlack}));
  EXPECT_TRUE(onlyColours(grab, lower, {kBlue, kBlack}));
  EXPECT_TRUE(onlyColours(grab, upper, {kBlue}, 0) == false);  // cross hatched
  EXPECT_TRUE(onlyColours(grab, patch.adjusted(0, 1000, 0, -1000), {kBlue}));

  hover(on(Ctl::Image3, 100, 100));
  EXPECT_FALSE(model().visible(Ctl::Shape4));
  grab = grabCanvas();
  EXPECT_FALSE(onlyColours(grab, upper, {kBlue, kBlack}));
  EXPECT_FALSE(onlyColours(grab, patch.adjusted(0, 1000, 0, -1000), {kBlue}));
}

// The grooves are drawn as hatched rounded squares in the part's colour, reaching into the part
// beyond the O-ring pictures drawn over them.
TEST_F(PlacementView, CollarFaceGroovesInThePartsColour) {
  struct Case {
    Ctl drawing;
    int x, y;
    QColor colour;
    int grooveLeft;  // window twips
  };
  const Case cases[] = {
      {Ctl::Image7, 5000, 3000, kPink, 8400},
      {Ctl::Image3, 3000, 3000, kSilver, 6660},
  };
  for (const Case& c : cases) {
    showPart(c.drawing);
    QTest::mouseClick(window().button(obt::Command::Command3), Qt::LeftButton);
    hover(on(c.drawing, c.x, c.y));
    const QImage grab = grabCanvas();
    // The part of each square that no O-ring picture covers: 180 twips beside the picture.
    const int beside = c.grooveLeft == 8400 ? 8400 + 195 : 6660;
    for (int top : {4360, 7840}) {
      SCOPED_TRACE(std::string(obt::design(c.drawing).name) + " " + std::to_string(top));
      const QRect square(beside, top + 120, 180, 375);
      EXPECT_TRUE(onlyColours(grab, square, {c.colour, kBlack}, 3));
      EXPECT_FALSE(onlyColours(grab, square, {kBlack}, 3));
      EXPECT_FALSE(onlyColours(grab, square, {c.colour}, 3));
    }
  }
}

}  // namespace
