#include <gtest/gtest.h>

#include "check_setup.h"
#include "designed_effects.h"
#include "designed_texts.h"

using namespace obt;
using enum Ctl;
using P = SealPosition;

// Right after the start the drawing shows nothing to clear: the speed fields read "0" and go
// disabled with the bore's, and the analysis window is made, hidden, in its design state.
TEST(Reset, RightAfterStart) {
  Session s;
  test_support::ModelSnapshot expected = s.snapshot();
  s.reset();
  expected.field(TextField::Text3).enabled = false;
  expected.field(TextField::Text4).enabled = false;
  expected.field(TextField::Text5).enabled = false;
  expected.form4.emplace();  // as designed, hidden
  EXPECT_SNAPSHOT(expected, s.snapshot());
  EXPECT_EQ(s.form4().RulesVerdict, designed::kRulesOk);
  EXPECT_EQ(s.form4().ResistanceVerdict, designed::kSealsOk);
  EXPECT_EQ(s.form4().ImprovementProposal, designed::kNoProposal);
  EXPECT_FALSE(s.form4().shown);
}

// After a check on a shaft with seals of every kind, grooves and strips placed and coloured, speeds
// typed and both choosers made: the reset takes the drawing back to the bare housing and leaves
// alone what is not its own.
TEST(Reset, AfterSealsAndMarks) {
  Session s;
  s.click(Form::Form1, Command::Command1);
  build(s, {Image8,
            {P::ShaftGrooveInner, P::BoreCirclePairInner, P::HousingFaceInner, P::CollarFaceInside,
             P::FaceGasket, P::LipSealOuterEnd}});
  s.typeRequirements(
      {.inside = "12", .outside = "3", .translation = "4", .rotation = "500", .diameter = "40"});
  s.check();
  s.preview(P::ShaftGrooveOuter, Image8);
  const test_support::ModelSnapshot before = s.snapshot();
  ASSERT_TRUE(before[Shape2].visible && before[Shape4].visible && before[Image34].visible);
  ASSERT_TRUE(before[Label9].visible);
  ASSERT_TRUE(before.form2Shown && before.form3Shown);

  s.reset();
  const test_support::ModelSnapshot after = s.snapshot();
  EXPECT_SNAPSHOT(designed::afterReset(before), after);
  // What stays, said once more in the design's words.
  EXPECT_EQ(after.hint, designed::kHintORing);
  EXPECT_EQ(after.field(TextField::Text5).text, "40");
  EXPECT_TRUE(after.form4->shown);
  EXPECT_EQ(after.form4->slidingSpeed, before.form4->slidingSpeed);
}

TEST(Reset, ASecondResetChangesNothing) {
  Session s;
  buildAndCheck(s, {Image7, {P::ShaftGrooveOuter, P::FaceGasket}}, {.translation = "3"});
  s.reset();
  const test_support::ModelSnapshot once = s.snapshot();
  s.reset();
  EXPECT_SNAPSHOT(once, s.snapshot());
}

// A hidden analysis window stays hidden; one the user closed comes back hidden, in its design
// state, for the next check.
TEST(Reset, HiddenWindowStaysHidden) {
  Session s;
  s.reset();
  s.reset();
  EXPECT_FALSE(s.form4().shown);
  buildAndCheck(s, {Image7, {P::ShaftGrooveOuter}}, {.inside = "150", .translation = "1"});
  ASSERT_EQ(s.form4().ImprovementProposal, designed::kAdviceQuad);
  s.close(Form::Form4);
  s.reset();
  EXPECT_EQ(s.form4(), Form4{});
}
