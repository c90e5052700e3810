// Every bound of every zone, on every drawing, for a press and for a movement: a point just
// inside, one exactly on the bound and one just outside.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "placement_support.h"

using namespace placement_test;
using P = SealPosition;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

struct Interval {
  float low = -kInf, high = kInf;
  bool lowIncluded = false, highIncluded = false;
  bool holds(float v) const {
    return (lowIncluded ? v >= low : v > low) && (highIncluded ? v <= high : v < high);
  }
  float middle() const {
    if (low == -kInf && high == kInf) return 1000;
    if (low == -kInf) return high - 300;
    if (high == kInf) return low + 300;
    return (low + high) / 2;
  }
};
Interval iv(float low, float high) {
  return {low, high};
}
const Interval kAny{};
Interval lessThan(float v) {
  return {-kInf, v};
}
Interval moreThan(float v) {
  return {v, kInf};
}

struct Box {
  Interval x, y;
  bool holds(float px, float py) const { return x.holds(px) && y.holds(py); }
};
using Zone = std::vector<Box>;

enum class Event { Press, Move };

struct ZoneCase {
  Ctl drawing;
  SealPosition position;
  Event event;
  Zone zone;
};

// The zones as the drawings present them, in window-independent twips of each drawing.
std::vector<ZoneCase> zoneCases() {
  const Interval in = iv(3300, 3975), out = iv(3975, 4675);
  const Zone lipInner = {{in, iv(1800, 2280)}, {in, iv(4965, 5300)}};
  const Zone lipOuter = {{out, iv(1800, 2280)}, {out, iv(4975, 5300)}};
  const Zone lipInnerHover = {{in, iv(1800, 5300)}};
  const Zone lipOuterHover = {{out, iv(1800, 5300)}};
  const Zone edgeInner = {{in, iv(2000, 2280)}, {in, iv(4965, 5165)}};
  const Zone edgeOuter = {{out, iv(2000, 2280)}, {out, iv(4975, 5165)}};
  const Zone bandInner = {{in, iv(2000, 5165)}};
  const Zone bandOuter = {{out, iv(2000, 5165)}};
  const Zone grooveInner = {{in, iv(2280, 4965)}};
  const Zone grooveOuter = {{out, iv(2280, 4965)}};
  const Zone gasketOut = {{iv(4000, 5000), iv(1570, 5750)}};
  const Zone gasketIn = {{iv(2500, 3750), iv(1570, 5750)}};
  const Zone faceInner = {{iv(3300, 3900), lessThan(2000)}, {iv(3300, 3900), moreThan(5165)}};
  const Zone faceOuter = {{iv(3900, 4675), lessThan(2000)}, {iv(3900, 4675), moreThan(5165)}};
  const Zone collarOut = {{moreThan(4675), iv(1575, 5715)}};
  const Zone collarIn = {{lessThan(3300), iv(1575, 5715)}};

  std::vector<ZoneCase> cases;
  const auto both = [&](Ctl d, P p, const Zone& z) {
    cases.push_back({d, p, Event::Press, z});
    cases.push_back({d, p, Event::Move, z});
  };
  const auto split = [&](Ctl d, P p, const Zone& press, const Zone& hover) {
    cases.push_back({d, p, Event::Press, press});
    cases.push_back({d, p, Event::Move, hover});
  };

  split(Ctl::Image1, P::LipSealInnerEnd, lipInner, lipInnerHover);
  split(Ctl::Image1, P::LipSealOuterEnd, lipOuter, lipOuterHover);
  split(Ctl::Image1, P::BoreGrooveInner, edgeInner, bandInner);
  split(Ctl::Image1, P::BoreGrooveOuter, edgeOuter, bandOuter);

  both(Ctl::Image2, P::FaceGasket, gasketOut);
  split(Ctl::Image2, P::BoreGrooveInner, edgeInner, bandInner);
  split(Ctl::Image2, P::BoreGrooveOuter, edgeOuter, bandOuter);
  both(Ctl::Image2, P::CollarFaceOutside, collarOut);
  both(Ctl::Image2, P::HousingFaceOuter, faceOuter);

  both(Ctl::Image3, P::FaceGasket, gasketIn);
  both(Ctl::Image3, P::BoreGrooveInner, edgeInner);
  both(Ctl::Image3, P::BoreGrooveOuter, edgeOuter);
  both(Ctl::Image3, P::HousingFaceInner, faceInner);
  both(Ctl::Image3, P::CollarFaceInside, collarIn);

  both(Ctl::Image4, P::FaceGasket, gasketOut);
  both(Ctl::Image4, P::CollarFaceOutside, collarOut);
  both(Ctl::Image4, P::HousingFaceOuter, faceOuter);
  both(Ctl::Image4, P::BoreGrooveInner, edgeInner);
  both(Ctl::Image4, P::CornerOuter, edgeOuter);
  both(Ctl::Image4, P::SpigotGrooveOuter, grooveOuter);

  both(Ctl::Image5, P::FaceGasket, gasketIn);
  both(Ctl::Image5, P::CornerInner, edgeInner);
  both(Ctl::Image5, P::BoreGrooveOuter, edgeOuter);
  both(Ctl::Image5, P::HousingFaceInner, faceInner);
  both(Ctl::Image5, P::CollarFaceInside, collarIn);
  both(Ctl::Image5, P::SpigotGrooveInner, grooveInner);

  split(Ctl::Image6, P::ShaftGrooveInner, {{lessThan(2190), kAny}},
        {{iv(1100, 2190), iv(0, 2685)}});
  split(Ctl::Image6, P::ShaftGrooveOuter, {{{2190, kInf, true}, kAny}},
        {{{2190, 3500, true}, iv(0, 2685)}});

  for (Ctl d : {Ctl::Image7, Ctl::Image8}) {
    both(d, P::LipSealInnerEnd, lipInner);
    cases.back().zone = lipInnerHover;
    both(d, P::LipSealOuterEnd, lipOuter);
    cases.back().zone = lipOuterHover;
    both(d, P::BoreCirclePairInner, edgeInner);
    both(d, P::BoreCirclePairOuter, edgeOuter);
    both(d, P::ShaftGrooveInner, grooveInner);
    both(d, P::ShaftGrooveOuter, grooveOuter);
  }
  both(Ctl::Image7, P::FaceGasket, gasketOut);
  split(Ctl::Image7, P::CollarFaceOutside, collarOut, {{iv(4675, 5500), iv(1575, 5715)}});
  both(Ctl::Image7, P::HousingFaceOuter, faceOuter);
  both(Ctl::Image8, P::FaceGasket, gasketIn);
  both(Ctl::Image8, P::HousingFaceInner, faceInner);
  split(Ctl::Image8, P::CollarFaceInside, collarIn, {{iv(2500, 3300), iv(1575, 5715)}});
  return cases;
}

