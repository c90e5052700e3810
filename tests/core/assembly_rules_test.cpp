// The mounting rules judged on assemblies as the user draws them: a part and its variant, the seals
// installed on it, the flat gasket where it was last shown. Expected verdicts are the design's
// texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check_setup.h"
#include "designed_texts.h"

using namespace placement_test;
using namespace designed;
using P = SealPosition;
using enum obt::Ctl;

namespace {

std::string rulesVerdict(const Assembly& a) {
  Session s;
  buildAndCheck(s, a);
  EXPECT_TRUE(s.boxes().empty());
  return s.form4().RulesVerdict;
}

struct RuleCase {
  const char* name;
  Assembly assembly;
  std::string_view text;
};

// One assembly per rule, in the rules' order, in which that rule alone holds. Rules 7 and 8 pair a
// place of the shouldered plugs with one of the shouldered shafts: no drawing offers both (below).
const RuleCase kOneRuleEach[] = {
    {"1: O-ring in the outer groove of the smooth shaft",
     {Image6, {P::ShaftGrooveOuter}},
     kShaftSealsLeaveBore},
    {"2: O-ring in the inner groove of the smooth shaft",
     {Image6, {P::ShaftGrooveInner}},
     kShaftSealsLeaveBore},
    {"3: outer bore-groove O-ring on a plug", {Image2, {P::BoreGrooveOuter}}, kUselessBoreSeals},
    {"4: inner bore-groove O-ring on the bare housing",
     {Image1, {P::BoreGrooveInner}},
     kUselessBoreSeals},
    {"5: shaft groove facing the outer circle pair",
     {Image7, {P::ShaftGrooveOuter, P::BoreCirclePairOuter}},
     kFaceToFace},
    {"6: shaft groove facing the inner circle pair",
     {Image8, {P::ShaftGrooveInner, P::BoreCirclePairInner}},
     kFaceToFace},
    {"9: inner housing face facing the collar",
     {Image3, {P::HousingFaceInner, P::CollarFaceInside}},
     kFaceToFace},
    {"10: outer housing face facing the collar",
     {Image2, {P::HousingFaceOuter, P::CollarFaceOutside}},
     kFaceToFace},
    {"11: outer corner facing the spigot groove",
     {Image4, {P::CornerOuter, P::SpigotGrooveOuter}},
     kFaceToFace},
    {"12: inner corner facing the spigot groove",
     {Image5, {P::CornerInner, P::SpigotGrooveInner}},
     kFaceToFace},
    {"13: flat gasket on a shaft", {Image7, {P::FaceGasket}}, kFlatGasketDynamic},
    {"14: flat gasket inside with the inner corner",
     {Image5, {P::CornerInner, P::FaceGasket}},
     kFaceToFace},
    {"15: flat gasket outside with the outer corner",
     {Image4, {P::CornerOuter, P::FaceGasket}},
     kFaceToFace},
    {"16: flat gasket inside over the collar O-ring",
     {Image3, {P::CollarFaceInside, P::FaceGasket}},
     kStackedSeals},
    {"17: flat gasket outside over the collar O-ring",
     {Image2, {P::CollarFaceOutside, P::FaceGasket}},
     kStackedSeals},
    {"18: flat gasket inside with the housing-face O-ring",
     {Image3, {P::HousingFaceInner, P::FaceGasket}},
     kFaceToFace},
    {"19: flat gasket outside with the housing-face O-ring",
     {Image2, {P::HousingFaceOuter, P::FaceGasket}},
     kFaceToFace},
    {"20: inner lip seal with the inner shaft groove",
     {Image7, {P::ShaftGrooveInner, P::LipSealInnerEnd}},
     kFaceToFace},
    {"21: inner lip seal with the inner collar O-ring",
     {Image8, {P::CollarFaceInside, P::LipSealInnerEnd}},
     kFaceToFace},
    {"22: outer lip seal with the outer shaft groove",
     {Image7, {P::ShaftGrooveOuter, P::LipSealOuterEnd}},
     kFaceToFace},
    {"23: outer lip seal with the outer collar O-ring",
     {Image7, {P::CollarFaceOutside, P::LipSealOuterEnd}},
     kFaceToFace},
};

}  // namespace

