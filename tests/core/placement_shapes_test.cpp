// The flat gasket's strips and patches, and the collar-face grooves: where each show puts them,
// in which colour, and what survives hiding and the reset.
#include <gtest/gtest.h>

#include <algorithm>

#include "placement_support.h"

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

class FlatGasket : public SealFixture {
 protected:
  void expectDrawnAs(const GasketCase& c) {
    EXPECT_TRUE(f.visible(Ctl::Shape4));
    EXPECT_TRUE(f.visible(Ctl::Shape5));
    EXPECT_EQ(placeOf(f, Ctl::Shape4), c.upper);
    EXPECT_EQ(placeOf(f, Ctl::Shape5), c.lower);
    for (Ctl p : c.patches) EXPECT_TRUE(f.visible(p)) << nameOf(p);
    if (c.fillerLeft) {
      EXPECT_EQ(placeOf(f, Ctl::Image34), (Place{c.fillerLeft, 5070, 285, 2700}));
    }
    EXPECT_EQ(f.vars().flatGasketSeat, c.seat);
  }
};

// Each drawing, shown after another one, gets the gasket at its own face; a press writes its seat
// and installed flag, a movement outside hides the gasket (unless installed) but keeps the seat and
// the strips' place; the reset clears the seat and moves nothing.
TEST_F(FlatGasket, OnEachDrawing) {
  choose(SealKind::FlatGasket);
  for (const GasketCase& c : kGaskets) {
    SCOPED_TRACE(nameOf(c.drawing));
    fProgram.eff_Click();
    showPart(c.drawing);
    press(c.drawing, c.x, c.y);
    expectDrawnAs(c);
    EXPECT_EQ(f.vars().faceGasketInstalled, c.pressInstalls ? 1 : 0);
    // The other drawings' patches are not part of this one's gasket.
    for (Ctl p : {Ctl::Shape6, Ctl::Shape7, Ctl::Image31, Ctl::Image32, Ctl::Image33, Ctl::Image35})
      if (std::ranges::find(c.patches, p) == c.patches.end()) {
        EXPECT_FALSE(f.visible(p));
      }

    move(c.drawing, c.x, 5750);  // on the zone's lower bound: outside
    EXPECT_EQ(f.visible(Ctl::Shape5), c.pressInstalls);
    EXPECT_EQ(f.visible(Ctl::Shape4), c.pressInstalls);
    for (Ctl p : c.patches) EXPECT_EQ(f.visible(p), c.pressInstalls) << nameOf(p);
    EXPECT_EQ(f.vars().flatGasketSeat, c.seat);
    EXPECT_EQ(placeOf(f, Ctl::Shape4), c.upper);

    fProgram.eff_Click();
    EXPECT_EQ(f.vars().flatGasketSeat, obt::FlatGasketSeat::Unset);
    EXPECT_FALSE(f.visible(Ctl::Shape5));
    EXPECT_EQ(placeOf(f, Ctl::Shape4), c.upper);
    EXPECT_EQ(placeOf(f, Ctl::Shape5), c.lower);
    if (c.fillerLeft) {
      EXPECT_EQ(f.ctl(Ctl::Image34).left, c.fillerLeft);
    }

    // A mere hover writes the seat too.
    move(c.drawing, c.x, c.y);
    expectDrawnAs(c);
    EXPECT_EQ(f.vars().faceGasketInstalled, 0);
  }
}

TEST_F(FlatGasket, InstalledByAClickThenUninstalledByANewPress) {
  showPart(Ctl::Image7);
  choose(SealKind::FlatGasket);
  press(Ctl::Image7, 4500, 3000);
  obt::sealPictureClick(f, Ctl::Image34);
  EXPECT_EQ(f.vars().faceGasketInstalled, 1);
  f.vars().flatGasketSeat =
      obt::FlatGasketSeat::Unset;  // an installed gasket is left alone by movements
  move(Ctl::Image7, 4500, 3000);
  EXPECT_EQ(f.vars().flatGasketSeat, obt::FlatGasketSeat::Unset);
  move(Ctl::Image7, 100, 100);
  EXPECT_TRUE(f.visible(Ctl::Shape5));

  press(Ctl::Image7, 4500, 3000);
  EXPECT_EQ(f.vars().faceGasketInstalled, 0);
  EXPECT_EQ(f.vars().flatGasketSeat, obt::FlatGasketSeat::OnShaft);
  move(Ctl::Image7, 100, 100);
  for (Ctl c : {Ctl::Shape4, Ctl::Shape5, Ctl::Image33, Ctl::Image34})
    EXPECT_FALSE(f.visible(c)) << nameOf(c);
}

TEST_F(FlatGasket, APressOutsideTheZoneChangesNothingOfTheGasket) {
  showPart(Ctl::Image4);
  choose(SealKind::FlatGasket);
  press(Ctl::Image4, 4500, 3000);
  const std::vector<float> vars = variablesOf(f);
  const std::vector<int> controls = controlsOf(f);
  for (float x : {4000.f, 5000.f, 100.f})
    for (float y : {1570.f, 5750.f, 3000.f}) press(Ctl::Image4, x, y);
  EXPECT_EQ(variablesOf(f), vars);
  EXPECT_EQ(controlsOf(f), controls);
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

class CollarGrooves : public SealFixture {};

// A press shows the two O-rings and their grooves in the part's colour, 200 twips above each
// O-ring, reaching into the part; hiding keeps colour and place, and so does the reset. Each
// drawing is shown after the previous one, so the grooves move and change colour.
TEST_F(CollarGrooves, OnEachDrawing) {
  choose(SealKind::ORing);
  for (const GrooveCase& c : kGrooves) {
    SCOPED_TRACE(nameOf(c.drawing));
    fProgram.eff_Click();
    showPart(c.drawing);
    const std::vector<float> before = variablesOf(f);
    setInstalled(f.vars(), c.position, 1);
    press(c.drawing, c.x, c.y);
    EXPECT_TRUE(shown(c.position, c.drawing));
    EXPECT_EQ(variablesOf(f), before);  // its flag is 0 again, nothing else written
    for (Ctl g : {Ctl::Shape2, Ctl::Shape3}) EXPECT_EQ(f.ctl(g).backColour, c.colour);
    EXPECT_EQ(placeOf(f, Ctl::Shape2), (Place{c.left, 4360, 375, 615}));
    EXPECT_EQ(placeOf(f, Ctl::Shape3), (Place{c.left, 7840, 375, 615}));

    move(c.drawing, 4000, 3000);
    EXPECT_TRUE(hidden(c.position, c.drawing));
    fProgram.eff_Click();
    for (Ctl g : {Ctl::Shape2, Ctl::Shape3}) EXPECT_EQ(f.ctl(g).backColour, c.colour);
    EXPECT_EQ(placeOf(f, Ctl::Shape2), (Place{c.left, 4360, 375, 615}));
    EXPECT_EQ(placeOf(f, Ctl::Shape3), (Place{c.left, 7840, 375, 615}));
  }
}

// The grooves follow their O-ring pictures wherever those stand.
TEST_F(CollarGrooves, PlacedFromThePicturesAtTheMomentOfTheShow) {
  choose(SealKind::ORing);
  f.setLeft(Ctl::Image27, 6000);
  f.setTop(Ctl::Image28, 9000);
  move(Ctl::Image3, 3000, 3000);
  EXPECT_EQ(placeOf(f, Ctl::Shape2), (Place{6000 + 195 - 375, 4360, 375, 615}));
  EXPECT_EQ(placeOf(f, Ctl::Shape3), (Place{6660, 8800, 375, 615}));
}

}  // namespace
