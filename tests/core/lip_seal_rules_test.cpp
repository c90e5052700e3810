#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "check_setup.h"
#include "designed_texts.h"
#include "recording_port.h"

using namespace obt;
using namespace designed;
using enum Ctl;

namespace {

void runCases(std::initializer_list<VerdictCase> cases) {
  runVerdictCases(cases);
}

}  // namespace

TEST(LipSealRules, TheStageRunsOnlyWithALipSealTopPicture) {
  runCases({
      {"none", {{Image7, Image9}}, {.inside = "150"}, kPressureLeaks, kAdviceQuad},
      {"bottom pictures only",
       {{Image7, Image9, Image37, Image39}},
       {.inside = "150"},
       kPressureLeaks,
       kAdviceQuad},
  });
}

TEST(LipSealRules, OrientationAgainstThePressure) {
  const Specs inside10{.inside = "10"}, outside10{.outside = "10"};
  runCases({
      {"inner end, inside higher", {{Image8, Image36}}, inside10, kSealsOk, kNoAdvice},
      {"inner end, outside higher", {{Image8, Image36}}, outside10, kLipWrongWay, kAdviceRight},
      {"outer end, inside higher", {{Image7, Image38}}, inside10, kLipWrongWay, kAdviceLeft},
      {"outer end, outside higher", {{Image7, Image38}}, outside10, kSealsOk, kNoAdvice},
      {"outer end, equal",
       {{Image7, Image38}},
       {.inside = "10", .outside = "10"},
       kSealsOk,
       kNoAdvice},
      {"outer end, signed zero", {{Image7, Image38}}, {.inside = "-0"}, kSealsOk, kNoAdvice},
      {"both ends, negative", {{Image6, Image36, Image38}}, outside10, kLipWrongWay, kAdviceRight},
      {"both ends, positive", {{Image6, Image36, Image38}}, inside10, kLipWrongWay, kAdviceLeft},
      {"both ends, zero", {{Image6, Image36, Image38}}, {}, kSealsOk, kNoAdvice},
  });
}

TEST(LipSealRules, PressureAndSpeedLimits) {
  const Drawing inner{{Image6, Image36}};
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

// With one of the eight O-ring pictures beside it, the lip seal leaves the resistance verdict
// alone; any other picture does not count. On the bare housing that verdict is kNoSeal.
TEST(LipSealRules, ORingsBesideTheLipSeal) {
  const std::vector<Ctl> eight = {Image29, Image9,  Image10, Image27,
                                  Image21, Image25, Image19, Image23};
  std::vector<Ctl> overlays = {Shape2, Shape3, Shape4, Shape5, Shape6, Shape7};
  for (int n = 9; n <= 35; ++n) overlays.push_back(image(n));
  for (Ctl lip : {Image36, Image38})
    for (Ctl ring : overlays) {
      SCOPED_TRACE(std::string(design(lip).name) + " with " + std::string(design(ring).name));
      RecordingPort port;
      Program fProgram(port);
      Form1& f = fProgram.form1();
      setUp(f, {{lip, ring}});
      fProgram.form4().ImprovementProposal = kAdviceLip;
      fProgram.test_Click();
      const bool beside = std::ranges::find(eight, ring) != eight.end();
      EXPECT_EQ(fProgram.form4().ResistanceVerdict, beside ? kNoSeal : kSealsOk);
      EXPECT_EQ(fProgram.form4().ImprovementProposal, kNoAdvice);
    }
}

TEST(LipSealRules, AgainstTheResistanceRules) {
  runCases({
      {"with a shaft-groove O-ring",
       {{Image7, Image36, Image9}},
       {.inside = "150"},
       kPressureLeaks,
       kNoAdvice},
      {"with a bore-groove O-ring",
       {{Image6, Image36, Image12}},
       {.inside = "150"},
       kSealsOk,
       kNoAdvice},
      {"on the bare housing", {{Image36}}, {}, kSealsOk, kNoAdvice},
      {"on a plug", {{Image2, Image38}}, {.outside = "300"}, kSealsOk, kNoAdvice},
  });
}

// The lip-seal rules' "no advice" is spelt otherwise than the box's own design text: a fresh
// window shows the one, a lip seal checked the other.
TEST(LipSealRules, NoAdviceTextIsNotTheDesignText) {
  RecordingPort port;
  Program program(port);
  EXPECT_EQ(program.form4().ImprovementProposal, "Aucune proposition d'amélioration.");
  setUp(program.form1(), {{Image8, Image36}}, {.inside = "10"});
  program.test_Click();
  EXPECT_EQ(program.form4().ImprovementProposal, "Aucune proposition d'améloration.");
}
