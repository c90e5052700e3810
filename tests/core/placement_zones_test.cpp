// Where each position answers the pointer, on every drawing, for a press and for a movement: the
// zones as the design bounds them, probed on each bound, one twip inside it and one twip outside.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "core/designed_layout.h"
#include "session.h"

using namespace placement_test;
using P = SealPosition;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// A rectangle of a zone, in twips relative to the drawing. Every bound is strict, but for the one
// zone that holds its left bound.
struct Row {
  float left = -kInf, right = kInf, top = -kInf, bottom = kInf;
  bool holdsLeft = false;
};
using Zone = std::vector<Row>;

enum class Event { Press, Move };

struct ZoneCase {
  Ctl drawing;
  SealPosition position;
  Event event;
  Zone zone;
};

// The zones of every position on every drawing, as the design gives them.
std::vector<ZoneCase> zoneCases() {
  // The housing wall split at X 3975 into its inner and outer halves; the lower rows start at Y
  // 4965 in the inner half and 4975 in the outer one.
  const auto inner = [](float top, float bottom) { return Row{3300, 3975, top, bottom}; };
  const auto outer = [](float top, float bottom) { return Row{3975, 4675, top, bottom}; };
  const Zone lipInner = {inner(1800, 2280), inner(4965, 5300)};
  const Zone lipOuter = {outer(1800, 2280), outer(4975, 5300)};
  const Zone lipInnerHover = {inner(1800, 5300)};
  const Zone lipOuterHover = {outer(1800, 5300)};
  const Zone edgeInner = {inner(2000, 2280), inner(4965, 5165)};
  const Zone edgeOuter = {outer(2000, 2280), outer(4975, 5165)};
  const Zone bandInner = {inner(2000, 5165)};
  const Zone bandOuter = {outer(2000, 5165)};
  const Zone grooveInner = {inner(2280, 4965)};
  const Zone grooveOuter = {outer(2280, 4965)};
  const Zone gasketOut = {{4000, 5000, 1570, 5750}};
  const Zone gasketIn = {{2500, 3750, 1570, 5750}};
  const Zone faceInner = {{3300, 3900, -kInf, 2000}, {3300, 3900, 5165, kInf}};
  const Zone faceOuter = {{3900, 4675, -kInf, 2000}, {3900, 4675, 5165, kInf}};
  const Zone collarOut = {{4675, kInf, 1575, 5715}};
  const Zone collarIn = {{-kInf, 3300, 1575, 5715}};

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

  // The shaft piece: a press anywhere places one of its O-rings, and X 2190 is the outer one's.
  split(Ctl::Image6, P::ShaftGrooveInner, {{-kInf, 2190}}, {{1100, 2190, 0, 2685}});
  split(Ctl::Image6, P::ShaftGrooveOuter, {{2190, kInf, -kInf, kInf, true}},
        {{2190, 3500, 0, 2685, true}});

  for (Ctl d : {Ctl::Image7, Ctl::Image8}) {
    split(d, P::LipSealInnerEnd, lipInner, lipInnerHover);
    split(d, P::LipSealOuterEnd, lipOuter, lipOuterHover);
    both(d, P::BoreCirclePairInner, edgeInner);
    both(d, P::BoreCirclePairOuter, edgeOuter);
    both(d, P::ShaftGrooveInner, grooveInner);
    both(d, P::ShaftGrooveOuter, grooveOuter);
  }
  both(Ctl::Image7, P::FaceGasket, gasketOut);
  split(Ctl::Image7, P::CollarFaceOutside, collarOut, {{4675, 5500, 1575, 5715}});
  both(Ctl::Image7, P::HousingFaceOuter, faceOuter);
  both(Ctl::Image8, P::FaceGasket, gasketIn);
  both(Ctl::Image8, P::HousingFaceInner, faceInner);
  split(Ctl::Image8, P::CollarFaceInside, collarIn, {{2500, 3300, 1575, 5715}});
  return cases;
}

struct Probe {
  float x, y;
  bool inside;
};

float middle(float low, float high) {
  if (low == -kInf && high == kInf) return 1000;
  if (low == -kInf) return high - 300;
  if (high == kInf) return low + 300;
  return (low + high) / 2;
}

