// The user's paths over the drawings: hovering, pressing, clicking, and what stays shown.
#include <gtest/gtest.h>

#include <optional>

#include "placement_support.h"

using namespace placement_test;
using P = SealPosition;

namespace {

class Sequences : public SealFixture {};

TEST_F(Sequences, HoverShowsThePositionUnderThePointerAndHidesItWhenThePointerLeaves) {
  choose(SealKind::ORing);
  move(Ctl::Image1, 3600, 3000);
  EXPECT_TRUE(f.visible(Ctl::Image13));
  EXPECT_FALSE(f.visible(Ctl::Image12));
  move(Ctl::Image1, 4200, 3000);
  EXPECT_FALSE(f.visible(Ctl::Image13));
  EXPECT_TRUE(f.visible(Ctl::Image12));
  move(Ctl::Image1, 3975, 3000);  // between the two halves: neither
  EXPECT_FALSE(f.visible(Ctl::Image13));
  EXPECT_FALSE(f.visible(Ctl::Image12));

  // The shaft-groove O-rings previewed over the shaft piece go when the pointer reaches the
  // housing drawing, unless installed.
  showPart(Ctl::Image6);
  move(Ctl::Image6, 1500, 1000);
  EXPECT_TRUE(f.visible(Ctl::Image10));
  move(Ctl::Image6, 2190, 1000);
  EXPECT_TRUE(f.visible(Ctl::Image9));
  EXPECT_FALSE(f.visible(Ctl::Image10));
  obt::sealPictureClick(f, Ctl::Image9);
  move(Ctl::Image6, 1500, 1000);
  EXPECT_TRUE(f.visible(Ctl::Image9));
  EXPECT_TRUE(f.visible(Ctl::Image10));
  move(Ctl::Image1, 100, 100);
  EXPECT_TRUE(f.visible(Ctl::Image9));
  EXPECT_FALSE(f.visible(Ctl::Image10));
}

struct PressCase {
  const char* name;
  Ctl drawing;
  SealPosition position;
  float pressX, pressY;  // inside the press zone
  float moveX, moveY;    // a later movement over the same drawing
  bool stays;            // the press installed it
};

// A press that writes 1 installs at once; one that writes 0 shows only until a movement over the
// drawing falls outside the hover zone, which on some drawings is narrower than the press zone.
TEST_F(Sequences, PressThenMoveOut) {
  const PressCase cases[] = {
      {"bare housing bore groove", Ctl::Image1, P::BoreGrooveOuter, 4200, 2100, 100, 100, true},
      {"bare housing lip seal lower row", Ctl::Image1, P::LipSealInnerEnd, 3600, 5000, 4200, 3000,
       true},
      {"smooth plug bore groove", Ctl::Image2, P::BoreGrooveInner, 3600, 2100, 100, 100, false},
      {"shouldered plug gasket", Ctl::Image4, P::FaceGasket, 4500, 3000, 100, 100, true},
      {"shouldered plug corner", Ctl::Image4, P::CornerOuter, 4200, 5000, 4200, 4970, false},
      {"collar outside beyond the hover zone", Ctl::Image7, P::CollarFaceOutside, 5600, 3000, 5600,
       3000, false},
      {"collar inside beyond the hover zone", Ctl::Image8, P::CollarFaceInside, 2000, 3000, 2000,
       3000, false},
      {"shaft piece far right", Ctl::Image6, P::ShaftGrooveOuter, 3800, 5000, 3800, 5000, false},
      {"shaft piece far left", Ctl::Image6, P::ShaftGrooveInner, 500, -40, 1100, 100, false},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingPort port;
    obt::Program gProgram(port);
    obt::Form1& g = gProgram.form1();
    const SealKind kind = kindOf(c.position);
    g.vars().placingORing = kind == SealKind::ORing;
    g.vars().placingFlatGasket = kind == SealKind::FlatGasket;
    g.vars().placingLipSeal = kind == SealKind::LipSeal;
    obt::drawingMouseDown(g, c.drawing, c.pressX, c.pressY, port);
    for (Ctl o : overlaysOf(c.position, c.drawing)) EXPECT_TRUE(g.visible(o)) << nameOf(o);
    EXPECT_EQ(installed(g.vars(), c.position), c.stays);
    obt::drawingMouseMove(g, c.drawing, c.moveX, c.moveY);
    for (Ctl o : overlaysOf(c.position, c.drawing)) EXPECT_EQ(g.visible(o), c.stays) << nameOf(o);
    EXPECT_TRUE(port.boxes.empty());
  }
}

struct ClickCase {
  Ctl drawing;
  SealPosition position;
  float x, y;
  Ctl clicked;
};

// A click on either picture of a previewed or pressed position installs it: it then stays shown
// wherever the pointer goes, and a new press in its zone (writing 0) uninstalls it again.
TEST_F(Sequences, PressThenClickInstalls) {
  const ClickCase cases[] = {
      {Ctl::Image3, P::HousingFaceInner, 3500, 6000, Ctl::Image24},
      {Ctl::Image3, P::HousingFaceInner, 3500, 1000, Ctl::Image23},
      {Ctl::Image5, P::SpigotGrooveInner, 3600, 3000, Ctl::Image11},
      {Ctl::Image5, P::CollarFaceInside, 3000, 2000, Ctl::Image28},
      {Ctl::Image7, P::BoreCirclePairInner, 3600, 2100, Ctl::Image20},
      {Ctl::Image7, P::FaceGasket, 4500, 3000, Ctl::Image33},
      {Ctl::Image7, P::FaceGasket, 4500, 3000, Ctl::Image34},
      {Ctl::Image8, P::FaceGasket, 3000, 3000, Ctl::Image34},
      {Ctl::Image8, P::FaceGasket, 3000, 3000, Ctl::Image35},
      {Ctl::Image5, P::FaceGasket, 3000, 3000, Ctl::Image32},
      {Ctl::Image8, P::LipSealOuterEnd, 4200, 5200, Ctl::Image39},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(nameOf(c.drawing) + " " + nameOf(c.position) + " " + nameOf(c.clicked));
    RecordingPort port;
    obt::Program gProgram(port);
    obt::Form1& g = gProgram.form1();
    const SealKind kind = kindOf(c.position);
    g.vars().placingORing = kind == SealKind::ORing;
    g.vars().placingFlatGasket = kind == SealKind::FlatGasket;
    g.vars().placingLipSeal = kind == SealKind::LipSeal;
    obt::drawingMouseDown(g, c.drawing, c.x, c.y, port);
    EXPECT_FALSE(installed(g.vars(), c.position));
    obt::sealPictureClick(g, c.clicked);
    EXPECT_TRUE(installed(g.vars(), c.position));
    for (float x : {100.f, 2600.f, 3600.f, 4300.f, 5200.f})
      for (float y : {100.f, 2100.f, 3000.f, 5000.f, 6000.f})
        obt::drawingMouseMove(g, c.drawing, x, y);
    for (Ctl o : overlaysOf(c.position, c.drawing)) EXPECT_TRUE(g.visible(o)) << nameOf(o);

    obt::drawingMouseDown(g, c.drawing, c.x, c.y, port);
    EXPECT_FALSE(installed(g.vars(), c.position));
    obt::drawingMouseMove(g, c.drawing, 100, 100);
    for (Ctl o : overlaysOf(c.position, c.drawing)) EXPECT_FALSE(g.visible(o)) << nameOf(o);
  }
}

// The position each seal picture installs when clicked: both pictures of a two-picture position
// set its one flag, and every patch of the flat gasket installs the gasket.
std::optional<SealPosition> installedByClick(Ctl c) {
  if (!obt::isImage(c)) return std::nullopt;
  switch (obt::imageNumber(c)) {
    case 9:
      return P::ShaftGrooveOuter;
    case 10:
      return P::ShaftGrooveInner;
    case 11:
      return P::SpigotGrooveInner;
    case 12:
      return P::BoreGrooveOuter;
    case 13:
      return P::BoreGrooveInner;
    case 14:
    case 15:
      return P::CornerOuter;
    case 16:
    case 17:
      return P::CornerInner;
    case 18:
      return P::SpigotGrooveOuter;
    case 19:
    case 20:
      return P::BoreCirclePairInner;
    case 21:
    case 22:
      return P::BoreCirclePairOuter;
    case 23:
    case 24:
      return P::HousingFaceInner;
    case 25:
    case 26:
      return P::HousingFaceOuter;
    case 27:
    case 28:
      return P::CollarFaceInside;
    case 29:
    case 30:
      return P::CollarFaceOutside;
    case 31:
    case 32:
    case 33:
    case 34:
    case 35:
      return P::FaceGasket;
    case 36:
    case 37:
      return P::LipSealInnerEnd;
    case 38:
    case 39:
      return P::LipSealOuterEnd;
    default:
      return std::nullopt;
  }
}

// A click only writes its position's flag: no kind, drawing or flag is looked at first, nothing
// is shown or hidden, and controls without a click handler ignore it.
TEST_F(Sequences, ClickWritesOneFlagAndNothingElse) {
  for (int i = 0; i < obt::kControlCount; ++i) {
    const Ctl c = static_cast<Ctl>(i);
    SCOPED_TRACE(nameOf(c));
    RecordingPort port;
    obt::Program gProgram(port);
    obt::Form1& g = gProgram.form1();
    g.vars().placingLipSeal = 1;  // a kind that has nothing to do with most pictures
    g.vars().flatGasketSeat = obt::FlatGasketSeat::OnShaft;
    g.show(c);
    std::vector<float> vars = variablesOf(g);
    const std::vector<int> controls = controlsOf(g);
    obt::sealPictureClick(g, c);
    obt::sealPictureClick(g, c);  // a second click on an installed position changes nothing more

    if (const std::optional<SealPosition> p = installedByClick(c)) {
      EXPECT_TRUE(installed(g.vars(), *p));
      setInstalled(g.vars(), *p, 0);
    }
    EXPECT_EQ(variablesOf(g), vars);
    EXPECT_EQ(controlsOf(g), controls);
  }
}

TEST_F(Sequences, LipSealPressOnTheBareHousingDisplacesOtherSeals) {
  choose(SealKind::LipSeal);
  press(Ctl::Image1, 4200, 2000);  // outer end, upper row: installed at once, no box
  EXPECT_TRUE(shown(P::LipSealOuterEnd, Ctl::Image1));
  EXPECT_EQ(f.vars().lipSealOuterEndInstalled, 1);
  EXPECT_TRUE(port.boxes.empty());
  // Seals of the displaced positions left on the drawing from another drawing.
  for (int n = 19; n <= 26; ++n) f.show(obt::image(n));
  f.vars().boreCirclePairInnerInstalled = 1;

  bool displacedStillShownDuringBox = false;
  int flagDuringBox = -1;
  port.onBox = [&] {
    flagDuringBox = f.vars().lipSealInnerEndInstalled;
    displacedStillShownDuringBox = f.visible(Ctl::Image38) && f.visible(Ctl::Image19);
  };
  press(Ctl::Image1, 3600, 2000);  // inner end, upper row
  ASSERT_EQ(port.boxes.size(), 1u);
  EXPECT_EQ(port.boxes[0], (RecordedBox{"1", "Obturance", obt::MsgIcon::None}));
  EXPECT_EQ(flagDuringBox, 1);
  EXPECT_TRUE(displacedStillShownDuringBox);

  EXPECT_TRUE(shown(P::LipSealInnerEnd, Ctl::Image1));
  for (Ctl c : {Ctl::Image38, Ctl::Image39, Ctl::Image19, Ctl::Image20, Ctl::Image23, Ctl::Image24})
    EXPECT_FALSE(f.visible(c)) << nameOf(c);
  for (Ctl c : {Ctl::Image21, Ctl::Image22, Ctl::Image25, Ctl::Image26})
    EXPECT_TRUE(f.visible(c)) << nameOf(c);
  EXPECT_EQ(f.vars().lipSealOuterEndInstalled, 1);
  EXPECT_EQ(f.vars().boreCirclePairInnerInstalled, 1);

  // The displaced end is still installed, so hovering over its zone leaves it hidden; a press in
  // its own zone shows it again (and displaces the inner end). The lower row shows no box.
  move(Ctl::Image1, 4200, 3000);
  EXPECT_TRUE(hidden(P::LipSealOuterEnd, Ctl::Image1));
  press(Ctl::Image1, 4200, 5000);
  EXPECT_TRUE(shown(P::LipSealOuterEnd, Ctl::Image1));
  EXPECT_TRUE(hidden(P::LipSealInnerEnd, Ctl::Image1));
  press(Ctl::Image1, 3600, 4970);
  EXPECT_EQ(port.boxes.size(), 1u);
}

TEST_F(Sequences, LipSealPressOnAShaftDisplacesAnInstalledHousingFaceRing) {
  showPart(Ctl::Image7);
  choose(SealKind::ORing);
  press(Ctl::Image7, 4200, 1000);
  obt::sealPictureClick(f, Ctl::Image26);
  EXPECT_EQ(f.vars().housingFaceOuterInstalled, 1);

  choose(SealKind::LipSeal);
  press(Ctl::Image7, 4200, 2000);
  EXPECT_TRUE(shown(P::LipSealOuterEnd, Ctl::Image7));
  EXPECT_EQ(f.vars().lipSealOuterEndInstalled, 0);
  EXPECT_TRUE(hidden(P::HousingFaceOuter, Ctl::Image7));
  EXPECT_EQ(f.vars().housingFaceOuterInstalled, 1);
  EXPECT_TRUE(port.boxes.empty());

  choose(SealKind::ORing);
  move(Ctl::Image7, 4200, 1000);
  EXPECT_TRUE(hidden(P::HousingFaceOuter, Ctl::Image7));
  press(Ctl::Image7, 4200, 1000);
  EXPECT_TRUE(shown(P::HousingFaceOuter, Ctl::Image7));
  EXPECT_EQ(f.vars().housingFaceOuterInstalled, 0);
  move(Ctl::Image7, 100, 100);
  EXPECT_TRUE(hidden(P::HousingFaceOuter, Ctl::Image7));
  // The lip seal, now another kind's preview, stays.
  EXPECT_TRUE(shown(P::LipSealOuterEnd, Ctl::Image7));
}

// The seal-kind buttons touch no overlay: a preview left on the drawing stays when the kind
// changes, since its kind's blocks no longer run.
TEST_F(Sequences, APreviewStaysWhenTheKindChanges) {
  showPart(Ctl::Image3);
  choose(SealKind::FlatGasket);
  move(Ctl::Image3, 3000, 3000);
  EXPECT_TRUE(shown(P::FaceGasket, Ctl::Image3));
  choose(SealKind::ORing);
  move(Ctl::Image3, 100, 100);
  EXPECT_TRUE(shown(P::FaceGasket, Ctl::Image3));
  EXPECT_EQ(f.vars().flatGasketSeat, obt::FlatGasketSeat::InnerFace);

  move(Ctl::Image3, 3500, 1000);
  EXPECT_TRUE(shown(P::HousingFaceInner, Ctl::Image3));
  choose(SealKind::LipSeal);  // offered nowhere on a plug: nothing answers any more
  for (float x : {100.f, 3000.f, 3500.f, 4300.f})
    for (float y : {1000.f, 3000.f, 6000.f}) {
      move(Ctl::Image3, x, y);
      press(Ctl::Image3, x, y);
    }
  EXPECT_TRUE(shown(P::HousingFaceInner, Ctl::Image3));
  EXPECT_TRUE(shown(P::FaceGasket, Ctl::Image3));
}

// Every button and every shift state places alike.
TEST_F(Sequences, AnyButtonPlaces) {
  choose(SealKind::ORing);
  for (int button : {1, 2, 4}) {
    for (int shift : {0, 1, 2, 4}) {
      fProgram.eff_Click();
      obt::drawingMouseDown(f, Ctl::Image2, 4200, 2100, port);
      EXPECT_TRUE(f.visible(Ctl::Image12)) << button << " " << shift;
      obt::drawingMouseMove(f, Ctl::Image2, 100, 100);
      EXPECT_FALSE(f.visible(Ctl::Image12)) << button << " " << shift;
    }
  }
}

// A press does not stop at the first zone that holds the pointer. Two kinds are never chosen
// together by the buttons, but with both flags set every matching block acts.
TEST_F(Sequences, APressActsOnEveryMatchingPosition) {
  f.vars().placingORing = 1;
  f.vars().placingFlatGasket = 1;
  press(Ctl::Image2, 4800, 3000);
  EXPECT_TRUE(shown(P::FaceGasket, Ctl::Image2));
  EXPECT_TRUE(shown(P::CollarFaceOutside, Ctl::Image2));
}

TEST_F(Sequences, NothingHappensOnControlsThatAreNotDrawings) {
  f.vars().placingORing = f.vars().placingFlatGasket = f.vars().placingLipSeal = 1;
  const std::vector<int> before = controlsOf(f);
  for (int i = 0; i < obt::kControlCount; ++i) {
    const Ctl c = static_cast<Ctl>(i);
    if (obt::isImage(c) && obt::imageNumber(c) <= 8) continue;
    obt::drawingMouseDown(f, c, 50, 50, port);
    obt::drawingMouseMove(f, c, 50, 50);
  }
  EXPECT_EQ(controlsOf(f), before);
}

}  // namespace
