#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "check_setup.h"
#include "designed_texts.h"
#include "placement_support.h"
#include "recording_port.h"

using namespace obt;
using namespace designed;
using enum Ctl;

namespace {

// What ImprovementProposal held before the check: left there when no advice rule fires.
constexpr std::string_view kEarlier = "earlier advice";

struct Verdicts {
  std::string resistance, proposal;
};

Verdicts check(const Drawing& d, const Specs& s = {}) {
  RecordingPort port;
  Program fProgram(port);
  Form1& f = fProgram.form1();
  setUp(f, d, s);
  fProgram.form4().ImprovementProposal = kEarlier;
  fProgram.test_Click();
  EXPECT_TRUE(port.boxes.empty());
  return {fProgram.form4().ResistanceVerdict, fProgram.form4().ImprovementProposal};
}

void runCases(std::initializer_list<VerdictCase> cases) {
  runVerdictCases(cases, kEarlier);
}

}  // namespace

// Which seal positions count as a seal on each drawing, each shown alone with all its pictures
// and shapes, at no pressure and no speed; then the family of the drawing, by its pressure limit.
// A lip seal is shown with an O-ring place that does not count on that drawing, so that the
// lip-seal rules leave the verdict alone.
TEST(ResistanceRules, SealsThatCountOnEachDrawing) {
  using P = SealPosition;
  struct Row {
    Ctl drawing;
    std::vector<SealPosition> counting;
    bool plug;
    SealPosition besideLipSeal;
  };
  const Row rows[] = {
      {Image2,
       {P::FaceGasket, P::HousingFaceOuter, P::CollarFaceOutside},
       true,
       P::ShaftGrooveOuter},
      {Image3,
       {P::FaceGasket, P::HousingFaceInner, P::CollarFaceInside},
       true,
       P::ShaftGrooveOuter},
      {Image4,
       {P::FaceGasket, P::CornerOuter, P::SpigotGrooveOuter, P::BoreCirclePairOuter,
        P::HousingFaceOuter, P::CollarFaceOutside},
       true,
       P::ShaftGrooveOuter},
      {Image5,
       {P::FaceGasket, P::CornerInner, P::SpigotGrooveInner, P::BoreCirclePairInner,
        P::HousingFaceInner, P::CollarFaceInside},
       true,
       P::ShaftGrooveOuter},
      {Image6,
       {P::BoreGrooveOuter, P::BoreGrooveInner, P::LipSealInnerEnd, P::LipSealOuterEnd},
       false,
       P::CollarFaceInside},
      {Image7,
       {P::ShaftGrooveOuter, P::ShaftGrooveInner, P::BoreCirclePairOuter, P::HousingFaceOuter,
        P::CollarFaceOutside, P::LipSealInnerEnd, P::LipSealOuterEnd},
       false,
       P::CollarFaceInside},
      {Image8,
       {P::ShaftGrooveOuter, P::ShaftGrooveInner, P::BoreCirclePairInner, P::HousingFaceInner,
        P::CollarFaceInside, P::LipSealInnerEnd, P::LipSealOuterEnd},
       false,
       P::CollarFaceOutside},
  };
  // What draws a position on a drawing; the strips alone where the drawing has no patch.
  const auto drawn = [](SealPosition p, Ctl drawing) {
    std::vector<Ctl> controls = placement_test::overlaysOf(p, drawing);
    if (controls.empty() && p == P::FaceGasket) controls = {Shape4, Shape5};
    return controls;
  };
  for (const Row& row : rows) {
    const std::string drawing = placement_test::nameOf(row.drawing);
    EXPECT_EQ(check({{row.drawing}}).resistance, kNoSeal) << drawing;
    for (int i = 0; i < obt::kSealPositionCount; ++i) {
      const auto p = static_cast<SealPosition>(i);
      SCOPED_TRACE(drawing + " with " + placement_test::nameOf(p));
      Drawing d{{row.drawing}};
      for (Ctl c : drawn(p, row.drawing)) d.shown.push_back(c);
      if (p == P::LipSealInnerEnd || p == P::LipSealOuterEnd)
        for (Ctl c : drawn(row.besideLipSeal, row.drawing)) d.shown.push_back(c);
      const bool counts = std::ranges::find(row.counting, p) != row.counting.end();
      EXPECT_EQ(check(d).resistance, counts ? kSealsOk : kNoSeal);
    }
    // 150 bar: under the O-ring limit of a plug, over the pressure limit of a shaft.
    Drawing sealed{{row.drawing}};
    for (Ctl c : drawn(row.counting[1], row.drawing)) sealed.shown.push_back(c);
    EXPECT_EQ(check(sealed, {.inside = "150"}).resistance, row.plug ? kSealsOk : kPressureLeaks)
        << drawing;
  }
}