TEST(AssemblyRules, NothingPlacedOnAnyDrawingKeepsTheRulesOkText) {
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE("Image" + std::to_string(n));
    EXPECT_EQ(rulesVerdict({obt::image(n), {}}), kRulesOk);
  }
}

// Each rule gives its text, and stops as soon as one of its conditions goes: any one of its seals
// left off, or the smooth shaft put in or taken out.
TEST(AssemblyRules, EachRuleFlipsWhenOneOfItsConditionsFlips) {
  for (const RuleCase& c : kOneRuleEach) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(rulesVerdict(c.assembly), c.text);

    for (std::size_t i = 0; i < c.assembly.seals.size(); ++i) {
      Assembly fewer = c.assembly;
      fewer.seals.erase(fewer.seals.begin() + static_cast<std::ptrdiff_t>(i));
      EXPECT_EQ(rulesVerdict(fewer), kRulesOk) << "without " << nameOf(c.assembly.seals[i]);
    }

    Assembly otherPart = c.assembly;
    if (c.assembly.part == Image6) {
      otherPart.part = Image7;  // the same ring on a shouldered shaft stays in the bore
      EXPECT_EQ(rulesVerdict(otherPart), kRulesOk) << "on the shouldered shaft";
    }
    if (c.text == kUselessBoreSeals) {
      otherPart.part = Image6;  // on the smooth shaft a bore-groove ring is of use
      EXPECT_EQ(rulesVerdict(otherPart), kRulesOk) << "on the smooth shaft";
    }
  }
}

// Every rule is tested and the last one that holds writes last.
TEST(AssemblyRules, TheLastRuleThatHoldsDecides) {
  const RuleCase cases[] = {
      {"1 then 22", {Image6, {P::ShaftGrooveOuter, P::LipSealOuterEnd}}, kFaceToFace},
      {"13 then 22",
       {Image7, {P::ShaftGrooveOuter, P::LipSealOuterEnd, P::FaceGasket}},
       kFaceToFace},
      {"9, 16 then 18",
       {Image3, {P::CollarFaceInside, P::HousingFaceInner, P::FaceGasket}},
       kFaceToFace},
      {"5 then 13",
       {Image7, {P::ShaftGrooveOuter, P::BoreCirclePairOuter, P::FaceGasket}},
       kFlatGasketDynamic},
      {"14 then 16", {Image5, {P::CornerInner, P::CollarFaceInside, P::FaceGasket}}, kStackedSeals},
      {"2 then 20", {Image6, {P::ShaftGrooveInner, P::LipSealInnerEnd}}, kFaceToFace},
      {"3 and 4: both bore grooves on a plug",
       {Image2, {P::BoreGrooveInner, P::BoreGrooveOuter}},
       kUselessBoreSeals},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(rulesVerdict(c.assembly), c.text);
  }
}

// The seat alone says nothing: it is where a gasket was last shown, not that one is shown. The
// gasket previewed, then the pointer moved on over the drawing: the seat stays, the gasket goes.
TEST(AssemblyRules, ASeatWithoutAShownGasketCountsForNothing) {
  const RuleCase cases[] = {
      {"inner seat left from a preview", {Image3, {P::HousingFaceInner}}, kRulesOk},
      {"outer seat left from a preview", {Image4, {P::CornerOuter}}, kRulesOk},
      {"shaft seat left from a preview", {Image7, {}}, kRulesOk},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    s.part(c.assembly.part);
    s.preview(P::FaceGasket, c.assembly.part);
    ASSERT_TRUE(s.visible(Shape5));
    s.hover(c.assembly.part, 100, 100);
    ASSERT_FALSE(s.visible(Shape5));
    ASSERT_NE(s.form1().vars().flatGasketSeat, obt::FlatGasketSeat::Unset);
    for (P p : c.assembly.seals) s.install(p, c.assembly.part);
    s.check();
    EXPECT_EQ(s.form4().RulesVerdict, c.text);
  }
}

