#include <gtest/gtest.h>

#include <string>

#include "check_setup.h"
#include "designed_texts.h"
#include "recording_port.h"

using namespace obt;
using enum Ctl;

namespace {

using Marks = std::vector<Ctl>;
const Marks kOk = {Label8};
const Marks kInvalid = {Label9};
const Marks kInward = {Line2, Line5, Line6, Label7, Label9};
const Marks kOutward = {Line2, Line3, Line4, Label7, Label9};
const Marks kBothWays = {Line2, Line3, Line4, Line5, Line6, Label7, Label9};

// A sealed plug passes both stages at any pressure below 230; the bare housing fails the
// resistance rules; a bore-groove O-ring on a plug fails the assembly rules.
const Drawing kSealedPlug{{Image2, Image25}};
const Drawing kBare{};
const Drawing kUselessRing{{Image2, Image25, Image12}};
const Drawing kBareWithUselessRing{{Image12}};

}  // namespace

TEST(ResultDisplay, MarksFollowTheVerdictsAndTheSignOfThePressure) {
  struct Case {
    const char* name;
    Drawing drawing;
    Specs specs;
    Marks marks;
  };
  const Case cases[] = {
      {"all well", kSealedPlug, {.outside = "5"}, kOk},
      {"rules fail", kUselessRing, {.inside = "5"}, kInvalid},
      {"resistance fails, difference 0", kBare, {}, kBothWays},
      {"resistance fails, difference -5", kBare, {.outside = "5"}, kInward},
      {"resistance fails, difference 5", kBare, {.inside = "5"}, kOutward},
      {"resistance fails, difference -0", kBare, {.inside = "-0"}, kBothWays},
      {"resistance fails, tiny negative",
       kBare,
       {.inside = "1", .outside = "1.0000000000000002"},
       kInward},
      {"both fail, difference -5", kBareWithUselessRing, {.outside = "5"}, kInward},
      {"both fail, difference 5", kBareWithUselessRing, {.inside = "5"}, kOutward},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingPort port;
    Program fProgram(port);
    Form1& f = fProgram.form1();
    // Marks of an earlier run are hidden first.
    for (Ctl m : {Line2, Line3, Line4, Line5, Line6, Label7, Label8, Label9}) f.show(m);
    setUp(f, c.drawing, c.specs);
    fProgram.test_Click();
    EXPECT_EQ(shownMarks(f), c.marks);
  }
}

TEST(ResultDisplay, FirstCheckOnTheBareHousing) {
  RecordingPort port;
  Program fProgram(port);
  Form1& f = fProgram.form1();
  fProgram.test_Click();
  const Form4& f4 = fProgram.form4();
  EXPECT_TRUE(f4.shown);
  EXPECT_EQ(f4.RulesVerdict, designed::kRulesOk);
  EXPECT_EQ(f4.ResistanceVerdict, designed::kNoSeal);
  EXPECT_EQ(f4.ImprovementProposal, designed::kNoProposal);
  EXPECT_FALSE(f4.quadRingPictureShown);
  EXPECT_FALSE(f4.lipSealPictureShown);
  EXPECT_EQ(shownMarks(f), kBothWays);
}

// The pictures follow whatever ImprovementProposal reads after the rules, an earlier check's
// advice included; at most one shows.
TEST(ResultDisplay, SuggestionPictureFollowsTheProposal) {
  struct Case {
    std::string_view proposal;
    bool quad, lip;
  };
  const Case cases[] = {
      {designed::kAdviceQuad, true, false},
      {designed::kAdviceLip, false, true},
      {designed::kAdviceFlat, false, false},
      {designed::kAdviceRight, false, false},
      {designed::kAdviceLeft, false, false},
      {designed::kAdviceSmallerBore, false, false},
      {designed::kNoAdvice, false, false},
      {designed::kNoProposal, false, false},
      {"Utiliser plutôt un joint à lèvre. ", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.proposal));
    RecordingPort port;
    Program fProgram(port);
    Form1& f = fProgram.form1();
    setUp(f, kSealedPlug);
    Form4& f4 = fProgram.form4();
    f4.ImprovementProposal = c.proposal;
    f4.quadRingPictureShown = f4.lipSealPictureShown = true;
    fProgram.test_Click();
    EXPECT_EQ(f4.ImprovementProposal, c.proposal);
    EXPECT_EQ(f4.quadRingPictureShown, c.quad);
    EXPECT_EQ(f4.lipSealPictureShown, c.lip);
  }
}

TEST(ResultDisplay, AdviceStaysAcrossChecksUntilTheWindowIsClosed) {
  RecordingPort port;
  Program fProgram(port);
  Form1& f = fProgram.form1();
  setUp(f, {{Image8, Image10}}, {.inside = "150", .rotation = "1000"});
  fProgram.test_Click();
  EXPECT_EQ(fProgram.form4().ImprovementProposal, designed::kAdviceLip);
  EXPECT_TRUE(fProgram.form4().lipSealPictureShown);
  EXPECT_EQ(shownMarks(f), kOutward);

  // Below every limit no rule writes advice: the old one and its picture show again.
  f.setText(obt::TextField::Text1, "0");
  f.setText(obt::TextField::Text4, "0");
  fProgram.test_Click();
  EXPECT_EQ(fProgram.form4().ImprovementProposal, designed::kAdviceLip);
  EXPECT_TRUE(fProgram.form4().lipSealPictureShown);
  EXPECT_EQ(shownMarks(f), kOk);

  fProgram.eff_Click();
  EXPECT_EQ(fProgram.form4().ImprovementProposal, designed::kAdviceLip);
  EXPECT_TRUE(fProgram.form4().lipSealPictureShown);

  fProgram.Form4_Closed();
  setUp(f, kSealedPlug);
  fProgram.test_Click();
  EXPECT_EQ(fProgram.form4().ImprovementProposal, designed::kNoProposal);
  EXPECT_FALSE(fProgram.form4().lipSealPictureShown);
  EXPECT_TRUE(fProgram.form4().shown);
}
