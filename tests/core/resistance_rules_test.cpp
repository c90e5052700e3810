#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "check_setup.h"
#include "designed_texts.h"

using namespace designed;
using enum obt::Ctl;
using P = obt::SealPosition;

namespace {

// A box no rule wrote keeps what it held: on a new analysis window, its design text.
constexpr std::string_view kUnwritten = kNoProposal;

// The design's rows: the seals that count on each part drawing, and its family.
struct Row {
  obt::Ctl drawing;
  std::vector<P> counting;
  bool plug;
  // An O-ring place offered with the lip seals there that does not count on the drawing but keeps
  // the lip-seal rules from writing the resistance verdict.
  P besideLipSeal;
};
const Row kRows[] = {
    {Image2, {P::FaceGasket, P::HousingFaceOuter, P::CollarFaceOutside}, true, P::ShaftGrooveOuter},
    {Image3, {P::FaceGasket, P::HousingFaceInner, P::CollarFaceInside}, true, P::ShaftGrooveOuter},
    {Image4,
     {P::FaceGasket, P::CornerOuter, P::SpigotGrooveOuter, P::HousingFaceOuter,
      P::CollarFaceOutside},
     true,
     P::ShaftGrooveOuter},
    {Image5,
     {P::FaceGasket, P::CornerInner, P::SpigotGrooveInner, P::HousingFaceInner,
      P::CollarFaceInside},
     true,
     P::ShaftGrooveOuter},
    {Image6,
     {P::BoreGrooveOuter, P::BoreGrooveInner, P::LipSealInnerEnd, P::LipSealOuterEnd},
     false,
     P::ShaftGrooveOuter},
    {Image7,
     {P::ShaftGrooveOuter, P::ShaftGrooveInner, P::BoreCirclePairOuter, P::HousingFaceOuter,
      P::CollarFaceOutside, P::LipSealInnerEnd, P::LipSealOuterEnd},
     false,
     P::BoreCirclePairInner},
    {Image8,
     {P::ShaftGrooveOuter, P::ShaftGrooveInner, P::BoreCirclePairInner, P::HousingFaceInner,
      P::CollarFaceInside, P::LipSealInnerEnd, P::LipSealOuterEnd},
     false,
     P::BoreCirclePairOuter},
};

bool isLipSeal(P p) {
  return p == P::LipSealInnerEnd || p == P::LipSealOuterEnd;
}

std::string resistance(const Assembly& a, const Specs& specs = {}) {
  Session s;
  buildAndCheck(s, a, specs);
  EXPECT_TRUE(s.boxes().empty());
  return s.form4().ResistanceVerdict;
}

}  // namespace

// Which seal positions count as a seal on each drawing, each put there alone, at no pressure and
// no speed; then the family of the drawing, by its pressure limit. A lip seal is put beside an
// O-ring place that does not count on that drawing, so that the lip-seal rules leave the verdict
// alone.
TEST(ResistanceRules, SealsThatCountOnEachDrawing) {
  for (const Row& row : kRows) {
    const std::string drawing = placement_test::nameOf(row.drawing);
    EXPECT_EQ(resistance({row.drawing, {}}), kNoSeal) << drawing;
    std::vector<P> offered = placement_test::offeredOn(row.drawing);
    if (row.drawing == Image6) {  // the housing drawing around the shaft piece offers its own
      const std::vector<P> housing = placement_test::offeredOn(Image1);
      offered.insert(offered.end(), housing.begin(), housing.end());
    }
    for (P p : offered) {
      SCOPED_TRACE(drawing + " with " + placement_test::nameOf(p));
      Assembly a{row.drawing, {p}};
      if (isLipSeal(p)) a.seals = {row.besideLipSeal, p};
      const bool counts = std::ranges::find(row.counting, p) != row.counting.end();
      EXPECT_EQ(resistance(a), counts ? kSealsOk : kNoSeal);
    }
    // 150 bar: under the O-ring limit of a plug, over the pressure limit of a shaft.
    EXPECT_EQ(resistance({row.drawing, {row.counting[1]}}, {.inside = "150"}),
              row.plug ? kSealsOk : kPressureLeaks)
        << drawing;
  }
}

