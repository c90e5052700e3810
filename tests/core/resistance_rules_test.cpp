#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "check/texts.h"
#include "check_setup.h"
#include "recording_port.h"

using namespace obt;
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
  fProgram.form4().Label7 = kEarlier;
  fProgram.test_Click();
  EXPECT_TRUE(port.boxes.empty());
  return {fProgram.form4().Label6, fProgram.form4().Label7};
}

void runCases(std::initializer_list<VerdictCase> cases) {
  runVerdictCases(cases, kEarlier);
}

}  // namespace

// Which seal pictures count as a seal on each drawing. A lip seal is shown with Image27, an
// O-ring that no drawing counts, so that the lip-seal rules leave the verdict alone.
TEST(ResistanceRules, UsableSealsOfEachDrawing) {
  struct Row {
    Ctl drawing;
    std::vector<Ctl> usable;
  };
  const Row rows[] = {
      {Image2, {Shape5, Image25, Image29}},
      {Image3, {Shape5, Image24, Image28}},
      {Image4, {Shape5, Image14, Image18, Image21, Image25, Image29}},
      {Image5, {Shape5, Image16, Image11, Image20, Image24, Image28}},
      {Image6, {Image12, Image13, Image36, Image38}},
      {Image7, {Image9, Image10, Image21, Image25, Image29, Image36, Image38}},
      {Image8, {Image9, Image10, Image20, Image24, Image28, Image36, Image38}},
  };
  std::vector<Ctl> overlays = {Shape2, Shape3, Shape4, Shape5, Shape6, Shape7};
  for (int n = 9; n <= 39; ++n) overlays.push_back(image(n));
  for (const Row& row : rows) {
    EXPECT_EQ(check({{row.drawing}}).resistance, kNoSealText) << design(row.drawing).name;
    for (Ctl seal : overlays) {
      SCOPED_TRACE(std::string(design(row.drawing).name) + " with " +
                   std::string(design(seal).name));
      Drawing d{{row.drawing, seal}};
      if (seal == Image36 || seal == Image38) d.shown.push_back(Image27);
      const bool usable = std::ranges::find(row.usable, seal) != row.usable.end();
      EXPECT_EQ(check(d).resistance, usable ? kSealsOkText : kNoSealText);
    }
  }
}

TEST(ResistanceRules, BareHousingAndPlugs) {
  runCases({
      {"bare housing", {}, {}, kNoSealText, kEarlier},
      {"bare housing with seals", {{Image12, Image25, Shape5}}, {}, kNoSealText, kEarlier},
      {"flat gasket, 300", {{Image3, Shape5}}, {.inside = "300"}, kSealsOkText, kEarlier},
      {"flat gasket, 400", {{Image3, Shape5}}, {.inside = "400"}, kSealsOkText, kEarlier},
      {"flat gasket, 400.5", {{Image3, Shape5}}, {.inside = "400.5"}, kPressureLeaksText, kEarlier},
      {"flat gasket, -450", {{Image3, Shape5}}, {.outside = "450"}, kPressureLeaksText, kEarlier},
      {"gasket and O-ring, 300",
       {{Image2, Shape5, Image25}},
       {.inside = "300"},
       kSealsOkText,
       kEarlier},
      {"O-rings, 230", {{Image2, Image25}}, {.inside = "230"}, kSealsOkText, kEarlier},
      {"O-rings, 230.5",
       {{Image2, Image25}},
       {.inside = "230.5"},
       kPressureLeaksText,
       kAdviceFlatText},
      {"O-rings, 399.5",
       {{Image2, Image25}},
       {.inside = "399.5"},
       kPressureLeaksText,
       kAdviceFlatText},
      {"O-rings, 400", {{Image2, Image25}}, {.inside = "400"}, kPressureLeaksText, kEarlier},
      {"O-rings, 500", {{Image2, Image25}}, {.inside = "500"}, kPressureLeaksText, kEarlier},
      {"O-rings, -300",
       {{Image2, Image25}},
       {.outside = "300"},
       kPressureLeaksText,
       kAdviceFlatText},
      {"speeds do not count on a plug",
       {{Image5, Image11}},
       {.translation = "50", .rotation = "9000"},
       kSealsOkText,
       kEarlier},
  });
}

