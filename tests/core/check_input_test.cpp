#include <gtest/gtest.h>

#include "check_setup.h"
#include "designed_texts.h"

using namespace obt;
using P = SealPosition;

namespace {

const RecordedBox kInputErrorBox{std::string(designed::kInputError), "Erreur", MsgIcon::Stop};

}  // namespace

TEST(CheckInput, ShowsSlidingSpeedAndPressureDifference) {
  struct Case {
    Specs fields;
    const char* sliding;
    const char* difference;
  };
  const Case cases[] = {
      {{"0", "0", "0", "0", "50"}, "0", "0"},
      {{"0", "0", "0", "1000", "50"}, "2.61791666666667", "0"},
      {{"0", "0", "0", "1500", "40"}, "3.1415", "0"},
      {{"0", "0", "0", "0.01", "50"}, "2.61791666666667E-05", "0"},
      {{"0", "0", "0", "3000", "50"}, "7.85375", "0"},
      {{"0.3", "0.1", "0", "0", "50"}, "0", "0.2"},
      {{"0", "3", "0", "0", "50"}, "0", "-3"},
      {{"0", "0", "-3", "0", "50"}, "3", "0"},
      {{" 5 ", "+2.", "3", "0", "0"}, "3", "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fields.rotation) + " tr/min, " + c.fields.diameter + " mm");
    Session s;
    s.typeRequirements(c.fields);
    s.check();
    EXPECT_TRUE(s.boxes().empty());
    EXPECT_EQ(s.form4().slidingSpeed, c.sliding);
    EXPECT_EQ(s.form4().pressureDifference, c.difference);
    EXPECT_TRUE(s.form4().shown);
  }
}

// A failing field ends the check with one box, before any rule: the verdicts hold their reset
// texts, and the values written before the failure, the advice, its picture and the marks stay as
// the previous check left them. The whole outcome, after a check on a shaft whose rules and limits
// failed and wrote advice.
TEST(CheckInput, FailureKeepsTheWritesMadeBeforeIt) {
  const std::string huge = "1" + std::string(200, '0');  // squares overflow
  struct Case {
    Specs fields;
    const char* sliding;  // after the failing run (the previous run left "2" and "9")
    const char* difference;
  };
  const Case cases[] = {
      {{"1", "2", "0", "x", "50"}, "2", "9"},
      {{"1", "2", "0", "0", ""}, "2", "9"},
      {{"1", "2", "1,5", "0", "50"}, "2", "9"},
      {{"1", "2", huge.c_str(), "0", "50"}, "2", "9"},
      {{"1", "2", "0", huge.c_str(), "50"}, "2", "9"},  // the sliding speed overflows
      {{"", "2", "0", "0", "50"}, "0", "9"},
      {{"1", "1.2.3", "1", "0", "50"}, "1", "9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fields.inside) + " " + c.fields.outside + " " +
                 c.fields.translation + " " + c.fields.rotation + " " + c.fields.diameter);
    Session s;
    buildAndCheck(s, {Ctl::Image7, {P::ShaftGrooveOuter, P::BoreCirclePairOuter}},
                  {"9", "0", "2", "0", "50"});
    ASSERT_EQ(s.form4().slidingSpeed, "2");
    ASSERT_EQ(s.form4().RulesVerdict, designed::kFaceToFace);
    ASSERT_EQ(s.form4().ResistanceVerdict, designed::kSlidingSpeedHigh);
    ASSERT_EQ(s.form4().ImprovementProposal, designed::kAdviceQuad);
    s.typeRequirements(c.fields);
    test_support::ModelSnapshot expected = s.snapshot();

    s.check();
    expected.form4->slidingSpeed = c.sliding;
    expected.form4->pressureDifference = c.difference;
    expected.form4->RulesVerdict = designed::kRulesOk;
    expected.form4->ResistanceVerdict = designed::kSealsOk;
    expected.form4->timesShown = 2;  // shown again before the input failed
    expected.boxes.push_back(kInputErrorBox);
    EXPECT_SNAPSHOT(expected, s.snapshot());
  }
}

TEST(CheckInput, PressureDifferenceOverflowIsAnError) {
  const std::string big = "1" + std::string(308, '0');
  const std::string minusBig = "-" + big;
  Session s;
  s.typeRequirements({big.c_str(), minusBig.c_str(), "0", "1000", "50"});
  s.check();
  EXPECT_EQ(s.boxes(), std::vector<RecordedBox>{kInputErrorBox});
  EXPECT_EQ(s.form4().slidingSpeed, "2.61791666666667");
  EXPECT_EQ(s.form4().pressureDifference, "0");
}

// The reset disables the bore's field and leaves its text; the check reads it all the same.
TEST(CheckInput, DisabledFieldsAreStillRead) {
  Session s;
  s.typeRequirements({.diameter = "40"});
  s.reset();
  ASSERT_FALSE(s.form1().field(TextField::Text5).enabled);
  s.check();
  EXPECT_TRUE(s.boxes().empty());

  s.part(Ctl::Image7);
  s.typeRequirements({.diameter = "4O"});  // a letter O for a zero
  s.reset();
  ASSERT_FALSE(s.form1().field(TextField::Text5).enabled);
  s.check();
  EXPECT_EQ(s.boxes(), std::vector<RecordedBox>{kInputErrorBox});
}