struct Probe {
  float x, y;
};

// Just inside, on and just outside every finite bound of every row, the other coordinate in the
// middle of the row.
std::vector<Probe> probesOf(const Zone& zone) {
  std::vector<Probe> probes;
  for (const Box& b : zone) {
    for (float bound : {b.x.low, b.x.high})
      if (bound != kInf && bound != -kInf)
        for (float dx : {-1.f, 0.f, 1.f}) probes.push_back({bound + dx, b.y.middle()});
    for (float bound : {b.y.low, b.y.high})
      if (bound != kInf && bound != -kInf)
        for (float dy : {-1.f, 0.f, 1.f}) probes.push_back({b.x.middle(), bound + dy});
  }
  return probes;
}

bool holds(const Zone& z, Probe p) {
  for (const Box& b : z)
    if (b.holds(p.x, p.y)) return true;
  return false;
}

class Zones : public SealFixture {};

// At each probe, exactly the positions of the chosen kind whose zone holds the point show, on a
// press and on a movement; a press writes the drawing's value into their flags and no other.
TEST_F(Zones, EveryBoundOfEveryZone) {
  const std::vector<ZoneCase> cases = zoneCases();
  int probed = 0;
  for (const ZoneCase& zc : cases) {
    for (const Probe pr : probesOf(zc.zone)) {
      RecordingPort port;
      obt::Program gProgram(port);
      obt::Form1& g = gProgram.form1();
      const SealKind kind = kindOf(zc.position);
      g.vars().placingORing = kind == SealKind::ORing;
      g.vars().placingFlatGasket = kind == SealKind::FlatGasket;
      g.vars().placingLipSeal = kind == SealKind::LipSeal;
      // Every sibling of the same kind on this drawing, with its zone for this event.
      std::vector<const ZoneCase*> siblings;
      for (const ZoneCase& other : cases)
        if (other.drawing == zc.drawing && other.event == zc.event &&
            kindOf(other.position) == kind)
          siblings.push_back(&other);
      for (const ZoneCase* s : siblings) {
        const obt::SealPositionInfo& info = obt::info(s->position);
        // A flag that the press must overwrite if it acts, and leave alone otherwise.
        obt::writeFlag(g.vars(), info.flag, 1 - info.pressValueOn(zc.drawing));
        if (zc.event == Event::Move) {
          obt::writeFlag(g.vars(), info.flag, 0);
          for (Ctl c : overlaysOf(s->position, zc.drawing)) g.show(c);
        }
      }
      if (zc.event == Event::Press)
        obt::drawingMouseDown(g, zc.drawing, pr.x, pr.y, port);
      else
        obt::drawingMouseMove(g, zc.drawing, pr.x, pr.y);

      for (const ZoneCase* s : siblings) {
        const bool in = holds(s->zone, pr);
        SCOPED_TRACE(nameOf(zc.drawing) + (zc.event == Event::Press ? " press " : " move ") +
                     nameOf(s->position) + " at " + std::to_string(pr.x) + ", " +
                     std::to_string(pr.y));
        for (Ctl c : overlaysOf(s->position, zc.drawing)) EXPECT_EQ(g.visible(c), in) << nameOf(c);
        if (zc.event == Event::Press) {
          const obt::SealPositionInfo& info = obt::info(s->position);
          const int expected =
              in ? info.pressValueOn(zc.drawing) : 1 - info.pressValueOn(zc.drawing);
          EXPECT_EQ(obt::isInstalled(g.vars(), info.flag), expected == 1);
        }
      }
      ++probed;
    }
  }
  EXPECT_GT(probed, 500);
}

