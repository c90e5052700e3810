#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "check/texts.h"
#include "check_setup.h"
#include "recording_port.h"

using namespace obt;
using enum Ctl;
using enum FlatGasketSeat;

namespace {

std::string rulesVerdict(const Drawing& d) {
  RecordingPort port;
  Program fProgram(port);
  Form1& f = fProgram.form1();
  setUp(f, d);
  fProgram.test_Click();
  return fProgram.form4().Label5;
}

struct Rule {
  int number;
  FlatGasketSeat seat;                      // Unset: the rule does not look at the seat
  std::vector<std::pair<Ctl, bool>> needs;  // control, shown
  std::string_view text;
};

// clang-format off
const Rule kRules[] = {
  { 1, Unset,         {{Image6, true},  {Image9, true}},  kShaftSealsLeaveBoreText},
  { 2, Unset,         {{Image6, true},  {Image10, true}}, kShaftSealsLeaveBoreText},
  { 3, Unset,         {{Image6, false}, {Image12, true}}, kUselessBoreSealsText},
  { 4, Unset,         {{Image6, false}, {Image13, true}}, kUselessBoreSealsText},
  { 5, Unset,         {{Image9, true},  {Image21, true}}, kFaceToFaceText},
  { 6, Unset,         {{Image10, true}, {Image19, true}}, kFaceToFaceText},
  { 7, Unset,         {{Image18, true}, {Image21, true}}, kFaceToFaceText},
  { 8, Unset,         {{Image11, true}, {Image19, true}}, kFaceToFaceText},
  { 9, Unset,         {{Image23, true}, {Image28, true}}, kFaceToFaceText},
  {10, Unset,         {{Image25, true}, {Image29, true}}, kFaceToFaceText},
  {11, Unset,         {{Image14, true}, {Image18, true}}, kFaceToFaceText},
  {12, Unset,         {{Image16, true}, {Image11, true}}, kFaceToFaceText},
  {13, OnShaft,   {{Shape5, true}},                   kFlatGasketDynamicText},
  {14, InnerFace, {{Shape5, true},  {Image16, true}}, kFaceToFaceText},
  {15, OuterFace, {{Shape5, true},  {Image14, true}}, kFaceToFaceText},
  {16, InnerFace, {{Shape5, true},  {Image28, true}}, kStackedSealsText},
  {17, OuterFace, {{Shape5, true},  {Image29, true}}, kStackedSealsText},
  {18, InnerFace, {{Shape5, true},  {Image23, true}}, kFaceToFaceText},
  {19, OuterFace, {{Shape5, true},  {Image25, true}}, kFaceToFaceText},
  {20, Unset,         {{Image36, true}, {Image10, true}}, kFaceToFaceText},
  {21, Unset,         {{Image36, true}, {Image27, true}}, kFaceToFaceText},
  {22, Unset,         {{Image38, true}, {Image9, true}},  kFaceToFaceText},
  {23, Unset,         {{Image38, true}, {Image29, true}}, kFaceToFaceText},
};
// clang-format on

Drawing drawingOf(const std::vector<std::pair<Ctl, bool>>& needs, FlatGasketSeat seat) {
  Drawing d{.shown = {}, .seat = seat};
  for (const auto& [c, shown] : needs)
    if (shown) d.shown.push_back(c);
  return d;
}

}  // namespace

TEST(AssemblyRules, NothingPlacedKeepsTheRulesOkText) {
  EXPECT_EQ(rulesVerdict({}), kRulesOkText);
}

// Each rule fires on its own conditions, and on none of them missing: a control flipped, the seat
// unset or another seat.
TEST(AssemblyRules, EachRuleNeedsAllOfItsConditions) {
  for (const Rule& r : kRules) {
    SCOPED_TRACE("rule " + std::to_string(r.number));
    EXPECT_EQ(rulesVerdict(drawingOf(r.needs, r.seat)), r.text);
    for (std::size_t i = 0; i < r.needs.size(); ++i) {
      auto flipped = r.needs;
      flipped[i].second = !flipped[i].second;
      EXPECT_EQ(rulesVerdict(drawingOf(flipped, r.seat)), kRulesOkText) << "flipped " << i;
    }
    if (r.seat == Unset) continue;
    for (std::int16_t n : {0, 1, 2, 3, 4, -1}) {
      const auto other = static_cast<FlatGasketSeat>(n);
      if (other == r.seat) continue;
      // On a shaft seat the shown gasket is rule 13's.
      const std::string_view alone = other == OnShaft ? kFlatGasketDynamicText : kRulesOkText;
      EXPECT_EQ(rulesVerdict(drawingOf(r.needs, other)), alone) << "seat " << n;
    }
  }
}

TEST(AssemblyRules, TheLastRuleThatHoldsDecides) {
  struct Case {
    const char* name;
    Drawing drawing;
    std::string_view text;
  };
  const Case cases[] = {
      {"1 then 22", {{Image6, Image9, Image38}}, kFaceToFaceText},
      {"13 then 22 on a shouldered shaft",
       {{Image7, Shape5, Image38, Image9}, OnShaft},
       kFaceToFaceText},
      {"9, 16 then 18", {{Shape5, Image28, Image23}, InnerFace}, kFaceToFaceText},
      {"3 then 5", {{Image12, Image9, Image21}}, kFaceToFaceText},
      {"5 then 13", {{Shape5, Image9, Image21}, OnShaft}, kFlatGasketDynamicText},
      {"14 then 16", {{Shape5, Image16, Image28}, InnerFace}, kStackedSealsText},
      {"1, 2 then 6", {{Image6, Image9, Image10, Image19}}, kFaceToFaceText},
      {"ring on a shouldered shaft is not rule 2", {{Image8, Image10}}, kRulesOkText},
      {"bore groove on the smooth shaft", {{Image6, Image12, Image13}}, kRulesOkText},
      {"bore groove on a plug", {{Image4, Image13}}, kUselessBoreSealsText},
      {"seat left from a preview, gasket hidden", {{Image23}, InnerFace}, kRulesOkText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(rulesVerdict(c.drawing), c.text);
  }
}

// The rules judge what is shown: a preview counts, an installed flag alone does not.
TEST(AssemblyRules, ReadVisibilityNotInstalledFlags) {
  RecordingPort port;
  Program fProgram(port);
  Form1& f = fProgram.form1();
  setUp(f, {{Image6}});
  f.vars().shaftGrooveOuterInstalled = 1;
  fProgram.test_Click();
  EXPECT_EQ(fProgram.form4().Label5, kRulesOkText);
  f.show(Image9);
  f.vars().shaftGrooveOuterInstalled = 0;
  fProgram.test_Click();
  EXPECT_EQ(fProgram.form4().Label5, kShaftSealsLeaveBoreText);
}
