// The mounting rules judged on assemblies as the user draws them: a part drawing, the seal
// positions shown on it (every picture and shape of each), and the seat the flat gasket was last
// shown at. Expected verdicts are the design's texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designed_texts.h"
#include "placement_support.h"

using namespace placement_test;
using namespace designed;
using P = SealPosition;
using enum obt::FlatGasketSeat;

namespace {

struct Assembly {
  const char* name;
  Ctl part;  // Image1 for the bare housing
  std::vector<SealPosition> seals;
  obt::FlatGasketSeat seat = Unset;
};

std::string rulesVerdict(const Assembly& a) {
  RecordingPort port;
  obt::Program program(port);
  obt::Form1& f = program.form1();
  if (a.part != Ctl::Image1) f.show(a.part);
  for (SealPosition p : a.seals)
    for (Ctl c : overlaysOf(p, a.part)) f.show(c);
  f.vars().flatGasketSeat = a.seat;
  program.test_Click();
  return program.form4().RulesVerdict;
}

struct RuleCase {
  Assembly assembly;
  std::string_view text;
};

// One assembly per rule, in the rules' order, in which that rule alone holds.
const RuleCase kOneRuleEach[] = {
    {{"1: O-ring in the outer groove of the smooth shaft", Ctl::Image6, {P::ShaftGrooveOuter}},
     kShaftSealsLeaveBore},
    {{"2: O-ring in the inner groove of the smooth shaft", Ctl::Image6, {P::ShaftGrooveInner}},
     kShaftSealsLeaveBore},
    {{"3: outer bore-groove O-ring on a plug", Ctl::Image2, {P::BoreGrooveOuter}},
     kUselessBoreSeals},
    {{"4: inner bore-groove O-ring on the bare housing", Ctl::Image1, {P::BoreGrooveInner}},
     kUselessBoreSeals},
    {{"5: shaft groove facing the outer circle pair",
      Ctl::Image7,
      {P::ShaftGrooveOuter, P::BoreCirclePairOuter}},
     kFaceToFace},
    {{"6: shaft groove facing the inner circle pair",
      Ctl::Image8,
      {P::ShaftGrooveInner, P::BoreCirclePairInner}},
     kFaceToFace},
    {{"7: spigot groove facing the outer circle pair",
      Ctl::Image4,
      {P::SpigotGrooveOuter, P::BoreCirclePairOuter}},
     kFaceToFace},
    {{"8: spigot groove facing the inner circle pair",
      Ctl::Image5,
      {P::SpigotGrooveInner, P::BoreCirclePairInner}},
     kFaceToFace},
    {{"9: inner housing face facing the collar",
      Ctl::Image3,
      {P::HousingFaceInner, P::CollarFaceInside}},
     kFaceToFace},
    {{"10: outer housing face facing the collar",
      Ctl::Image2,
      {P::HousingFaceOuter, P::CollarFaceOutside}},
     kFaceToFace},
    {{"11: outer corner facing the spigot groove",
      Ctl::Image4,
      {P::CornerOuter, P::SpigotGrooveOuter}},
     kFaceToFace},
    {{"12: inner corner facing the spigot groove",
      Ctl::Image5,
      {P::CornerInner, P::SpigotGrooveInner}},
     kFaceToFace},
    {{"13: flat gasket on a shaft", Ctl::Image7, {P::FaceGasket}, OnShaft}, kFlatGasketDynamic},
    {{"14: flat gasket inside with the inner corner",
      Ctl::Image5,
      {P::FaceGasket, P::CornerInner},
      InnerFace},
     kFaceToFace},
    {{"15: flat gasket outside with the outer corner",
      Ctl::Image4,
      {P::FaceGasket, P::CornerOuter},
      OuterFace},
     kFaceToFace},
    {{"16: flat gasket inside over the collar O-ring",
      Ctl::Image3,
      {P::FaceGasket, P::CollarFaceInside},
      InnerFace},
     kStackedSeals},
    {{"17: flat gasket outside over the collar O-ring",
      Ctl::Image2,
      {P::FaceGasket, P::CollarFaceOutside},
      OuterFace},
     kStackedSeals},
    {{"18: flat gasket inside with the housing-face O-ring",
      Ctl::Image3,
      {P::FaceGasket, P::HousingFaceInner},
      InnerFace},
     kFaceToFace},
    {{"19: flat gasket outside with the housing-face O-ring",
      Ctl::Image2,
      {P::FaceGasket, P::HousingFaceOuter},
      OuterFace},
     kFaceToFace},
    {{"20: inner lip seal with the inner shaft groove",
      Ctl::Image7,
      {P::LipSealInnerEnd, P::ShaftGrooveInner}},
     kFaceToFace},
    {{"21: inner lip seal with the inner collar O-ring",
      Ctl::Image8,
      {P::LipSealInnerEnd, P::CollarFaceInside}},
     kFaceToFace},
    {{"22: outer lip seal with the outer shaft groove",
      Ctl::Image7,
      {P::LipSealOuterEnd, P::ShaftGrooveOuter}},
     kFaceToFace},
    {{"23: outer lip seal with the outer collar O-ring",
      Ctl::Image7,
      {P::LipSealOuterEnd, P::CollarFaceOutside}},
     kFaceToFace},
};

}  // namespace

TEST(AssemblyRules, NothingPlacedOnAnyDrawingKeepsTheRulesOkText) {
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE("Image" + std::to_string(n));
    EXPECT_EQ(rulesVerdict({"empty", obt::image(n), {}}), kRulesOk);
  }
}