TEST(ResistanceRules, ShaftLimitsAndAdvice) {
  const Drawing shaft{{Image7, Image9}};
  runCases({
      {"at both limits", shaft, {.inside = "100", .translation = "1"}, kSealsOkText, kEarlier},
      {"pressure past its limit, still",
       shaft,
       {.inside = "100.5"},
       kPressureLeaksText,
       kAdviceQuadText},
      {"pressure, translation 1",
       shaft,
       {.inside = "150", .translation = "1"},
       kPressureLeaksText,
       kAdviceQuadText},
      {"pressure, translation -1",
       shaft,
       {.inside = "150", .translation = "-1"},
       kPressureLeaksText,
       kAdviceLipText},
      {"negative pressure",
       shaft,
       {.outside = "150", .translation = "1"},
       kPressureLeaksText,
       kAdviceQuadText},
      {"pressure 200", shaft, {.inside = "200"}, kPressureLeaksText, kAdviceLipText},
      {"pressure 199.5", shaft, {.inside = "199.5"}, kPressureLeaksText, kAdviceQuadText},
      {"pressure 400", shaft, {.inside = "400"}, kPressureLeaksText, kEarlier},
      {"pressure 399.5, rotating",
       shaft,
       {.inside = "399.5", .rotation = "100"},
       kPressureLeaksText,
       kAdviceLipText},
      {"translation 3",
       shaft,
       {.inside = "50", .translation = "3"},
       kSlidingSpeedHighText,
       kAdviceQuadText},
      {"translation 2", shaft, {.translation = "2"}, kSlidingSpeedHighText, kAdviceQuadText},
      {"translation 1.5", shaft, {.translation = "1.5"}, kSlidingSpeedHighText, kAdviceQuadText},
      {"translation 7.5", shaft, {.translation = "7.5"}, kSlidingSpeedHighText, kAdviceQuadText},
      {"translation 8", shaft, {.translation = "8"}, kSlidingSpeedHighText, kEarlier},
      {"translation -1.5", shaft, {.translation = "-1.5"}, kSlidingSpeedHighText, kAdviceLipText},
      {"sliding 14.5", shaft, {.translation = "-14.5"}, kSlidingSpeedHighText, kAdviceLipText},
      {"sliding 15", shaft, {.translation = "-15"}, kSlidingSpeedHighText, kEarlier},
      {"both limits, rotating",
       shaft,
       {.inside = "150", .rotation = "1000"},
       kSlidingSpeedHighText,
       kAdviceLipText},
      {"rotation 6000", shaft, {.rotation = "6000"}, kSlidingSpeedHighText, kEarlier},
      {"smooth shaft with shaft grooves",
       {{Image6, Image9, Image10}},
       {.inside = "150"},
       kNoSealText,
       kEarlier},
      {"smooth shaft with a bore groove",
       {{Image6, Image12}},
       {.inside = "150"},
       kPressureLeaksText,
       kAdviceQuadText},
  });
}

// Every shown drawing runs its block, in the drawings' order; the later block's writes stay.
TEST(ResistanceRules, SeveralDrawingsRunInOrder) {
  runCases({
      {"plug then shaft",
       {{Image2, Image25, Image7, Image9}},
       {.inside = "300"},
       kPressureLeaksText,
       kAdviceLipText},
      {"sealed plug then bare plug", {{Image2, Image25, Image3}}, {}, kNoSealText, kEarlier},
      {"bare plug then sealed plug", {{Image2, Image3, Image28}}, {}, kNoSealText, kEarlier},
      {"failing plug then bare shaft",
       {{Image2, Image25, Image8}},
       {.inside = "300"},
       kNoSealText,
       kAdviceFlatText},
  });
}
