// What a check run as a whole may and may not change.
#include <gtest/gtest.h>

#include <vector>

#include "check_setup.h"
#include "designed_texts.h"

using namespace obt;
using enum Ctl;
using P = SealPosition;

namespace {

bool isMark(Ctl c) {
  return c >= Label7 && c <= Line6;
}

// A shaft with a seal of every kind on it, grooves and strips placed and coloured, the lip seal's
// hint, a pointer resting on the drawing, the requirements typed.
void busyDrawing(Session& s) {
  build(s, {Image8,
            {P::ShaftGrooveInner, P::BoreCirclePairInner, P::HousingFaceInner, P::CollarFaceInside,
             P::FaceGasket, P::LipSealOuterEnd}});
  s.typeRequirements({.inside = "300", .outside = "20", .translation = "3", .rotation = "100"});
  s.preview(P::LipSealInnerEnd, Image8);
}

}  // namespace

TEST(CheckRun, ChangesOnlyTheMarksOnTheMainWindow) {
  Session s;
  busyDrawing(s);
  test_support::ModelSnapshot expected = s.snapshot();
  ASSERT_TRUE(expected[Shape5].visible && expected[Shape2].visible && expected[Image36].visible);
  s.check();
  s.check();
  const test_support::ModelSnapshot after = s.snapshot();
  for (int i = 0; i < kControlCount; ++i)
    if (isMark(static_cast<Ctl>(i))) expected.controls[i] = after.controls[i];
  expected.form4 = after.form4;
  EXPECT_SNAPSHOT(expected, after);
}

// The check judges what is shown: two users who reach the same drawing by different paths, one
// installing every seal and one leaving previews, the other kind chosen and another hint, get the
// same verdicts and marks. A seal installed and then taken off the drawing by a lip seal's press
// counts for nothing.
TEST(CheckRun, ReadsNoInstalledFlag) {
  Session installed, previewed;
  build(installed, {Image7, {P::ShaftGrooveOuter, P::HousingFaceOuter}});
  installed.kind(SealKind::LipSeal);
  installed.press(Image7, 4200, 2000);  // the outer end: HousingFaceOuter goes, its flag stays
  installed.hover(Image7, 100, 100);    // and the outer end, a mere preview, goes too
  installed.typeRequirements({.inside = "150"});

  previewed.part(Image7);
  previewed.preview(P::ShaftGrooveOuter, Image7);
  previewed.kind(SealKind::FlatGasket);
  previewed.typeRequirements({.inside = "150"});

  ASSERT_EQ(installed.form1().vars().housingFaceOuterInstalled, 1);
  ASSERT_EQ(previewed.form1().vars().shaftGrooveOuterInstalled, 0);
  ASSERT_NE(installed.form1().hint(), previewed.form1().hint());
  for (int i = 0; i < kControlCount; ++i)
    ASSERT_EQ(installed.visible(static_cast<Ctl>(i)), previewed.visible(static_cast<Ctl>(i)))
        << design(static_cast<Ctl>(i)).name;
  installed.check();
  previewed.check();
  EXPECT_EQ(installed.form4(), previewed.form4());
  EXPECT_EQ(installed.shownMarks(), previewed.shownMarks());
}

// A bad field ends the check before any rule: the verdicts hold their reset texts and the advice,
// its picture and the marks stay as the previous check left them.
TEST(CheckRun, BadFieldChangesNoRuleTextAndNoMark) {
  for (TextField field :
       {TextField::Text1, TextField::Text2, TextField::Text3, TextField::Text4, TextField::Text5}) {
    SCOPED_TRACE(name(field));
    Session s;
    buildAndCheck(s, {Image7, {P::ShaftGrooveOuter, P::BoreCirclePairOuter}},
                  {.inside = "150", .rotation = "1000"});
    ASSERT_EQ(s.form4().RulesVerdict, designed::kFaceToFace);
    ASSERT_EQ(s.form4().ResistanceVerdict, designed::kSlidingSpeedHigh);
    ASSERT_EQ(s.form4().ImprovementProposal, designed::kAdviceLip);
    const std::vector<Ctl> marks = s.shownMarks();

    // The drawing now would pass, or fail otherwise, if the rules ran.
    s.kind(SealKind::LipSeal);
    s.press(Image7, 4200, 2000);
    ASSERT_FALSE(s.visible(Image21));
    s.type(field, "1,5");
    s.check();
    ASSERT_EQ(s.boxes().size(), 1u);
    EXPECT_EQ(s.form4().RulesVerdict, designed::kRulesOk);
    EXPECT_EQ(s.form4().ResistanceVerdict, designed::kSealsOk);
    EXPECT_EQ(s.form4().ImprovementProposal, designed::kAdviceLip);
    EXPECT_TRUE(s.form4().lipSealPictureShown);
    EXPECT_FALSE(s.form4().quadRingPictureShown);
    EXPECT_EQ(s.shownMarks(), marks);
  }
}

TEST(CheckRun, TwoChecksInARowGiveTheSameResult) {
  Session s;
  busyDrawing(s);
  s.check();
  test_support::ModelSnapshot expected = s.snapshot();
  s.check();
  expected.form4->timesShown = 2;  // the same window, shown once more: to the front again
  EXPECT_SNAPSHOT(expected, s.snapshot());
}

// Controls the check does not read change no verdict, whatever else is shown. Each of them shows
// and goes with a picture the check reads, so the states differ in nothing else only on models
// built here.
TEST(CheckRun, UnreadControlsDoNotCount) {
  const std::vector<Ctl> unread = {Image1,  Image15, Image17, Image22, Image26, Image30,
                                   Image31, Image32, Image33, Image34, Image35, Image37,
                                   Image39, Shape2,  Shape3,  Shape4,  Shape6,  Shape7};
  struct Drawing {
    std::vector<Ctl> shown;
    FlatGasketSeat seat = FlatGasketSeat::Unset;
  };
  const Drawing drawings[] = {
      {},
      {{Image4, Image14, Image18}},
      {{Image7, Image9, Image38}, FlatGasketSeat::OnShaft},
      {{Image3, Shape5, Image23, Image28}, FlatGasketSeat::InnerFace},
  };
  const Specs specs{.outside = "250", .rotation = "3000"};
  for (const Drawing& d : drawings)
    for (Ctl c : unread) {
      SCOPED_TRACE(std::string(design(c).name));
      BuiltModels plain({}, specs, d.seat), toggled({}, specs, d.seat);
      for (Ctl shown : d.shown) plain.form1.show(shown), toggled.form1.show(shown);
      toggled.form1.visible(c) ? toggled.form1.hide(c) : toggled.form1.show(c);
      plain.check();
      toggled.check();
      EXPECT_EQ(toggled.form4, plain.form4);
      for (Ctl m : {Line2, Line3, Line4, Line5, Line6, Label7, Label8, Label9})
        EXPECT_EQ(toggled.form1.visible(m), plain.form1.visible(m)) << design(m).name;
    }
}