// The rules judge what is shown: a preview counts, and an installed seal that a lip seal's press
// took off the drawing does not.
TEST(AssemblyRules, ReadVisibilityNotInstalledFlags) {
  Session preview;
  preview.part(Image6);
  preview.preview(P::ShaftGrooveOuter, Image6);
  ASSERT_EQ(preview.form1().vars().shaftGrooveOuterInstalled, 0);
  preview.check();
  EXPECT_EQ(preview.form4().RulesVerdict, kShaftSealsLeaveBore);

  Session displaced;
  build(displaced, {Image8, {P::HousingFaceInner, P::CollarFaceInside}});
  displaced.kind(obt::SealKind::LipSeal);
  displaced.press(Image8, 3600, 2000);  // the inner end's upper row: Image23 and Image24 go
  displaced.hover(Image8, 100, 100);    // the lip seal, a mere preview, goes too
  ASSERT_FALSE(displaced.visible(Image23));
  ASSERT_FALSE(displaced.visible(Image36));
  ASSERT_EQ(displaced.form1().vars().housingFaceInnerInstalled, 1);
  displaced.check();
  EXPECT_EQ(displaced.form4().RulesVerdict, kRulesOk);
}

// States no user reaches, judged by the check on models built here: rules 7 and 8 pair places no
// drawing offers together, a gasket shown always has its drawing's seat, and rule 3 or 4 never
// meets rule 5 or 6 on one drawing.
TEST(AssemblyRules, UnreachableStatesOnBuiltModels) {
  using enum obt::FlatGasketSeat;
  struct Built {
    const char* name;
    std::initializer_list<obt::Ctl> shown;
    obt::FlatGasketSeat seat;
    std::string_view text;
  };
  const Built cases[] = {
      {"7: spigot groove facing the outer circle pair",
       {Image4, Image18, Image21},
       Unset,
       kFaceToFace},
      {"7 without its circle pair", {Image4, Image18}, Unset, kRulesOk},
      {"8: spigot groove facing the inner circle pair",
       {Image5, Image11, Image19},
       Unset,
       kFaceToFace},
      {"8 without its spigot groove", {Image5, Image19}, Unset, kRulesOk},
      {"3 then 5", {Image12, Image9, Image21}, Unset, kFaceToFace},
      {"1, 2 then 6", {Image6, Image9, Image10, Image19}, Unset, kFaceToFace},
      {"a gasket never given a seat", {Image3, Shape5, Image28}, Unset, kRulesOk},
      // The gasket rules with another seat than their drawing's: only the shaft's seat counts,
      // for rule 13.
      {"14 with the outer seat", {Image5, Shape5, Image16}, OuterFace, kRulesOk},
      {"14 with the shaft's seat", {Image5, Shape5, Image16}, OnShaft, kFlatGasketDynamic},
      {"15 with the inner seat", {Image4, Shape5, Image14}, InnerFace, kRulesOk},
      {"16 with the outer seat", {Image3, Shape5, Image28}, OuterFace, kRulesOk},
      {"17 with the inner seat", {Image2, Shape5, Image29}, InnerFace, kRulesOk},
      {"18 with the shaft's seat", {Image3, Shape5, Image23}, OnShaft, kFlatGasketDynamic},
      {"19 with the inner seat", {Image2, Shape5, Image25}, InnerFace, kRulesOk},
      {"13 with the outer seat", {Image7, Shape5}, OuterFace, kRulesOk},
  };
  for (const Built& c : cases) {
    SCOPED_TRACE(c.name);
    BuiltModels m(c.shown, {}, c.seat);
    EXPECT_EQ(m.check().RulesVerdict, c.text);
  }
}