TEST(ResistanceRules, BareHousingAndPlugs) {
  runCases({
      {"bare housing", {}, {}, kNoSeal, kEarlier},
      {"bare housing with seals", {{Image12, Image25, Shape5}}, {}, kNoSeal, kEarlier},
      {"flat gasket, 300", {{Image3, Shape5}}, {.inside = "300"}, kSealsOk, kEarlier},
      {"flat gasket, 400", {{Image3, Shape5}}, {.inside = "400"}, kSealsOk, kEarlier},
      {"flat gasket, 400.5", {{Image3, Shape5}}, {.inside = "400.5"}, kPressureLeaks, kEarlier},
      {"flat gasket, -450", {{Image3, Shape5}}, {.outside = "450"}, kPressureLeaks, kEarlier},
      {"gasket and O-ring, 300",
       {{Image2, Shape5, Image25}},
       {.inside = "300"},
       kSealsOk,
       kEarlier},
      {"O-rings, 230", {{Image2, Image25}}, {.inside = "230"}, kSealsOk, kEarlier},
      {"O-rings, 230.5", {{Image2, Image25}}, {.inside = "230.5"}, kPressureLeaks, kAdviceFlat},
      {"O-rings, 399.5", {{Image2, Image25}}, {.inside = "399.5"}, kPressureLeaks, kAdviceFlat},
      {"O-rings, 400", {{Image2, Image25}}, {.inside = "400"}, kPressureLeaks, kEarlier},
      {"O-rings, 500", {{Image2, Image25}}, {.inside = "500"}, kPressureLeaks, kEarlier},
      {"O-rings, -300", {{Image2, Image25}}, {.outside = "300"}, kPressureLeaks, kAdviceFlat},
      {"speeds do not count on a plug",
       {{Image5, Image11}},
       {.translation = "50", .rotation = "9000"},
       kSealsOk,
       kEarlier},
  });
}

TEST(ResistanceRules, ShaftLimitsAndAdvice) {
  const Drawing shaft{{Image7, Image9}};
  runCases({
      {"at both limits", shaft, {.inside = "100", .translation = "1"}, kSealsOk, kEarlier},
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
      {"pressure 400", shaft, {.inside = "400"}, kPressureLeaks, kEarlier},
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
       kEarlier},
      {"translation 1.9, rotating",
       shaft,
       {.translation = "1.9", .rotation = "1"},
       kSlidingSpeedHigh,
       kAdviceLip},
      {"translation 1.5", shaft, {.translation = "1.5"}, kSlidingSpeedHigh, kAdviceQuad},
      {"translation 7.5", shaft, {.translation = "7.5"}, kSlidingSpeedHigh, kAdviceQuad},
      {"translation 8", shaft, {.translation = "8"}, kSlidingSpeedHigh, kEarlier},
      {"translation -1.5", shaft, {.translation = "-1.5"}, kSlidingSpeedHigh, kAdviceLip},
      {"sliding 14.5", shaft, {.translation = "-14.5"}, kSlidingSpeedHigh, kAdviceLip},
      {"sliding 15", shaft, {.translation = "-15"}, kSlidingSpeedHigh, kEarlier},
      {"both limits, rotating",
       shaft,
       {.inside = "150", .rotation = "1000"},
       kSlidingSpeedHigh,
       kAdviceLip},
      {"rotation 6000", shaft, {.rotation = "6000"}, kSlidingSpeedHigh, kEarlier},
      {"smooth shaft with shaft grooves",
       {{Image6, Image9, Image10}},
       {.inside = "150"},
       kNoSeal,
       kEarlier},
      {"smooth shaft with a bore groove",
       {{Image6, Image12}},
       {.inside = "150"},
       kPressureLeaks,
       kAdviceQuad},
  });
}

// Every shown drawing runs its block, in the drawings' order; the later block's writes stay.
TEST(ResistanceRules, SeveralDrawingsRunInOrder) {
  runCases({
      {"plug then shaft",
       {{Image2, Image25, Image7, Image9}},
       {.inside = "300"},
       kPressureLeaks,
       kAdviceLip},
      {"sealed plug then bare plug", {{Image2, Image25, Image3}}, {}, kNoSeal, kEarlier},
      {"bare plug then sealed plug", {{Image2, Image3, Image28}}, {}, kNoSeal, kEarlier},
      {"failing plug then bare shaft",
       {{Image2, Image25, Image8}},
       {.inside = "300"},
       kNoSeal,
       kAdviceFlat},
  });
}