TEST(ResistanceRules, BareHousingAndPlugs) {
  const Assembly gasketInside{Image3, {P::FaceGasket}};
  const Assembly ring{Image2, {P::HousingFaceOuter}};
  runVerdictCases({
      {"bare housing", {}, {}, kNoSeal, kUnwritten},
      {"bare housing with its bore grooves",
       {Image1, {P::BoreGrooveInner, P::BoreGrooveOuter}},
       {.inside = "10"},
       kNoSeal,
       kUnwritten},
      {"flat gasket, 300", gasketInside, {.inside = "300"}, kSealsOk, kUnwritten},
      {"flat gasket, 400", gasketInside, {.inside = "400"}, kSealsOk, kUnwritten},
      {"flat gasket, 400.5", gasketInside, {.inside = "400.5"}, kPressureLeaks, kUnwritten},
      {"flat gasket, -450", gasketInside, {.outside = "450"}, kPressureLeaks, kUnwritten},
      {"gasket and O-ring, 300",
       {Image2, {P::HousingFaceOuter, P::FaceGasket}},
       {.inside = "300"},
       kSealsOk,
       kUnwritten},
      {"O-rings, 230", ring, {.inside = "230"}, kSealsOk, kUnwritten},
      {"O-rings, 230.5", ring, {.inside = "230.5"}, kPressureLeaks, kAdviceFlat},
      {"O-rings, 399.5", ring, {.inside = "399.5"}, kPressureLeaks, kAdviceFlat},
      {"O-rings, 400", ring, {.inside = "400"}, kPressureLeaks, kUnwritten},
      {"O-rings, 500", ring, {.inside = "500"}, kPressureLeaks, kUnwritten},
      {"O-rings, -300", ring, {.outside = "300"}, kPressureLeaks, kAdviceFlat},
  });
}

TEST(ResistanceRules, ShaftLimitsAndAdvice) {
  const Assembly shaft{Image7, {P::ShaftGrooveOuter}};
  runVerdictCases({
      {"at both limits", shaft, {.inside = "100", .translation = "1"}, kSealsOk, kUnwritten},
      {"pressure past its limit, still", shaft, {.inside = "100.5"}, kPressureLeaks, kAdviceQuad},
      {"pressure, translation 1",
       shaft,
       {.inside = "150", .translation = "1"},
       kPressureLeaks,
       kAdviceQuad},
      {"pressure, translation -1",
       shaft,
       {.inside = "150", .translation = "-1"},
       kPressureLeaks,
       kAdviceLip},
      {"negative pressure",
       shaft,
       {.outside = "150", .translation = "1"},
       kPressureLeaks,
       kAdviceQuad},
      {"pressure 200", shaft, {.inside = "200"}, kPressureLeaks, kAdviceLip},
      {"pressure 199.5", shaft, {.inside = "199.5"}, kPressureLeaks, kAdviceQuad},
      {"pressure 400", shaft, {.inside = "400"}, kPressureLeaks, kUnwritten},
      {"pressure 399.5, rotating",
       shaft,
       {.inside = "399.5", .rotation = "100"},
       kPressureLeaks,
       kAdviceLip},
      {"translation 3",
       shaft,
       {.inside = "50", .translation = "3"},
       kSlidingSpeedHigh,
       kAdviceQuad},
      {"translation 2", shaft, {.translation = "2"}, kSlidingSpeedHigh, kAdviceQuad},
      // With a little rotation the quad ring is out; the lip seal needs a translation under 2.
      {"translation 2, rotating",
       shaft,
       {.translation = "2", .rotation = "1"},
       kSlidingSpeedHigh,
       kUnwritten},
      {"translation 1.9, rotating",
       shaft,
       {.translation = "1.9", .rotation = "1"},
       kSlidingSpeedHigh,
       kAdviceLip},
      {"translation 1.5", shaft, {.translation = "1.5"}, kSlidingSpeedHigh, kAdviceQuad},
      {"translation 7.5", shaft, {.translation = "7.5"}, kSlidingSpeedHigh, kAdviceQuad},
      {"translation 8", shaft, {.translation = "8"}, kSlidingSpeedHigh, kUnwritten},
      {"translation -1.5", shaft, {.translation = "-1.5"}, kSlidingSpeedHigh, kAdviceLip},
      {"sliding 14.5", shaft, {.translation = "-14.5"}, kSlidingSpeedHigh, kAdviceLip},
      {"sliding 15", shaft, {.translation = "-15"}, kSlidingSpeedHigh, kUnwritten},
      {"both limits, rotating",
       shaft,
       {.inside = "150", .rotation = "1000"},
       kSlidingSpeedHigh,
       kAdviceLip},
      {"rotation 6000", shaft, {.rotation = "6000"}, kSlidingSpeedHigh, kUnwritten},
      {"smooth shaft with shaft grooves",
       {Image6, {P::ShaftGrooveOuter, P::ShaftGrooveInner}},
       {.inside = "150"},
       kNoSeal,
       kUnwritten},
      {"smooth shaft with a bore groove",
       {Image6, {P::BoreGrooveOuter}},
       {.inside = "150"},
       kPressureLeaks,
       kAdviceQuad},
  });
}