// Each rule gives its text, and stops as soon as one of its conditions goes: any one of its seals
// taken away, another seat, or the smooth shaft put in or taken out.
TEST(AssemblyRules, EachRuleFlipsWhenOneOfItsConditionsFlips) {
  for (const RuleCase& c : kOneRuleEach) {
    SCOPED_TRACE(c.assembly.name);
    EXPECT_EQ(rulesVerdict(c.assembly), c.text);

    for (std::size_t i = 0; i < c.assembly.seals.size(); ++i) {
      Assembly fewer = c.assembly;
      fewer.seals.erase(fewer.seals.begin() + static_cast<std::ptrdiff_t>(i));
      EXPECT_EQ(rulesVerdict(fewer), kRulesOk) << "without " << nameOf(c.assembly.seals[i]);
    }

    const bool gasket = c.assembly.seat != Unset;
    if (gasket) {
      for (obt::FlatGasketSeat seat : {Unset, InnerFace, OuterFace, OnShaft}) {
        if (seat == c.assembly.seat) continue;
        Assembly moved = c.assembly;
        moved.seat = seat;
        // A gasket shown with the shaft's seat is a gasket on a shaft, whatever else is shown.
        EXPECT_EQ(rulesVerdict(moved), seat == OnShaft ? kFlatGasketDynamic : kRulesOk)
            << "seat " << static_cast<int>(seat);
      }
    }

    Assembly otherPart = c.assembly;
    if (c.assembly.part == Ctl::Image6) {
      otherPart.part = Ctl::Image7;  // the same ring on a shouldered shaft stays in the bore
      EXPECT_EQ(rulesVerdict(otherPart), kRulesOk) << "on the shouldered shaft";
    }
    if (c.text == kUselessBoreSeals) {
      otherPart.part = Ctl::Image6;  // on the smooth shaft a bore-groove ring is of use
      EXPECT_EQ(rulesVerdict(otherPart), kRulesOk) << "on the smooth shaft";
    }
  }
}

// Every rule is tested and the last one that holds writes last.
TEST(AssemblyRules, TheLastRuleThatHoldsDecides) {
  const RuleCase cases[] = {
      {{"1 then 22", Ctl::Image6, {P::ShaftGrooveOuter, P::LipSealOuterEnd}}, kFaceToFace},
      {{"13 then 22",
        Ctl::Image7,
        {P::FaceGasket, P::LipSealOuterEnd, P::ShaftGrooveOuter},
        OnShaft},
       kFaceToFace},
      {{"9, 16 then 18",
        Ctl::Image3,
        {P::FaceGasket, P::CollarFaceInside, P::HousingFaceInner},
        InnerFace},
       kFaceToFace},
      {{"3 then 5", Ctl::Image1, {P::BoreGrooveOuter, P::ShaftGrooveOuter, P::BoreCirclePairOuter}},
       kFaceToFace},
      {{"5 then 13",
        Ctl::Image7,
        {P::FaceGasket, P::ShaftGrooveOuter, P::BoreCirclePairOuter},
        OnShaft},
       kFlatGasketDynamic},
      {{"14 then 16", Ctl::Image5, {P::FaceGasket, P::CornerInner, P::CollarFaceInside}, InnerFace},
       kStackedSeals},
      {{"1, 2 then 6",
        Ctl::Image6,
        {P::ShaftGrooveOuter, P::ShaftGrooveInner, P::BoreCirclePairInner}},
       kFaceToFace},
      {{"2 then 20", Ctl::Image6, {P::ShaftGrooveInner, P::LipSealInnerEnd}}, kFaceToFace},
      {{"both bore grooves on a plug", Ctl::Image4, {P::BoreGrooveInner, P::BoreGrooveOuter}},
       kUselessBoreSeals},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.assembly.name);
    EXPECT_EQ(rulesVerdict(c.assembly), c.text);
  }
}

// The seat alone says nothing: it is where a gasket was last shown, not that one is shown.
TEST(AssemblyRules, ASeatWithoutAShownGasketCountsForNothing) {
  const RuleCase cases[] = {
      {{"inner seat left from a preview", Ctl::Image3, {P::HousingFaceInner}, InnerFace}, kRulesOk},
      {{"outer seat left from a preview", Ctl::Image4, {P::CornerOuter}, OuterFace}, kRulesOk},
      {{"shaft seat left from a preview", Ctl::Image7, {}, OnShaft}, kRulesOk},
      {{"a gasket never given a seat", Ctl::Image3, {P::FaceGasket, P::CollarFaceInside}, Unset},
       kRulesOk},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.assembly.name);
    EXPECT_EQ(rulesVerdict(c.assembly), c.text);
  }
}

// The rules judge what is shown: a preview counts, an installed flag alone does not.
TEST(AssemblyRules, ReadVisibilityNotInstalledFlags) {
  RecordingPort port;
  obt::Program program(port);
  obt::Form1& f = program.form1();
  f.show(Ctl::Image6);
  f.vars().shaftGrooveOuterInstalled = 1;
  program.test_Click();
  EXPECT_EQ(program.form4().RulesVerdict, kRulesOk);
  f.show(Ctl::Image9);
  f.vars().shaftGrooveOuterInstalled = 0;
  program.test_Click();
  EXPECT_EQ(program.form4().RulesVerdict, kShaftSealsLeaveBore);
}
