#include <gtest/gtest.h>

#include "app/program.h"
#include "designed_texts.h"
#include "recording_port.h"

using namespace obt;

namespace {

struct Fields {
  const char* inside;
  const char* outside;
  const char* translation;
  const char* rotation;
  const char* diameter;
};

void type(Form1& f, const Fields& v) {
  f.setText(obt::TextField::Text1, v.inside);
  f.setText(obt::TextField::Text2, v.outside);
  f.setText(obt::TextField::Text3, v.translation);
  f.setText(obt::TextField::Text4, v.rotation);
  f.setText(obt::TextField::Text5, v.diameter);
}

}  // namespace

TEST(CheckInput, ShowsSlidingSpeedAndPressureDifference) {
  struct Case {
    Fields fields;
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
    RecordingPort port;
    Program fProgram(port);
    Form1& f = fProgram.form1();
    type(f, c.fields);
    fProgram.test_Click();
    SCOPED_TRACE(std::string(c.fields.rotation) + " tr/min, " + c.fields.diameter + " mm");
    EXPECT_TRUE(port.boxes.empty());
    EXPECT_EQ(fProgram.form4().slidingSpeed, c.sliding);
    EXPECT_EQ(fProgram.form4().pressureDifference, c.difference);
    EXPECT_TRUE(fProgram.form4().shown);
  }
}

// A failing field ends the check with one box; the values written before the failure stay.
TEST(CheckInput, FailureKeepsTheWritesMadeBeforeIt) {
  const std::string huge = "1" + std::string(200, '0');  // squares overflow
  struct Case {
    Fields fields;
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
    RecordingPort port;
    Program fProgram(port);
    Form1& f = fProgram.form1();
    type(f, {"9", "0", "2", "0", "50"});
    fProgram.test_Click();
    ASSERT_EQ(fProgram.form4().slidingSpeed, "2");
    fProgram.form4().RulesVerdict = "changed";
    fProgram.form4().ImprovementProposal = "advice";
    type(f, c.fields);
    fProgram.test_Click();
    ASSERT_EQ(port.boxes.size(), 1u);
    EXPECT_EQ(port.boxes[0],
              (RecordedBox{std::string(designed::kInputError), "Erreur", MsgIcon::Stop}));
    EXPECT_EQ(fProgram.form4().slidingSpeed, c.sliding);
    EXPECT_EQ(fProgram.form4().pressureDifference, c.difference);
    EXPECT_EQ(fProgram.form4().RulesVerdict, designed::kRulesOk);
    EXPECT_EQ(fProgram.form4().ResistanceVerdict, designed::kSealsOk);
    EXPECT_EQ(fProgram.form4().ImprovementProposal, "advice");
    EXPECT_EQ(fProgram.form4().timesShown, 2);  // shown again before the input failed
  }
}

TEST(CheckInput, PressureDifferenceOverflowIsAnError) {
  RecordingPort port;
  Program fProgram(port);
  Form1& f = fProgram.form1();
  const std::string big = "1" + std::string(308, '0');
  type(f, {big.c_str(), ("-" + big).c_str(), "0", "1000", "50"});
  fProgram.test_Click();
  ASSERT_EQ(port.boxes.size(), 1u);
  EXPECT_EQ(fProgram.form4().slidingSpeed, "2.61791666666667");
  EXPECT_EQ(fProgram.form4().pressureDifference, "0");
}

TEST(CheckInput, DisabledFieldsAreStillRead) {
  RecordingPort port;
  Program fProgram(port);
  Form1& f = fProgram.form1();
  f.setText(obt::TextField::Text5, "40");
  fProgram.eff_Click();
  f.setText(obt::TextField::Text4, "1500");
  fProgram.test_Click();
  EXPECT_EQ(fProgram.form4().slidingSpeed, "3.1415");
}