// On each finite bound of each row, and one twip on either side of it, the other coordinate in the
// middle of the row. The rows of a zone lie apart, so a point outside one row is outside the zone.
std::vector<Probe> probesOf(const Zone& zone) {
  std::vector<Probe> probes;
  for (const Row& r : zone) {
    const float mx = middle(r.left, r.right), my = middle(r.top, r.bottom);
    if (r.left != -kInf)
      probes.insert(probes.end(),
                    {{r.left - 1, my, false}, {r.left, my, r.holdsLeft}, {r.left + 1, my, true}});
    if (r.right != kInf)
      probes.insert(probes.end(),
                    {{r.right - 1, my, true}, {r.right, my, false}, {r.right + 1, my, false}});
    if (r.top != -kInf)
      probes.insert(probes.end(),
                    {{mx, r.top - 1, false}, {mx, r.top, false}, {mx, r.top + 1, true}});
    if (r.bottom != kInf)
      probes.insert(probes.end(),
                    {{mx, r.bottom - 1, true}, {mx, r.bottom, false}, {mx, r.bottom + 1, false}});
  }
  return probes;
}

bool drawn(const obt::Form1& f, SealPosition p, Ctl drawing) {
  const std::vector<Ctl> overlays = overlaysOf(p, drawing);
  return !overlays.empty() && std::ranges::all_of(overlays, [&](Ctl c) { return f.visible(c); });
}

bool hiddenAll(const obt::Form1& f, SealPosition p, Ctl drawing) {
  return std::ranges::none_of(overlaysOf(p, drawing), [&](Ctl c) { return f.visible(c); });
}

using test_support::Point;
using test_support::UserActs;
constexpr obt::MouseButtons kLeft = 1;

// Where a press on the drawing takes the pointer and places nothing of the kind: away from every
// zone; on the shaft piece, where every press places an O-ring, the inner one's zone (the movement
// that follows takes it off again).
Point anchorOn(Ctl drawing) {
  return drawing == Ctl::Image6 ? UserActs::on(drawing, 1000, 1000)
                                : UserActs::on(drawing, 150, 150);
}

}  // namespace

// At each probe the position shows exactly when the probe lies in its zone, and no other position
// of the same kind shows with it (the zones of one kind never overlap). A press there writes the
// drawing's value into the position's flag, or leaves it. A movement writes no flag: the pointer,
// held by a press on the drawing, first previews the position in the middle of its zone, then
// moves to the probe, where the drawing still hears it, over the seal it shows too; inside the
// zone a mere hover previews it as well.
TEST(Zones, EveryBoundOfEveryZone) {
  const std::vector<ZoneCase> cases = zoneCases();
  int probed = 0;
  for (const ZoneCase& zc : cases) {
    const SealKind kind = kindOf(zc.position);
    std::vector<SealPosition> sameKind;
    for (const ZoneCase& other : cases)
      if (other.drawing == zc.drawing && other.event == zc.event && kindOf(other.position) == kind)
        sameKind.push_back(other.position);
    const int written = pressWrites(zc.drawing, zc.position);
    const Point middleOfZone = UserActs::on(zc.drawing, middle(zc.zone[0].left, zc.zone[0].right),
                                            middle(zc.zone[0].top, zc.zone[0].bottom));

    for (const Probe pr : probesOf(zc.zone)) {
      SCOPED_TRACE(nameOf(zc.drawing) + (zc.event == Event::Press ? " press " : " move ") +
                   nameOf(zc.position) + " at " + std::to_string(pr.x) + ", " +
                   std::to_string(pr.y) + (pr.inside ? " (inside)" : " (outside)"));
      const Point at = UserActs::on(zc.drawing, pr.x, pr.y);
      Session s;
      s.part(zc.drawing);
      s.kind(kind);
      if (zc.event == Event::Press) {
        s.pressAt(at);
        EXPECT_EQ(installedFlag(s.form1().vars(), zc.position), pr.inside ? written : 0);
      } else {
        if (pr.inside) {
          Session hovered;
          hovered.part(zc.drawing);
          hovered.kind(kind);
          hovered.moveTo(at);
          EXPECT_TRUE(drawn(hovered.form1(), zc.position, zc.drawing)) << "hovered";
        }
        s.pressAt(anchorOn(zc.drawing));
        s.moveTo(middleOfZone, kLeft);
        EXPECT_TRUE(drawn(s.form1(), zc.position, zc.drawing)) << "in the middle of the zone";
        std::vector<float> flags = variablesOf(s.form1());
        s.moveTo(at, kLeft);
        std::vector<float> after = variablesOf(s.form1());
        after[2] = flags[2];  // a preview of the flat gasket writes its seat, no flag
        EXPECT_EQ(after, flags);
      }
      if (pr.inside)
        EXPECT_TRUE(drawn(s.form1(), zc.position, zc.drawing));
      else
        EXPECT_TRUE(hiddenAll(s.form1(), zc.position, zc.drawing));
      EXPECT_LE(std::ranges::count_if(
                    sameKind, [&](SealPosition p) { return drawn(s.form1(), p, zc.drawing); }),
                1);
      ++probed;
    }
  }
  EXPECT_GT(probed, 500);
}

