// The user's paths over the drawings: hovering, pressing, clicking, and what stays shown.
#include <gtest/gtest.h>

#include <optional>

#include "core/designed_layout.h"
#include "main_window/form1_design.h"
#include "placement/placement.h"
#include "session.h"

using namespace placement_test;
using P = SealPosition;
using test_support::middleOf;
using test_support::Point;

namespace {

bool shown(const Session& s, SealPosition p, Ctl drawing) {
  for (Ctl c : overlaysOf(p, drawing))
    if (!s.visible(c)) return false;
  return true;
}
bool hidden(const Session& s, SealPosition p, Ctl drawing) {
  for (Ctl c : overlaysOf(p, drawing))
    if (s.visible(c)) return false;
  return true;
}

TEST(Sequences, HoverShowsThePositionUnderThePointerAndHidesItWhenThePointerLeaves) {
  Session s;
  s.kind(SealKind::ORing);
  s.hover(Ctl::Image1, 3600, 3000);
  EXPECT_TRUE(s.visible(Ctl::Image13));
  EXPECT_FALSE(s.visible(Ctl::Image12));
  s.hover(Ctl::Image1, 4200, 3000);
  EXPECT_FALSE(s.visible(Ctl::Image13));
  EXPECT_TRUE(s.visible(Ctl::Image12));
  s.hover(Ctl::Image1, 3975, 3000);  // between the two halves: neither
  EXPECT_FALSE(s.visible(Ctl::Image13));
  EXPECT_FALSE(s.visible(Ctl::Image12));

  // The shaft-groove O-rings previewed over the shaft piece go when the pointer reaches the
  // housing drawing, unless installed.
  s.part(Ctl::Image6);
  s.hover(Ctl::Image6, 1500, 1000);
  EXPECT_TRUE(s.visible(Ctl::Image10));
  s.hover(Ctl::Image6, 2190, 1000);
  EXPECT_TRUE(s.visible(Ctl::Image9));
  EXPECT_FALSE(s.visible(Ctl::Image10));
  s.clickAt(middleOf("Image9"));
  s.hover(Ctl::Image6, 1500, 1000);
  EXPECT_TRUE(s.visible(Ctl::Image9));
  EXPECT_TRUE(s.visible(Ctl::Image10));
  s.hover(Ctl::Image1, 100, 100);
  EXPECT_TRUE(s.visible(Ctl::Image9));
  EXPECT_FALSE(s.visible(Ctl::Image10));
}

// Every seal each drawing offers, put there the way a user does: the pointer rests in its zone,
// then clicks its picture. It stays shown wherever the pointer goes next, alone of its kind. The
// flat gasket of the smooth plugs has no picture to click: it stays a preview.
TEST(Sequences, EverySealOfEveryDrawingInstalledByHoverAndClick) {
  for (int n = 1; n <= 8; ++n) {
    const Ctl drawing = obt::image(n);
    std::vector<P> offered = offeredOn(drawing);
    if (drawing == Ctl::Image6) {  // around the shaft piece, the housing drawing's own
      const std::vector<P> housing = offeredOn(Ctl::Image1);
      offered.insert(offered.end(), housing.begin(), housing.end());
    }
    for (P p : offered) {
      SCOPED_TRACE(nameOf(drawing) + " " + nameOf(p));
      Session s;
      s.part(drawing);
      s.install(p, drawing);
      const bool previewOnly =
          p == P::FaceGasket && (drawing == Ctl::Image2 || drawing == Ctl::Image3);
      EXPECT_EQ(installed(s.form1().vars(), p), !previewOnly);
      const Ctl through = test_support::placedThrough(p, drawing);
      if (!previewOnly) {
        for (float x : {100.f, 2600.f, 3600.f, 4300.f})
          for (float y : {100.f, 2100.f, 3000.f, 5000.f}) s.hover(through, x, y);
        s.hover(through, 100, 100);  // where no seal answers: every preview goes
      }
      EXPECT_TRUE(shown(s, p, drawing));
      for (P other : offered) {
        if (other != p && kindOf(other) == kindOf(p)) {
          EXPECT_TRUE(hidden(s, other, drawing)) << nameOf(other);
        }
      }
      EXPECT_TRUE(s.boxes().empty());
    }
  }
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
TEST(Sequences, PressThenMoveOut) {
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
      {"shaft piece far right", Ctl::Image6, P::ShaftGrooveOuter, 3800, 2000, 3800, 2000, false},
      {"shaft piece far left", Ctl::Image6, P::ShaftGrooveInner, 500, 40, 1100, 100, false},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    s.part(c.drawing);
    s.kind(kindOf(c.position));
    s.press(c.drawing, c.pressX, c.pressY);
    for (Ctl o : overlaysOf(c.position, c.drawing)) EXPECT_TRUE(s.visible(o)) << nameOf(o);
    EXPECT_EQ(installed(s.form1().vars(), c.position), c.stays);
    s.hover(c.drawing, c.moveX, c.moveY);
    for (Ctl o : overlaysOf(c.position, c.drawing)) EXPECT_EQ(s.visible(o), c.stays) << nameOf(o);
    EXPECT_TRUE(s.boxes().empty());
  }
}

struct ClickCase {
  Ctl drawing;
  SealPosition position;
  float x, y;  // in the press zone, beside the pictures the press shows
  Point clicked;
};

// A click on either picture of a previewed or pressed position installs it: it then stays shown
// wherever the pointer goes, and a new press in its zone (writing 0) uninstalls it again.
TEST(Sequences, PressThenClickInstalls) {
  const Point image34OnImage7{8235 + 285 / 2.f, 5070 + 2700 / 2.f};
  const Point image34OnImage8{6900 + 285 / 2.f, 5070 + 2700 / 2.f};
  const ClickCase cases[] = {
      {Ctl::Image3, P::HousingFaceInner, 3500, 6000, middleOf("Image24")},
      {Ctl::Image3, P::HousingFaceInner, 3500, 1000, middleOf("Image23")},
      {Ctl::Image5, P::SpigotGrooveInner, 3600, 3000, middleOf("Image11")},
      {Ctl::Image5, P::CollarFaceInside, 3000, 2000, middleOf("Image28")},
      {Ctl::Image7, P::BoreCirclePairInner, 3400, 2100, middleOf("Image20")},
      {Ctl::Image7, P::FaceGasket, 4500, 3000, middleOf("Image33")},
      {Ctl::Image7, P::FaceGasket, 4500, 3000, image34OnImage7},
      {Ctl::Image8, P::FaceGasket, 3600, 3000, image34OnImage8},
      {Ctl::Image8, P::FaceGasket, 3600, 3000, middleOf("Image35")},
      {Ctl::Image5, P::FaceGasket, 3000, 3000, middleOf("Image32")},
      {Ctl::Image8, P::LipSealOuterEnd, 4200, 5200, middleOf("Image39")},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(nameOf(c.drawing) + " " + nameOf(c.position) + " " + std::to_string(c.clicked.x));
    Session s;
    s.part(c.drawing);
    s.kind(kindOf(c.position));
    s.press(c.drawing, c.x, c.y);
    EXPECT_FALSE(installed(s.form1().vars(), c.position));
    s.clickAt(c.clicked);
    EXPECT_TRUE(installed(s.form1().vars(), c.position));
    for (float x : {100.f, 2600.f, 3600.f, 4300.f, 5200.f})
      for (float y : {100.f, 2100.f, 3000.f, 5000.f, 6000.f}) s.hover(c.drawing, x, y);
    EXPECT_TRUE(shown(s, c.position, c.drawing));

    // A shown lip seal covers its own zone: a press at the other end takes it off first.
    if (c.position == P::LipSealOuterEnd) s.press(c.drawing, 3600, 2000);
    s.press(c.drawing, c.x, c.y);
    EXPECT_FALSE(installed(s.form1().vars(), c.position));
    s.hover(c.drawing, 100, 100);
    EXPECT_TRUE(hidden(s, c.position, c.drawing));
  }
}

// Each picture that can be clicked, with the drawing that shows it, and the position the click
// installs: both pictures of a two-picture position set its one flag, and every patch of the flat
// gasket that takes the pointer installs the gasket.
struct PictureCase {
  const char* picture;
  Ctl drawing;
  SealPosition position;
  std::optional<Point> at{};  // where it stands, when the drawing moves it
};
const PictureCase kClickable[] = {
    {"Image9", Ctl::Image7, P::ShaftGrooveOuter},
    {"Image10", Ctl::Image8, P::ShaftGrooveInner},
    {"Image11", Ctl::Image5, P::SpigotGrooveInner},
    {"Image12", Ctl::Image1, P::BoreGrooveOuter},
    {"Image13", Ctl::Image2, P::BoreGrooveInner},
    {"Image14", Ctl::Image4, P::CornerOuter},
    {"Image15", Ctl::Image4, P::CornerOuter},
    {"Image16", Ctl::Image5, P::CornerInner},
    {"Image17", Ctl::Image5, P::CornerInner},
    {"Image18", Ctl::Image4, P::SpigotGrooveOuter},
    {"Image19", Ctl::Image7, P::BoreCirclePairInner},
    {"Image20", Ctl::Image8, P::BoreCirclePairInner},
    {"Image21", Ctl::Image8, P::BoreCirclePairOuter},
    {"Image22", Ctl::Image7, P::BoreCirclePairOuter},
    {"Image23", Ctl::Image3, P::HousingFaceInner},
    {"Image24", Ctl::Image8, P::HousingFaceInner},
    {"Image25", Ctl::Image2, P::HousingFaceOuter},
    {"Image26", Ctl::Image7, P::HousingFaceOuter},
    {"Image27", Ctl::Image5, P::CollarFaceInside},
    {"Image28", Ctl::Image8, P::CollarFaceInside},
    {"Image29", Ctl::Image4, P::CollarFaceOutside},
    {"Image30", Ctl::Image2, P::CollarFaceOutside},
    {"Image31", Ctl::Image4, P::FaceGasket},
    {"Image32", Ctl::Image5, P::FaceGasket},
    {"Image33", Ctl::Image7, P::FaceGasket},
    {"Image34", Ctl::Image7, P::FaceGasket, Point{8235 + 285 / 2.f, 5070 + 2700 / 2.f}},
    {"Image34", Ctl::Image8, P::FaceGasket, Point{6900 + 285 / 2.f, 5070 + 2700 / 2.f}},
    {"Image35", Ctl::Image8, P::FaceGasket},
    {"Image36", Ctl::Image1, P::LipSealInnerEnd},
    {"Image37", Ctl::Image7, P::LipSealInnerEnd},
    {"Image38", Ctl::Image8, P::LipSealOuterEnd},
    {"Image39", Ctl::Image1, P::LipSealOuterEnd},
};

// A click only writes its position's flag: no kind, drawing or flag is looked at first, nothing
// is shown or hidden, and a second click on an installed position changes nothing more. The press
// and the movement on the picture reach no drawing. The kind chosen when the click comes is
// another one, for the preview to stay.
TEST(Sequences, ClickWritesOneFlagAndNothingElse) {
  for (const PictureCase& c : kClickable) {
    SCOPED_TRACE(std::string(c.picture) + " on " + nameOf(c.drawing));
    Session s;
    s.part(c.drawing);
    s.preview(c.position, c.drawing);
    s.kind(kindOf(c.position) == SealKind::ORing ? SealKind::FlatGasket : SealKind::ORing);
    ASSERT_TRUE(shown(s, c.position, c.drawing));
    const test_support::ModelSnapshot before = s.snapshot();
    const Point at = c.at ? *c.at : middleOf(c.picture);
    s.clickAt(at);
    s.clickAt(at);
    test_support::ModelSnapshot expected = before;
    setInstalled(expected.vars, c.position, 1);
    EXPECT_SNAPSHOT(expected, s.snapshot());
  }
}

// The hint line and the marks take the pointer over the drawing and do nothing with it: the
// drawing beneath hears nothing there.
TEST(Sequences, TheHintAndTheMarksHideTheDrawingFromThePointer) {
  for (const Ctl part : {Ctl::Image1, Ctl::Image2}) {
    SCOPED_TRACE(nameOf(part));
    Session s;
    s.part(part);
    if (part == Ctl::Image2) s.install(P::HousingFaceOuter, Ctl::Image2);
    s.check();
    s.kind(SealKind::ORing);
    const test_support::ModelSnapshot before = s.snapshot();
    ASSERT_TRUE(before[Ctl::Label8].visible || before[Ctl::Label9].visible);
    for (const char* label : {"Label6", "Label7", "Label8", "Label9"}) {
      if (!before[*obt::controlByName(label)].visible) continue;
      s.clickAt(middleOf(label));
    }
    EXPECT_SNAPSHOT(before, s.snapshot());
  }
}

TEST(Sequences, LipSealPressOnTheBareHousingDisplacesTheOtherEnd) {
  Session s;
  s.kind(SealKind::LipSeal);
  s.press(Ctl::Image1, 4200, 2000);  // outer end, upper row: installed at once, no box
  EXPECT_TRUE(shown(s, P::LipSealOuterEnd, Ctl::Image1));
  EXPECT_EQ(s.form1().vars().lipSealOuterEndInstalled, 1);
  EXPECT_TRUE(s.boxes().empty());

  bool displacedStillShownDuringBox = false;
  int flagDuringBox = -1;
  s.port.onBox = [&] {
    flagDuringBox = s.form1().vars().lipSealInnerEndInstalled;
    displacedStillShownDuringBox = s.visible(Ctl::Image38);
  };
  s.press(Ctl::Image1, 3600, 2000);  // inner end, upper row
  ASSERT_EQ(s.boxes().size(), 1u);
  EXPECT_EQ(s.boxes()[0], (RecordedBox{"1", "Obturance", obt::MsgIcon::None}));
  EXPECT_EQ(flagDuringBox, 1);
  EXPECT_TRUE(displacedStillShownDuringBox);

  EXPECT_TRUE(shown(s, P::LipSealInnerEnd, Ctl::Image1));
  EXPECT_TRUE(hidden(s, P::LipSealOuterEnd, Ctl::Image1));
  EXPECT_EQ(s.form1().vars().lipSealOuterEndInstalled, 1);

  // The displaced end is still installed, so hovering over its zone leaves it hidden; a press in
  // its own zone shows it again (and displaces the inner end). The lower row shows no box.
  s.hover(Ctl::Image1, 4200, 3000);
  EXPECT_TRUE(hidden(s, P::LipSealOuterEnd, Ctl::Image1));
  s.press(Ctl::Image1, 4200, 5000);
  EXPECT_TRUE(shown(s, P::LipSealOuterEnd, Ctl::Image1));
  EXPECT_TRUE(hidden(s, P::LipSealInnerEnd, Ctl::Image1));
  s.press(Ctl::Image1, 3600, 4970);
  EXPECT_EQ(s.boxes().size(), 1u);
}

TEST(Sequences, LipSealPressOnAShaftDisplacesAnInstalledHousingFaceRing) {
  Session s;
  s.part(Ctl::Image7);
  s.kind(SealKind::ORing);
  s.press(Ctl::Image7, 4200, 1000);
  s.clickAt(middleOf("Image26"));
  EXPECT_EQ(s.form1().vars().housingFaceOuterInstalled, 1);

  s.kind(SealKind::LipSeal);
  s.press(Ctl::Image7, 4200, 2000);
  EXPECT_TRUE(shown(s, P::LipSealOuterEnd, Ctl::Image7));
  EXPECT_EQ(s.form1().vars().lipSealOuterEndInstalled, 0);
  EXPECT_TRUE(hidden(s, P::HousingFaceOuter, Ctl::Image7));
  EXPECT_EQ(s.form1().vars().housingFaceOuterInstalled, 1);
  EXPECT_TRUE(s.boxes().empty());

  s.kind(SealKind::ORing);
  s.hover(Ctl::Image7, 4200, 1000);
  EXPECT_TRUE(hidden(s, P::HousingFaceOuter, Ctl::Image7));
  s.press(Ctl::Image7, 4200, 1000);
  EXPECT_TRUE(shown(s, P::HousingFaceOuter, Ctl::Image7));
  EXPECT_EQ(s.form1().vars().housingFaceOuterInstalled, 0);
  s.hover(Ctl::Image7, 100, 100);
  EXPECT_TRUE(hidden(s, P::HousingFaceOuter, Ctl::Image7));
  // The lip seal, now another kind's preview, stays.
  EXPECT_TRUE(shown(s, P::LipSealOuterEnd, Ctl::Image7));
}

// The seal-kind buttons touch no overlay: a preview left on the drawing stays when the kind
// changes, since its kind's blocks no longer run.
TEST(Sequences, APreviewStaysWhenTheKindChanges) {
  Session s;
  s.part(Ctl::Image3);
  s.kind(SealKind::FlatGasket);
  s.hover(Ctl::Image3, 3000, 3000);
  EXPECT_TRUE(shown(s, P::FaceGasket, Ctl::Image3));
  s.kind(SealKind::ORing);
  s.hover(Ctl::Image3, 100, 100);
  EXPECT_TRUE(shown(s, P::FaceGasket, Ctl::Image3));
  EXPECT_EQ(s.form1().vars().flatGasketSeat, obt::FlatGasketSeat::InnerFace);

  s.hover(Ctl::Image3, 3500, 1000);
  EXPECT_TRUE(shown(s, P::HousingFaceInner, Ctl::Image3));
  s.kind(SealKind::LipSeal);        // offered nowhere on a plug: nothing answers any more
  EXPECT_EQ(s.boxes().size(), 1u);  // and a plug is no place for it
  const test_support::ModelSnapshot before = s.snapshot();
  for (float x : {100.f, 3000.f, 3500.f, 4300.f})
    for (float y : {1000.f, 3000.f, 6000.f}) {
      s.hover(Ctl::Image3, x, y);
      s.press(Ctl::Image3, x, y);
    }
  EXPECT_SNAPSHOT(before, s.snapshot());
}

// A press does not stop at the first zone that holds the pointer. The buttons never choose two
// kinds at once, and the zones of one kind never overlap, so only a drawing built here, with two
// kinds chosen, shows it.
TEST(Sequences, APressActsOnEveryMatchingPosition) {
  RecordingPort port;
  obt::Form1 f;
  f.show(Ctl::Image2);
  f.vars().placingORing = 1;
  f.vars().placingFlatGasket = 1;
  obt::drawingMouseDown(f, Ctl::Image2, 4800, 3000, port);
  for (Ctl c : overlaysOf(P::FaceGasket, Ctl::Image2)) EXPECT_TRUE(f.visible(c)) << nameOf(c);
  for (Ctl c : overlaysOf(P::CollarFaceOutside, Ctl::Image2))
    EXPECT_TRUE(f.visible(c)) << nameOf(c);
}

}  // namespace
