// The flat gasket's strips and patches, and the collar-face grooves: where each show puts them,
// in which colour, and what survives hiding and the reset.
#include <gtest/gtest.h>

#include <algorithm>

#include "placement/placement.h"
#include "session.h"

using namespace placement_test;
using P = SealPosition;

namespace {

struct Place {
  int left, top, width, height;
  bool operator==(const Place&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Place& p) {
  return os << "(" << p.left << ", " << p.top << ", " << p.width << " x " << p.height << ")";
}
Place placeOf(const obt::Form1& f, Ctl c) {
  const obt::ControlState& s = f.ctl(c);
  return {s.left, s.top, s.width, s.height};
}

struct GasketCase {
  Ctl drawing;
  float x, y;  // inside the zone
  Place upper, lower;
  std::vector<Ctl> patches;
  int fillerLeft;  // Image34, where it is used
  obt::FlatGasketSeat seat;
  bool pressInstalls;
};

const GasketCase kGaskets[] = {
    {Ctl::Image2,
     4500,
     3000,
     {8400, 4150, 135, 900},
     {8400, 7765, 135, 900},
     {Ctl::Shape6},
     0,
     obt::FlatGasketSeat::OuterFace,
     false},
    {Ctl::Image3,
     3000,
     3000,
     {6920, 4140, 135, 920},
     {6920, 7765, 135, 920},
     {Ctl::Shape7},
     0,
     obt::FlatGasketSeat::InnerFace,
     false},
    {Ctl::Image4,
     4999,
     1571,
     {8400, 4150, 135, 900},
     {8400, 7765, 135, 900},
     {Ctl::Image31},
     0,
     obt::FlatGasketSeat::OuterFace,
     true},
    {Ctl::Image5,
     2501,
     5749,
     {6920, 4130, 135, 920},
     {6920, 7765, 135, 920},
     {Ctl::Image32},
     0,
     obt::FlatGasketSeat::InnerFace,
     false},
    {Ctl::Image7,
     4500,
     3000,
     {8400, 4370, 135, 710},
     {8400, 7770, 135, 710},
     {Ctl::Image33, Ctl::Image34},
     8235,
     obt::FlatGasketSeat::OnShaft,
     false},
    {Ctl::Image8,
     3000,
     3000,
     {6900, 4370, 135, 710},
     {6900, 7770, 135, 710},
     {Ctl::Image35, Ctl::Image34},
     6900,
     obt::FlatGasketSeat::OnShaft,
     false},
};

void expectDrawnAs(const Session& s, const GasketCase& c) {
  EXPECT_TRUE(s.visible(Ctl::Shape4));
  EXPECT_TRUE(s.visible(Ctl::Shape5));
  EXPECT_EQ(placeOf(s.form1(), Ctl::Shape4), c.upper);
  EXPECT_EQ(placeOf(s.form1(), Ctl::Shape5), c.lower);
  for (Ctl p : c.patches) EXPECT_TRUE(s.visible(p)) << nameOf(p);
  if (c.fillerLeft) {
    EXPECT_EQ(placeOf(s.form1(), Ctl::Image34), (Place{c.fillerLeft, 5070, 285, 2700}));
  }
  EXPECT_EQ(s.form1().vars().flatGasketSeat, c.seat);
}

// Each drawing, shown after another one, gets the gasket at its own face; a press writes its seat
// and installed flag, a movement outside hides the gasket (unless installed) but keeps the seat and
// the strips' place; the reset clears the seat and moves nothing.
TEST(FlatGasket, OnEachDrawing) {
  Session s;
  s.kind(SealKind::FlatGasket);
  for (const GasketCase& c : kGaskets) {
    SCOPED_TRACE(nameOf(c.drawing));
    s.part(c.drawing);
    s.press(c.drawing, c.x, c.y);
    expectDrawnAs(s, c);
    EXPECT_EQ(s.form1().vars().faceGasketInstalled, c.pressInstalls ? 1 : 0);
    // The other drawings' patches are not part of this one's gasket.
    for (Ctl p : {Ctl::Shape6, Ctl::Shape7, Ctl::Image31, Ctl::Image32, Ctl::Image33, Ctl::Image35})
      if (std::ranges::find(c.patches, p) == c.patches.end()) {
        EXPECT_FALSE(s.visible(p));
      }

    s.hover(c.drawing, c.x, 5750);  // on the zone's lower bound: outside
    EXPECT_EQ(s.visible(Ctl::Shape5), c.pressInstalls);
    EXPECT_EQ(s.visible(Ctl::Shape4), c.pressInstalls);
    for (Ctl p : c.patches) EXPECT_EQ(s.visible(p), c.pressInstalls) << nameOf(p);
    EXPECT_EQ(s.form1().vars().flatGasketSeat, c.seat);
    EXPECT_EQ(placeOf(s.form1(), Ctl::Shape4), c.upper);

    s.reset();
    EXPECT_EQ(s.form1().vars().flatGasketSeat, obt::FlatGasketSeat::Unset);
    EXPECT_FALSE(s.visible(Ctl::Shape5));
    EXPECT_EQ(placeOf(s.form1(), Ctl::Shape4), c.upper);
    EXPECT_EQ(placeOf(s.form1(), Ctl::Shape5), c.lower);
    if (c.fillerLeft) {
      EXPECT_EQ(s.form1().ctl(Ctl::Image34).left, c.fillerLeft);
    }

    // A mere hover writes the seat too.
    s.part(c.drawing);
    s.hover(c.drawing, c.x, c.y);
    expectDrawnAs(s, c);
    EXPECT_EQ(s.form1().vars().faceGasketInstalled, 0);
  }
}

// Installed by a click, the gasket stays, and movements anywhere write nothing; a new press in the
// zone uninstalls it, and the next movement outside takes it off.
TEST(FlatGasket, InstalledByAClickThenUninstalledByANewPress) {
  Session s;
  s.part(Ctl::Image7);
  s.kind(SealKind::FlatGasket);
  s.press(Ctl::Image7, 4500, 3000);
  s.clickAt({8235 + 285 / 2.f, 5070 + 2700 / 2.f});  // Image34, against the shoulder's patch
  EXPECT_EQ(s.form1().vars().faceGasketInstalled, 1);
  const test_support::ModelSnapshot installed = s.snapshot();
  s.hover(Ctl::Image7, 4500, 3000);
  s.hover(Ctl::Image7, 100, 100);
  EXPECT_SNAPSHOT(installed, s.snapshot());

  s.press(Ctl::Image7, 4500, 3000);
  EXPECT_EQ(s.form1().vars().faceGasketInstalled, 0);
  EXPECT_EQ(s.form1().vars().flatGasketSeat, obt::FlatGasketSeat::OnShaft);
  s.hover(Ctl::Image7, 100, 100);
  for (Ctl c : {Ctl::Shape4, Ctl::Shape5, Ctl::Image33, Ctl::Image34})
    EXPECT_FALSE(s.visible(c)) << nameOf(c);
}

TEST(FlatGasket, APressOutsideTheZoneChangesNothingOfTheGasket) {
  Session s;
  s.part(Ctl::Image4);
  s.kind(SealKind::FlatGasket);
  s.press(Ctl::Image4, 4500, 3000);
  const test_support::ModelSnapshot before = s.snapshot();
  for (float x : {4000.f, 5000.f, 100.f})
    for (float y : {1570.f, 5750.f, 3000.f}) s.press(Ctl::Image4, x, y);
  EXPECT_SNAPSHOT(before, s.snapshot());
}

struct GrooveCase {
  Ctl drawing;
  SealPosition position;
  float x, y;
  obt::Colour colour;
  int left;
};

constexpr obt::Colour kSilver = 0x00C0C0C0, kPink = 0x00FF80FF;
const GrooveCase kGrooves[] = {
    {Ctl::Image2, P::CollarFaceOutside, 5000, 3000, kSilver, 8400},
    {Ctl::Image3, P::CollarFaceInside, 2000, 3000, kSilver, 6660},
    {Ctl::Image4, P::CollarFaceOutside, 4676, 1576, kSilver, 8400},
    {Ctl::Image5, P::CollarFaceInside, 3299, 5714, kSilver, 6660},
    {Ctl::Image7, P::CollarFaceOutside, 5600, 3000, kPink, 8400},
    {Ctl::Image8, P::CollarFaceInside, 2000, 3000, kPink, 6660},
};

// A press shows the two O-rings and their grooves in the part's colour, 200 twips above each
// O-ring, reaching into the part; hiding keeps colour and place, and so does the reset. Each
// drawing is shown after the previous one, so the grooves move and change colour. The position is
// installed first: the press writes its flag back to 0, and nothing else.
TEST(CollarGrooves, OnEachDrawing) {
  Session s;
  for (const GrooveCase& c : kGrooves) {
    SCOPED_TRACE(nameOf(c.drawing));
    s.part(c.drawing);
    s.kind(SealKind::ORing);
    const std::vector<float> before = variablesOf(s.form1());
    s.install(c.position, c.drawing);
    ASSERT_TRUE(installed(s.form1().vars(), c.position));
    s.press(c.drawing, c.x, c.y);
    EXPECT_TRUE(std::ranges::all_of(overlaysOf(c.position, c.drawing),
                                    [&](Ctl o) { return s.visible(o); }));
    EXPECT_EQ(variablesOf(s.form1()), before);  // its flag is 0 again, nothing else written
    for (Ctl g : {Ctl::Shape2, Ctl::Shape3}) EXPECT_EQ(s.form1().ctl(g).backColour, c.colour);
    EXPECT_EQ(placeOf(s.form1(), Ctl::Shape2), (Place{c.left, 4360, 375, 615}));
    EXPECT_EQ(placeOf(s.form1(), Ctl::Shape3), (Place{c.left, 7840, 375, 615}));

    s.hover(c.drawing, 4000, 3000);
    EXPECT_TRUE(std::ranges::none_of(overlaysOf(c.position, c.drawing),
                                     [&](Ctl o) { return s.visible(o); }));
    s.reset();
    for (Ctl g : {Ctl::Shape2, Ctl::Shape3}) EXPECT_EQ(s.form1().ctl(g).backColour, c.colour);
    EXPECT_EQ(placeOf(s.form1(), Ctl::Shape2), (Place{c.left, 4360, 375, 615}));
    EXPECT_EQ(placeOf(s.form1(), Ctl::Shape3), (Place{c.left, 7840, 375, 615}));
  }
}

// The grooves follow their O-ring pictures wherever those stand. The pictures never move, so only a
// drawing built here, with them moved, shows it.
TEST(CollarGrooves, PlacedFromThePicturesAtTheMomentOfTheShow) {
  obt::Form1 f;
  f.show(Ctl::Image3);
  f.vars().placingORing = 1;
  f.setLeft(Ctl::Image27, 6000);
  f.setTop(Ctl::Image28, 9000);
  obt::drawingMouseMove(f, Ctl::Image3, 3000, 3000);
  EXPECT_EQ(placeOf(f, Ctl::Shape2), (Place{6000 + 195 - 375, 4360, 375, 615}));
  EXPECT_EQ(placeOf(f, Ctl::Shape3), (Place{6660, 8800, 375, 615}));
}

}  // namespace
