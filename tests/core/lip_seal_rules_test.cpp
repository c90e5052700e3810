#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "check/texts.h"
#include "check_setup.h"
#include "recording_port.h"

using namespace obt;
using enum Ctl;

namespace {

void runCases(std::initializer_list<VerdictCase> cases) {
  runVerdictCases(cases);
}

}  // namespace

TEST(LipSealRules, TheStageRunsOnlyWithALipSealTopPicture) {
  runCases({
      {"none", {{Image7, Image9}}, {.inside = "150"}, kPressureLeaksText, kAdviceQuadText},
      {"bottom pictures only",
       {{Image7, Image9, Image37, Image39}},
       {.inside = "150"},
       kPressureLeaksText,
       kAdviceQuadText},
  });
}

TEST(LipSealRules, OrientationAgainstThePressure) {
  const Specs inside10{.inside = "10"}, outside10{.outside = "10"};
  runCases({
      {"inner end, inside higher", {{Image8, Image36}}, inside10, kSealsOkText, kNoAdviceText},
      {"inner end, outside higher",
       {{Image8, Image36}},
       outside10,
       kLipWrongWayText,
       kAdviceRightText},
      {"outer end, inside higher",
       {{Image7, Image38}},
       inside10,
       kLipWrongWayText,
       kAdviceLeftText},
      {"outer end, outside higher", {{Image7, Image38}}, outside10, kSealsOkText, kNoAdviceText},
      {"outer end, equal",
       {{Image7, Image38}},
       {.inside = "10", .outside = "10"},
       kSealsOkText,
       kNoAdviceText},
      {"outer end, signed zero",
       {{Image7, Image38}},
       {.inside = "-0"},
       kSealsOkText,
       kNoAdviceText},
      {"both ends, negative",
       {{Image6, Image36, Image38}},
       outside10,
       kLipWrongWayText,
       kAdviceRightText},
      {"both ends, positive",
       {{Image6, Image36, Image38}},
       inside10,
       kLipWrongWayText,
       kAdviceLeftText},
      {"both ends, zero", {{Image6, Image36, Image38}}, {}, kSealsOkText, kNoAdviceText},
  });
}

TEST(LipSealRules, PressureAndSpeedLimits) {
  const Drawing inner{{Image6, Image36}};
  runCases({
      {"pressure -500", inner, {.outside = "500"}, kPressureHighText, kAdviceRightText},
      {"pressure -400", inner, {.outside = "400"}, kLipWrongWayText, kAdviceRightText},
      {"pressure 400", inner, {.inside = "400"}, kSealsOkText, kNoAdviceText},
      {"pressure 400.5", inner, {.inside = "400.5"}, kPressureHighText, kNoAdviceText},
      {"rotation 6000",
       inner,
       {.translation = "1", .rotation = "6000"},
       kRotationSpeedHighText,
       kAdviceSmallerBoreText},
      {"rotation 5000",
       inner,
       {.translation = "1", .rotation = "5000"},
       kSealsOkText,
       kNoAdviceText},
      {"rotation 6000, pressure -10",
       inner,
       {.outside = "10", .rotation = "6000"},
       kRotationSpeedHighText,
       kAdviceSmallerBoreText},
      {"translation 2, rotation 6000",
       inner,
       {.translation = "2", .rotation = "6000"},
       kSealsOkText,
       kNoAdviceText},
      {"translation 3",
       inner,
       {.inside = "10", .translation = "3"},
       kTranslationSpeedHighText,
       kAdviceQuadText},
      {"translation 3, rotating",
       inner,
       {.translation = "3", .rotation = "100"},
       kTranslationSpeedHighText,
       kNoAdviceText},
      {"translation 8", inner, {.translation = "8"}, kTranslationSpeedHighText, kNoAdviceText},
      {"translation 7.5",
       inner,
       {.translation = "7.5"},
       kTranslationSpeedHighText,
       kAdviceQuadText},
      {"translation 3, pressure 200",
       inner,
       {.inside = "200", .translation = "3"},
       kTranslationSpeedHighText,
       kNoAdviceText},
      {"translation 3, pressure -200",
       inner,
       {.outside = "200", .translation = "3"},
       kTranslationSpeedHighText,
       kAdviceRightText},
      {"translation 3, pressure -199.5",
       inner,
       {.outside = "199.5", .translation = "3"},
       kTranslationSpeedHighText,
       kAdviceQuadText},
      {"translation -3", inner, {.translation = "-3"}, kSealsOkText, kNoAdviceText},
  });
}

// With one of the eight O-ring pictures beside it, the lip seal leaves the resistance verdict
// alone; any other picture does not count. On the bare housing that verdict is kNoSealText.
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
      fProgram.form4().Label7 = kAdviceLipText;
      fProgram.test_Click();
      const bool beside = std::ranges::find(eight, ring) != eight.end();
      EXPECT_EQ(fProgram.form4().Label6, beside ? kNoSealText : kSealsOkText);
      EXPECT_EQ(fProgram.form4().Label7, kNoAdviceText);
    }
}

TEST(LipSealRules, AgainstTheResistanceRules) {
  runCases({
      {"with a shaft-groove O-ring",
       {{Image7, Image36, Image9}},
       {.inside = "150"},
       kPressureLeaksText,
       kNoAdviceText},
      {"with a bore-groove O-ring",
       {{Image6, Image36, Image12}},
       {.inside = "150"},
       kSealsOkText,
       kNoAdviceText},
      {"on the bare housing", {{Image36}}, {}, kSealsOkText, kNoAdviceText},
      {"on a plug", {{Image2, Image38}}, {.outside = "300"}, kSealsOkText, kNoAdviceText},
  });
}

TEST(LipSealRules, NoAdviceTextIsNotTheDesignText) {
  EXPECT_EQ(kNoAdviceText, "Aucune proposition d'améloration.");
  EXPECT_EQ(kNoProposalText, "Aucune proposition d'amélioration.");
}