// The zones above are every position each drawing offers, and only those; a press installs at
// once on the bare housing and for the flat gasket on the shouldered plug outside, nowhere else.
TEST_F(Zones, EachDrawingOffersTheCataloguePositions) {
  const std::vector<ZoneCase> cases = zoneCases();
  for (int n = 1; n <= 8; ++n) {
    const Ctl d = obt::image(n);
    for (int i = 0; i < obt::kSealPositionCount; ++i) {
      const auto p = static_cast<SealPosition>(i);
      const bool inTable = std::ranges::any_of(
          cases, [&](const ZoneCase& z) { return z.drawing == d && z.position == p; });
      const int value = obt::info(p).pressValueOn(d);
      EXPECT_EQ(inTable, value != obt::kNotOffered) << nameOf(d) << " " << nameOf(p);
      const bool installsAtOnce =
          d == Ctl::Image1 || (d == Ctl::Image4 && p == SealPosition::FaceGasket);
      if (inTable) {
        EXPECT_EQ(value, installsAtOnce ? 1 : 0) << nameOf(d) << " " << nameOf(p);
      }
    }
  }
}

// Far from the bounds, with no kind chosen or with another kind, nothing answers.
TEST_F(Zones, OnlyTheChosenKindAnswers) {
  for (const ZoneCase& zc : zoneCases()) {
    RecordingPort port;
    obt::Program gProgram(port);
    obt::Form1& g = gProgram.form1();
    const SealKind kind = kindOf(zc.position);
    const Probe middle{zc.zone[0].x.middle(), zc.zone[0].y.middle()};
    SCOPED_TRACE(nameOf(zc.drawing) + " " + nameOf(zc.position));
    for (int other = 0; other < 4; ++other) {
      if (other == static_cast<int>(kind) + 1) continue;
      g.vars().placingORing = other == 1;
      g.vars().placingFlatGasket = other == 2;
      g.vars().placingLipSeal = other == 3;
      if (zc.event == Event::Press)
        obt::drawingMouseDown(g, zc.drawing, middle.x, middle.y, port);
      else
        obt::drawingMouseMove(g, zc.drawing, middle.x, middle.y);
      for (Ctl c : overlaysOf(zc.position, zc.drawing)) EXPECT_FALSE(g.visible(c)) << nameOf(c);
    }
    g.vars().placingORing = kind == SealKind::ORing;
    g.vars().placingFlatGasket = kind == SealKind::FlatGasket;
    g.vars().placingLipSeal = kind == SealKind::LipSeal;
    if (zc.event == Event::Press)
      obt::drawingMouseDown(g, zc.drawing, middle.x, middle.y, port);
    else
      obt::drawingMouseMove(g, zc.drawing, middle.x, middle.y);
    for (Ctl c : overlaysOf(zc.position, zc.drawing)) EXPECT_TRUE(g.visible(c)) << nameOf(c);
  }
}

}  // namespace