// Sweeping each drawing with the pointer, for each seal kind, finds the positions the design has
// each drawing offer, and no other; a press installs at once on the bare housing and, for the flat
// gasket, on the shouldered plug outside, and nowhere else.
TEST(Zones, EachDrawingOffersItsPositions) {
  for (int n = 1; n <= 8; ++n) {
    const Ctl drawing = obt::image(n);
    SCOPED_TRACE(nameOf(drawing));
    const std::vector<SealPosition> offered = offeredOn(drawing);
    const std::set<SealPosition> positions(offered.begin(), offered.end());
    std::vector<std::pair<SealPosition, std::vector<Ctl>>> drawnBy;
    for (int i = 0; i < obt::kSealPositionCount; ++i) {
      const auto p = static_cast<SealPosition>(i);
      if (!overlaysOf(p, drawing).empty()) drawnBy.emplace_back(p, overlaysOf(p, drawing));
    }
    const designed::Placed& rect = designed::placed(nameOf(drawing));
    std::map<SealPosition, float> pressed, hovered;  // position, the flag the event leaves
    for (SealKind kind : {SealKind::ORing, SealKind::FlatGasket, SealKind::LipSeal}) {
      Session s;
      s.part(drawing);
      s.kind(kind);
      // Every 150 twips, narrower than any zone, over the drawing where the zones lie.
      for (float x = 0; x <= std::min(5700, rect.width - 1); x += 150)
        for (float y = 0; y <= std::min(6000, rect.height - 1); y += 150)
          for (Event e : {Event::Press, Event::Move}) {
            const Point at = UserActs::on(drawing, x, y);
            if (e == Event::Press) {
              s.pressAt(at);
              s.releaseAt(at);
            } else {
              s.moveTo(at);
            }
            bool any = false;
            for (const auto& [p, overlays] : drawnBy) {
              if (!std::ranges::all_of(overlays, [&](Ctl c) { return s.visible(c); })) continue;
              any = true;
              EXPECT_EQ(kindOf(p), kind) << nameOf(p);
              (e == Event::Press ? pressed : hovered)[p] = installedFlag(s.form1().vars(), p);
            }
            if (any) drawing == Ctl::Image1 ? s.reset() : s.part(drawing);
          }
    }
    std::set<SealPosition> pressedSet, hoveredSet;
    for (const auto& [p, flag] : pressed) {
      pressedSet.insert(p);
      EXPECT_EQ(flag, pressWrites(drawing, p)) << nameOf(p);
    }
    for (const auto& [p, flag] : hovered) {
      hoveredSet.insert(p);
      EXPECT_EQ(flag, 0) << nameOf(p);
    }
    EXPECT_EQ(pressedSet, positions);
    EXPECT_EQ(hoveredSet, positions);
  }
}

// In the middle of its zone, with no kind chosen or with another kind, nothing answers.
TEST(Zones, OnlyTheChosenKindAnswers) {
  for (const ZoneCase& zc : zoneCases()) {
    const SealKind kind = kindOf(zc.position);
    const Point mid = UserActs::on(zc.drawing, middle(zc.zone[0].left, zc.zone[0].right),
                                   middle(zc.zone[0].top, zc.zone[0].bottom));
    SCOPED_TRACE(nameOf(zc.drawing) + (zc.event == Event::Press ? " press " : " move ") +
                 nameOf(zc.position));
    for (const std::optional<SealKind> chosen :
         {std::optional<SealKind>{}, std::optional{SealKind::ORing},
          std::optional{SealKind::FlatGasket}, std::optional{SealKind::LipSeal}}) {
      Session s;
      s.part(zc.drawing);
      if (chosen) s.kind(*chosen);
      zc.event == Event::Press ? s.pressAt(mid) : s.moveTo(mid);
      if (chosen == kind)
        EXPECT_TRUE(drawn(s.form1(), zc.position, zc.drawing));
      else
        EXPECT_TRUE(hiddenAll(s.form1(), zc.position, zc.drawing))
            << (chosen ? static_cast<int>(*chosen) : -1);
    }
  }
}
