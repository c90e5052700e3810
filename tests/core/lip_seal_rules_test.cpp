/*
 * Drives the lip-seal stage of the check and compares its resistance verdict and improvement
 * proposal with expected texts. Most tests hand runVerdictCases a list of cases, each an assembly
 * (a drawing plus seal positions), the typed specs and the two expected texts. The others build a
 * Session or BuiltModels themselves, run the check and read form4. Pressures are typed as inside
 * or outside values, and the case names give their difference as inside minus outside, so a higher
 * outside pressure reads as negative.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "check_setup.h"
#include "designed_texts.h"

using namespace designed;
using enum obt::Ctl;
using P = obt::SealPosition;

namespace {

// Thin wrapper so each test can pass a brace list straight to runVerdictCases.
void runCases(std::initializer_list<VerdictCase> cases) {
  runVerdictCases(cases);
}

// Shared assemblies: one lip seal at either end on Image8 or Image7, and both ends together on
// Image6.
const Assembly kInnerOnShaft{Image8, {P::LipSealInnerEnd}};
const Assembly kOuterOnShaft{Image7, {P::LipSealOuterEnd}};
const Assembly kBothEnds{Image6, {P::LipSealInnerEnd, P::LipSealOuterEnd}};

}  // namespace

// With no lip seal placed, the shaft-groove O-ring at 150 bar keeps the O-ring verdict and
// quad-ring advice, so the lip-seal stage wrote nothing.
TEST(LipSealRules, TheStageRunsOnlyWithALipSeal) {
  runCases({
      {"none", {Image7, {P::ShaftGrooveOuter}}, {.inside = "150"}, kPressureLeaks, kAdviceQuad},
  });
}

// The inner end holds a higher inside pressure and the outer end a higher outside one; the wrong
// way gets advice naming a side. With both ends, any nonzero difference is against one of them,
// while equal pressures, a signed zero and empty specs pass.
TEST(LipSealRules, OrientationAgainstThePressure) {
  const Specs inside10{.inside = "10"}, outside10{.outside = "10"};
  runCases({
      {"inner end, inside higher", kInnerOnShaft, inside10, kSealsOk, kNoAdvice},
      {"inner end, outside higher", kInnerOnShaft, outside10, kLipWrongWay, kAdviceRight},
      {"outer end, inside higher", kOuterOnShaft, inside10, kLipWrongWay, kAdviceLeft},
      {"outer end, outside higher", kOuterOnShaft, outside10, kSealsOk, kNoAdvice},
      {"outer end, equal", kOuterOnShaft, {.inside = "10", .outside = "10"}, kSealsOk, kNoAdvice},
      {"outer end, signed zero", kOuterOnShaft, {.inside = "-0"}, kSealsOk, kNoAdvice},
      {"both ends, negative", kBothEnds, outside10, kLipWrongWay, kAdviceRight},
      {"both ends, positive", kBothEnds, inside10, kLipWrongWay, kAdviceLeft},
      {"both ends, zero", kBothEnds, {}, kSealsOk, kNoAdvice},
  });
}

// Pins the bounds: a difference of 400 passes in magnitude and 400.5 fails, with -500 still
// advised kAdviceRight. Rotation 5000 passes and 6000 fails at translation 1 but not at 2.
// Translation 2 passes and 2.5 fails, with the advice set by rotation and pressure. A negative
// translation is not judged too high.
TEST(LipSealRules, PressureAndSpeedLimits) {
  const Assembly inner{Image6, {P::LipSealInnerEnd}};
  runCases({
      {"pressure -500", inner, {.outside = "500"}, kPressureHigh, kAdviceRight},
      {"pressure -400", inner, {.outside = "400"}, kLipWrongWay, kAdviceRight},
      {"pressure 400", inner, {.inside = "400"}, kSealsOk, kNoAdvice},
      {"pressure 400.5", inner, {.inside = "400.5"}, kPressureHigh, kNoAdvice},
      {"rotation 6000",
       inner,
       {.translation = "1", .rotation = "6000"},
       kRotationSpeedHigh,
       kAdviceSmallerBore},
      {"rotation 5000", inner, {.translation = "1", .rotation = "5000"}, kSealsOk, kNoAdvice},
      {"rotation 6000, pressure -10",
       inner,
       {.outside = "10", .rotation = "6000"},
       kRotationSpeedHigh,
       kAdviceSmallerBore},
      {"translation 2, rotation 6000",
       inner,
       {.translation = "2", .rotation = "6000"},
       kSealsOk,
       kNoAdvice},
      {"translation 2, no rotation", inner, {.translation = "2"}, kSealsOk, kNoAdvice},
      {"translation 2.5", inner, {.translation = "2.5"}, kTranslationSpeedHigh, kAdviceQuad},
      {"translation 3",
       inner,
       {.inside = "10", .translation = "3"},
       kTranslationSpeedHigh,
       kAdviceQuad},
      {"translation 3, rotating",
       inner,
       {.translation = "3", .rotation = "100"},
       kTranslationSpeedHigh,
       kNoAdvice},
      {"translation 8", inner, {.translation = "8"}, kTranslationSpeedHigh, kNoAdvice},
      {"translation 7.5", inner, {.translation = "7.5"}, kTranslationSpeedHigh, kAdviceQuad},
      {"translation 3, pressure 200",
       inner,
       {.inside = "200", .translation = "3"},
       kTranslationSpeedHigh,
       kNoAdvice},
      {"translation 3, pressure -200",
       inner,
       {.outside = "200", .translation = "3"},
       kTranslationSpeedHigh,
       kAdviceRight},
      {"translation 3, pressure -199.5",
       inner,
       {.outside = "199.5", .translation = "3"},
       kTranslationSpeedHigh,
       kAdviceQuad},
      {"translation -3", inner, {.translation = "-3"}, kSealsOk, kNoAdvice},
  });
}

// Beside one of the eight O-ring places of the shouldered shafts, the lip seal leaves the
// resistance verdict alone; beside any other seal it writes its own. At 150 bar from the side the
// lip seal holds, the shaft's limit leaks and the lip seal's own holds.
TEST(LipSealRules, ORingsBesideTheLipSeal) {
  // The positions whose O-ring gives kPressureLeaks beside the lip seal; every other offered
  // position gives kSealsOk.
  const std::vector<P> eight = {P::CollarFaceOutside,   P::ShaftGrooveOuter,    P::ShaftGrooveInner,
                                P::CollarFaceInside,    P::BoreCirclePairOuter, P::HousingFaceOuter,
                                P::BoreCirclePairInner, P::HousingFaceInner};
  // Each of the three shaft drawings in turn.
  for (obt::Ctl drawing : {Image6, Image7, Image8}) {
    std::vector<P> offered = placement_test::offeredOn(drawing);
    // Image6 gets the two bore-groove positions added, so they too are paired with each lip-seal
    // end.
    if (drawing == Image6) offered.insert(offered.end(), {P::BoreGrooveInner, P::BoreGrooveOuter});
    for (P lip : {P::LipSealInnerEnd, P::LipSealOuterEnd})
      for (P beside : offered) {
        // A lip seal is not paired with either lip-seal end here, since the orientation test
        // covers those pairs.
        if (beside == P::LipSealInnerEnd || beside == P::LipSealOuterEnd) continue;
        SCOPED_TRACE(placement_test::nameOf(drawing) + ": " + placement_test::nameOf(lip) +
                     " with " + placement_test::nameOf(beside));
        Session s;
        // The 150 bar comes from the side each end holds, inside for the inner end and outside for
        // the outer, so orientation never decides the verdict.
        buildAndCheck(s, {drawing, {beside, lip}},
                      lip == P::LipSealInnerEnd ? Specs{.inside = "150"} : Specs{.outside = "150"});
        const bool ofTheEight = std::ranges::find(eight, beside) != eight.end();
        EXPECT_EQ(s.form4().ResistanceVerdict, ofTheEight ? kPressureLeaks : kSealsOk);
        EXPECT_EQ(s.form4().ImprovementProposal, kNoAdvice);
      }
  }
}

// The same rule as table cases: the shaft-groove ring on Image7 keeps the leak verdict, while the
// bore-groove ring on Image6 and both bare-housing assemblies give kSealsOk; none gets advice.
TEST(LipSealRules, AgainstTheResistanceRules) {
  runCases({
      {"with a shaft-groove O-ring",
       {Image7, {P::ShaftGrooveOuter, P::LipSealInnerEnd}},
       {.inside = "150"},
       kPressureLeaks,
       kNoAdvice},
      {"with a bore-groove O-ring",
       {Image6, {P::BoreGrooveOuter, P::LipSealInnerEnd}},
       {.inside = "150"},
       kSealsOk,
       kNoAdvice},
      {"on the bare housing", {Image1, {P::LipSealInnerEnd}}, {}, kSealsOk, kNoAdvice},
      {"on the bare housing with a bore groove",
       {Image1, {P::BoreGrooveInner, P::LipSealInnerEnd}},
       {.inside = "10"},
       kSealsOk,
       kNoAdvice},
  });
}

// The lip-seal rules' "no advice" is spelt otherwise than the box's own design text: a fresh
// window shows the one, a lip seal checked the other.
TEST(LipSealRules, NoAdviceTextIsNotTheDesignText) {
  Session s;
  // reset gives the fresh window, whose proposal box holds its design text.
  s.reset();
  EXPECT_EQ(s.form4().ImprovementProposal, "Aucune proposition d'amélioration.");
  buildAndCheck(s, kInnerOnShaft, {.inside = "10"});
  EXPECT_EQ(s.form4().ImprovementProposal, "Aucune proposition d'améloration.");
}

// States no user reaches, judged by the check on models built here: the bottom pictures of the lip
// seals without their top ones, a lip seal on a plug, and beside a lip seal any overlay of the
// drawing, shown alone on the bare housing.
TEST(LipSealRules, UnreachableStatesOnBuiltModels) {
  {
    // Image7 with Image9 and the lip-seal pictures Image37 and Image39 but not Image36 or Image38:
    // at 150 bar inside, the O-ring verdict and quad-ring advice stay.
    BuiltModels m({Image7, Image9, Image37, Image39}, {.inside = "150"});
    m.check();
    EXPECT_EQ(m.form4.ResistanceVerdict, kPressureLeaks);
    EXPECT_EQ(m.form4.ImprovementProposal, kAdviceQuad);
  }
  {
    // A lip-seal picture on the Image2 plug at 300 bar outside gives kSealsOk and no advice.
    BuiltModels m({Image2, Image38}, {.outside = "300"});
    m.check();
    EXPECT_EQ(m.form4.ResistanceVerdict, kSealsOk);
    EXPECT_EQ(m.form4.ImprovementProposal, kNoAdvice);
  }
  const std::vector<obt::Ctl> eight = {Image29, Image9,  Image10, Image27,
                                       Image21, Image25, Image19, Image23};
  // Every overlay candidate: the six shapes and images 9 to 35, each checked alone beside one
  // lip-seal picture.
  std::vector<obt::Ctl> overlays = {Shape2, Shape3, Shape4, Shape5, Shape6, Shape7};
  for (int n = 9; n <= 35; ++n) overlays.push_back(obt::image(n));
  for (obt::Ctl lip : {Image36, Image38})
    for (obt::Ctl ring : overlays) {
      SCOPED_TRACE(std::string(obt::design(lip).name) + " with " +
                   std::string(obt::design(ring).name));
      BuiltModels m({lip, ring});
      // Seeded with a different advice, so that kNoAdvice afterwards shows the check wrote the
      // proposal itself.
      m.form4.ImprovementProposal = kAdviceLip;
      m.check();
      const bool beside = std::ranges::find(eight, ring) != eight.end();
      // Beside one of the eight the verdict is kNoSeal; beside any other overlay it is kSealsOk.
      EXPECT_EQ(m.form4.ResistanceVerdict, beside ? kNoSeal : kSealsOk);
      EXPECT_EQ(m.form4.ImprovementProposal, kNoAdvice);
    }
}