// No drawing offers the seals below, so no user puts them there; the rows name some of them (the
// circle pairs on the shouldered plugs). Judged by the check on models built here.
TEST(ResistanceRules, SealsADrawingDoesNotOfferOnBuiltModels) {
  for (const Row& row : kRows) {
    std::vector<P> offered = placement_test::offeredOn(row.drawing);
    if (row.drawing == Image6)
      offered.insert(offered.end(), {P::BoreGrooveInner, P::BoreGrooveOuter, P::LipSealInnerEnd,
                                     P::LipSealOuterEnd});
    for (int i = 0; i < obt::kSealPositionCount; ++i) {
      const auto p = static_cast<P>(i);
      if (std::ranges::find(offered, p) != offered.end()) continue;
      SCOPED_TRACE(placement_test::nameOf(row.drawing) + " with " + placement_test::nameOf(p));
      BuiltModels m({row.drawing});
      std::vector<obt::Ctl> drawn = placement_test::overlaysOf(p, row.drawing);
      if (drawn.empty()) drawn = {Shape4, Shape5};  // a gasket with no patch of this drawing
      for (obt::Ctl c : drawn) m.form1.show(c);
      // Beside a lip seal an O-ring that does not count on the drawing, as above.
      if (isLipSeal(p))
        for (obt::Ctl c : placement_test::overlaysOf(row.besideLipSeal, row.drawing))
          m.form1.show(c);
      const bool counts = std::ranges::find(row.counting, p) != row.counting.end() ||
                          (row.drawing == Image4 && p == P::BoreCirclePairOuter) ||
                          (row.drawing == Image5 && p == P::BoreCirclePairInner);
      EXPECT_EQ(m.check().ResistanceVerdict, counts ? kSealsOk : kNoSeal);
    }
  }
}

// States no user reaches, judged by the check on models built here: a flat gasket on the bare
// housing, speeds on a plug (their fields are closed there), two part drawings at once.
TEST(ResistanceRules, UnreachableStatesOnBuiltModels) {
  constexpr std::string_view kEarlier = "earlier advice";
  struct Built {
    const char* name;
    std::initializer_list<obt::Ctl> shown;
    Specs specs;
    std::string_view resistance, proposal;
  };
  const Built cases[] = {
      {"bare housing with seals", {Image12, Image25, Shape5}, {}, kNoSeal, kEarlier},
      {"speeds do not count on a plug",
       {Image5, Image11},
       {.translation = "50", .rotation = "9000"},
       kSealsOk,
       kEarlier},
      {"plug then shaft",
       {Image2, Image25, Image7, Image9},
       {.inside = "300"},
       kPressureLeaks,
       kAdviceLip},
      {"sealed plug then bare plug", {Image2, Image25, Image3}, {}, kNoSeal, kEarlier},
      {"bare plug then sealed plug", {Image2, Image3, Image28}, {}, kNoSeal, kEarlier},
      {"failing plug then bare shaft",
       {Image2, Image25, Image8},
       {.inside = "300"},
       kNoSeal,
       kAdviceFlat},
  };
  for (const Built& c : cases) {
    SCOPED_TRACE(c.name);
    BuiltModels m(c.shown, c.specs);
    m.form4.ImprovementProposal = kEarlier;
    const obt::Form4& f4 = m.check();
    EXPECT_EQ(f4.ResistanceVerdict, c.resistance);
    EXPECT_EQ(f4.ImprovementProposal, c.proposal);
  }
}
