/*
 * Holds the pointer zones of the eight drawings as constant tables built from a few range helpers,
 * and answers three lookups over them. Each drawing's row in kDrawingZones points at its block
 * array, which the press and movement handlers walk in array order, testing the press or hover
 * zone of each block against X and Y in twips relative to the drawing. gasketPlacement turns a
 * drawing's GasketRow into window positions from the patch's design place. displacedBy gives the
 * pictures that a lip-seal press hides.
 */
#include "placement/zones.h"

namespace obt {
namespace {

using P = SealPosition;
using enum FlatGasketSeat;

// Both bounds are strict: open(3300, 3975) holds 3300.5 but neither 3300 nor 3975.
constexpr Range open(float low, float high) {
  return {.low = low, .high = high};
}
constexpr Range below(float high) {
  return {.high = high};
}
constexpr Range above(float low) {
  return {.low = low};
}
// Both bounds are infinite and strict, so it holds every finite coordinate.
constexpr Range any{};

constexpr Zone zone(Range x, Range y) {
  return {.rows = {{{x, y}, {}}}, .rowCount = 1};
}
// Both rows share one X range. rowHolding tests the upper row first, so a point that lies in both
// rows answers 0.
constexpr Zone rows(Range x, Range upperY, Range lowerY) {
  return {.rows = {{{x, upperY}, {x, lowerY}}}, .rowCount = 2};
}

// The housing wall, which the bore crosses, split into its inner and outer halves. The lower rows
// of the outer half start 10 twips lower than those of the inner half.
constexpr Range kInnerHalf = open(3300, 3975);
// kInnerHalf ends and kOuterHalf starts at 3975 with strict bounds, so a pointer at exactly X =
// 3975 lies in neither half.
constexpr Range kOuterHalf = open(3975, 4675);
// These values set where the lower row starts. With edgeRows the lower row is (4965, 5165) for the
// inner half and (4975, 5165) for the outer half.
constexpr float kInnerL = 4965, kOuterL = 4975;

// With Y between 2000 and 2280 the answer is row 0. With Y = 5000 on the inner half it is row 1.
// With Y = 3000 no row holds the point.
constexpr Zone edgeRows(Range half, float l) {
  return rows(half, open(2000, 2280), open(l, 5165));
}
constexpr Zone lipRows(Range half, float l) {
  return rows(half, open(1800, 2280), open(l, 5300));
}
constexpr Range kBand = open(2000, 5165);
constexpr Range kGrooveBand = open(2280, 4965);
// Open-ended rows outside the band: the upper row holds any Y below 2000 and the lower row any Y
// above 5165.
constexpr Zone faceRows(Range x) {
  return rows(x, below(2000), above(5165));
}
constexpr Range kCollarRows = open(1575, 5715);
constexpr Range kGasketY = open(1570, 5750);

// The press and hover zones are one and the same, and echoesFlagOnUpperRow keeps its default of
// false.
constexpr Block same(P p, Zone z) {
  return {p, z, z};
}

// The hover zone is one rectangle from 1800 to 5300 that covers both press rows and the gap
// between them. A pointer at (3500, 3000) therefore shows the preview, while a press at that point
// does nothing.
constexpr Block kLipInner = {P::LipSealInnerEnd, lipRows(kInnerHalf, kInnerL),
                             zone(kInnerHalf, open(1800, 5300))};
constexpr Block kLipOuter = {P::LipSealOuterEnd, lipRows(kOuterHalf, kOuterL),
                             zone(kOuterHalf, open(1800, 5300))};
// Only drawings whose row carries a GasketRow list a FaceGasket block, because showing or hiding
// that position reads *gasket.
constexpr Block kGasketOutside = same(P::FaceGasket, zone(open(4000, 5000), kGasketY));
constexpr Block kGasketInside = same(P::FaceGasket, zone(open(2500, 3750), kGasketY));
constexpr Block kBoreInnerEdges = same(P::BoreGrooveInner, edgeRows(kInnerHalf, kInnerL));
constexpr Block kBoreOuterEdges = same(P::BoreGrooveOuter, edgeRows(kOuterHalf, kOuterL));
// A press counts only in the two edge rows, but the preview answers anywhere in the whole band
// from 2000 to 5165.
constexpr Block kBoreInnerBand = {P::BoreGrooveInner, edgeRows(kInnerHalf, kInnerL),
                                  zone(kInnerHalf, kBand)};
constexpr Block kBoreOuterBand = {P::BoreGrooveOuter, edgeRows(kOuterHalf, kOuterL),
                                  zone(kOuterHalf, kBand)};
constexpr Block kCirclesInner = same(P::BoreCirclePairInner, edgeRows(kInnerHalf, kInnerL));
constexpr Block kCirclesOuter = same(P::BoreCirclePairOuter, edgeRows(kOuterHalf, kOuterL));
constexpr Block kShaftInner = same(P::ShaftGrooveInner, zone(kInnerHalf, kGrooveBand));
constexpr Block kShaftOuter = same(P::ShaftGrooveOuter, zone(kOuterHalf, kGrooveBand));
constexpr Block kHousingInner = same(P::HousingFaceInner, faceRows(open(3300, 3900)));
constexpr Block kHousingOuter = same(P::HousingFaceOuter, faceRows(open(3900, 4675)));
constexpr Block kCollarInside = same(P::CollarFaceInside, zone(below(3300), kCollarRows));
constexpr Block kCollarOutside = same(P::CollarFaceOutside, zone(above(4675), kCollarRows));

// The inner lip-seal block is rebuilt here with the echo set, so on this drawing only, an
// upper-row press on it shows the flag. Image1 is also the only drawing whose row sets
// hidesShaftGroovesOnMove and lipFlagBeforeDisplacement.
constexpr Block kImage1[] = {
    {P::LipSealInnerEnd, kLipInner.press, kLipInner.hover, true},
    kLipOuter,
    kBoreInnerBand,
    kBoreOuterBand,
};
constexpr Block kImage2[] = {kGasketOutside, kBoreInnerBand, kBoreOuterBand, kCollarOutside,
                             kHousingOuter};
constexpr Block kImage3[] = {kGasketInside, kBoreInnerEdges, kBoreOuterEdges, kHousingInner,
                             kCollarInside};
constexpr Block kImage4[] = {
    kGasketOutside,
    kCollarOutside,
    kHousingOuter,
    kBoreInnerEdges,
    same(P::CornerOuter, edgeRows(kOuterHalf, kOuterL)),
    same(P::SpigotGrooveOuter, zone(kOuterHalf, kGrooveBand)),
};
constexpr Block kImage5[] = {
    kGasketInside,   same(P::CornerInner, edgeRows(kInnerHalf, kInnerL)),
    kBoreOuterEdges, kHousingInner,
    kCollarInside,   same(P::SpigotGrooveInner, zone(kInnerHalf, kGrooveBand)),
};
// The shaft piece: a press anywhere places one of its two O-rings; X = 2190 is the outer one's.
constexpr Block kImage6[] = {
    {P::ShaftGrooveInner, zone(below(2190), any), zone(open(1100, 2190), open(0, 2685))},
    {P::ShaftGrooveOuter, zone({.low = 2190, .lowIncluded = true}, any),
     zone({.low = 2190, .high = 3500, .lowIncluded = true}, open(0, 2685))},
};
// The outside collar face keeps its press zone, which is open to the right, but its preview is
// narrowed to X between 4675 and 5500.
constexpr Block kImage7[] = {
    kLipInner,
    kLipOuter,
    kGasketOutside,
    kCirclesInner,
    kCirclesOuter,
    kShaftInner,
    kShaftOuter,
    {P::CollarFaceOutside, kCollarOutside.press, zone(open(4675, 5500), kCollarRows)},
    kHousingOuter,
};
// Likewise, the inside collar face previews only for X between 2500 and 3300, while a press still
// answers anywhere left of 3300.
constexpr Block kImage8[] = {
    kLipInner,
    kLipOuter,
    kGasketInside,
    kHousingInner,
    {P::CollarFaceInside, kCollarInside.press, zone(open(2500, 3300), kCollarRows)},
    kCirclesInner,
    kCirclesOuter,
    kShaftInner,
    kShaftOuter,
};

// clang-format off
constexpr std::array<DrawingZones, kDrawings.size()> kDrawingZones = {{
  // drawing, its blocks, hides the shaft grooves on a move, lip-seal flag first, groove colour;
  // flat gasket: upper top, lower top, left, strips right of the patch, height, patch, filler, seat
  {Ctl::Image1, kImage1, true,  true,  kSilver, std::nullopt},
  {Ctl::Image2, kImage2, false, false, kSilver, GasketRow{4150, 7765, 8400, false, 900, Ctl::Shape6,  GasketFiller::None,         OuterFace}},
  {Ctl::Image3, kImage3, false, false, kSilver, GasketRow{4140, 7765, 6920, false, 920, Ctl::Shape7,  GasketFiller::None,         InnerFace}},
  {Ctl::Image4, kImage4, false, false, kSilver, GasketRow{4150, 7765, 8400, false, 900, Ctl::Image31, GasketFiller::None,         OuterFace}},
  {Ctl::Image5, kImage5, false, false, kSilver, GasketRow{4130, 7765, 6920, false, 920, Ctl::Image32, GasketFiller::None,         InnerFace}},
  {Ctl::Image6, kImage6, false, false, kPink,   std::nullopt},
  {Ctl::Image7, kImage7, false, false, kPink,   GasketRow{4370, 7770, 8400, false, 710, Ctl::Image33, GasketFiller::LeftOfPatch,  OnShaft}},
  {Ctl::Image8, kImage8, false, false, kPink,   GasketRow{4370, 7770, 0,    true,  710, Ctl::Image35, GasketFiller::RightOfPatch, OnShaft}},
}};

// The hiding order of a lip-seal press, which follows array order.
constexpr Ctl kDisplacedByInner[] = {Ctl::Image38, Ctl::Image39, Ctl::Image19, Ctl::Image20,
                                     Ctl::Image23, Ctl::Image24};
constexpr Ctl kDisplacedByOuter[] = {Ctl::Image36, Ctl::Image37, Ctl::Image21, Ctl::Image22,
                                     Ctl::Image25, Ctl::Image26};
// clang-format on

}  // namespace

// Linear search that returns the first row naming the drawing. Any other control gets nullptr,
// which both mouse handlers treat as nothing to do.
const DrawingZones* drawingZones(Ctl drawing) {
  for (const DrawingZones& d : kDrawingZones)
    if (d.drawing == drawing) return &d;
  return nullptr;
}

GasketPlacement gasketPlacement(const GasketRow& g) {
  const ControlDesign& patch = design(g.patch);
  const int patchRight = patch.left + patch.width;
  // The fields in order are stripsLeft, upperTop, lowerTop, height and fillerLeft. When
  // stripsRightOfPatch is set, g.left is ignored, as with the 0 of Image8's row.
  GasketPlacement p{g.stripsRightOfPatch ? patchRight : g.left, g.upperTop, g.lowerTop, g.height,
                    std::nullopt};
  // The filler ends flush with the patch's left edge. For example, a patch at left 5000 and an
  // Image34 that is 300 wide give fillerLeft 4700.
  if (g.filler == GasketFiller::LeftOfPatch) p.fillerLeft = patch.left - design(Ctl::Image34).width;
  if (g.filler == GasketFiller::RightOfPatch) p.fillerLeft = patchRight;
  return p;
}

// Any position other than the two lip-seal ends gets an empty span, so the press handler's hiding
// loops do nothing for them.
std::span<const Ctl> displacedBy(SealPosition lipSeal) {
  if (lipSeal == SealPosition::LipSealInnerEnd) return kDisplacedByInner;
  if (lipSeal == SealPosition::LipSealOuterEnd) return kDisplacedByOuter;
  return {};
}

}  // namespace obt
