// What a check run as a whole may and may not change.
#include <gtest/gtest.h>

#include <vector>

#include "check_setup.h"
#include "designed_texts.h"
#include "recording_port.h"

using namespace obt;
using enum Ctl;
using enum FlatGasketSeat;

namespace {

bool isMark(Ctl c) {
  return c >= Label7 && c <= Line6;
}

struct Snapshot {
  std::vector<ControlState> controls;
  DrawingState variables;
  std::array<Field, 5> fields;
  std::string hint;

  explicit Snapshot(const Form1& f) : variables(f.vars()), hint(f.hint()) {
    for (int i = 0; i < kControlCount; ++i) controls.push_back(f.ctl(static_cast<Ctl>(i)));
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = f.field(static_cast<TextField>(i));
  }
};

// A drawing with every kind of overlay shown, moved and recoloured, and every variable set.
void busyDrawing(Form1& f) {
  setUp(f,
        {{Image5, Image11, Image16, Image20, Image24, Image28, Shape2, Shape3, Shape4, Shape5,
          Image32, Image34, Image36, Image38, Shape7},
         InnerFace},
        {.inside = "300", .outside = "20", .translation = "3", .rotation = "100"});
  f.setLeft(Shape4, 7000);
  f.setFillColour(Shape2, 0x00123456);
  f.vars().placingLipSeal = 1;
  f.vars().spigotGrooveInnerInstalled = 1;
  f.vars().cornerInnerInstalled = 1;
  f.vars().collarFaceInsideInstalled = 1.0f;
  f.setHint("Cliquer pour installer un joint à lèvre.");
  f.setEnabled(obt::TextField::Text3, false);
}

}  // namespace

TEST(CheckRun, ChangesOnlyTheMarksOnTheMainWindow) {
  RecordingPort port;
  Program fProgram(port);
  Form1& f = fProgram.form1();
  busyDrawing(f);
  const Snapshot before(f);
  fProgram.test_Click();
  fProgram.test_Click();
  const Snapshot after(f);
  for (int i = 0; i < kControlCount; ++i) {
    const Ctl c = static_cast<Ctl>(i);
    if (isMark(c)) continue;
    const auto at = static_cast<std::size_t>(i);
    EXPECT_EQ(after.controls[at], before.controls[at]) << design(c).name;
  }
  EXPECT_EQ(after.variables, before.variables);
  EXPECT_EQ(after.fields, before.fields);
  EXPECT_EQ(after.hint, before.hint);
  EXPECT_TRUE(port.boxes.empty());
}

// The check judges what is shown: the installed flags, the seal kind and the hint do not count.
TEST(CheckRun, ReadsNoInstalledFlag) {
  RecordingPort port;
  Program judgedProgram(port), flaggedProgram(port);
  Form1& judged = judgedProgram.form1();
  Form1& flagged = flaggedProgram.form1();
  busyDrawing(judged);
  busyDrawing(flagged);
  DrawingState& v = flagged.vars();
  const FlatGasketSeat seat = v.flatGasketSeat;
  v = DrawingState{1, 1, Unset, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1.0f};
  v.flatGasketSeat = seat;
  flagged.setHint("");
  judgedProgram.test_Click();
  flaggedProgram.test_Click();
  EXPECT_EQ(flaggedProgram.form4(), judgedProgram.form4());
  EXPECT_EQ(shownMarks(flagged), shownMarks(judged));
}

// A bad field ends the check before any rule: the verdicts hold their reset texts and the advice,
// its picture and the marks stay as the previous check left them.
TEST(CheckRun, BadFieldChangesNoRuleTextAndNoMark) {
  for (TextField field :
       {TextField::Text1, TextField::Text2, TextField::Text3, TextField::Text4, TextField::Text5}) {
    SCOPED_TRACE(name(field));
    RecordingPort port;
    Program fProgram(port);
    Form1& f = fProgram.form1();
    setUp(f, {{Image8, Image10, Image12}}, {.inside = "150", .rotation = "1000"});
    fProgram.test_Click();
    ASSERT_EQ(fProgram.form4().RulesVerdict, designed::kUselessBoreSeals);
    ASSERT_EQ(fProgram.form4().ResistanceVerdict, designed::kSlidingSpeedHigh);
    ASSERT_EQ(fProgram.form4().ImprovementProposal, designed::kAdviceLip);
    const std::vector<Ctl> marks = shownMarks(f);

    // The drawing now would pass, or fail otherwise, if the rules ran.
    f.hide(Image12);
    f.show(Image36);
    f.setText(field, "1,5");
    fProgram.test_Click();
    ASSERT_EQ(port.boxes.size(), 1u);
    EXPECT_EQ(fProgram.form4().RulesVerdict, designed::kRulesOk);
    EXPECT_EQ(fProgram.form4().ResistanceVerdict, designed::kSealsOk);
    EXPECT_EQ(fProgram.form4().ImprovementProposal, designed::kAdviceLip);
    EXPECT_TRUE(fProgram.form4().lipSealPictureShown);
    EXPECT_FALSE(fProgram.form4().quadRingPictureShown);
    EXPECT_EQ(shownMarks(f), marks);
  }
}

TEST(CheckRun, TwoChecksInARowGiveTheSameResult) {
  RecordingPort port;
  Program fProgram(port);
  Form1& f = fProgram.form1();
  busyDrawing(f);
  fProgram.test_Click();
  const Form4 first = fProgram.form4();
  const std::vector<Ctl> marks = shownMarks(f);
  fProgram.test_Click();
  Form4 again = first;
  again.timesShown = 2;  // the same window, shown once more: to the front again
  EXPECT_EQ(fProgram.form4(), again);
  EXPECT_EQ(shownMarks(f), marks);
}

// Controls the check does not read change no verdict, whatever else is shown.
TEST(CheckRun, UnreadControlsDoNotCount) {
  const std::vector<Ctl> unread = {Image1,  Image15, Image17, Image22, Image26, Image30,
                                   Image31, Image32, Image33, Image34, Image35, Image37,
                                   Image39, Shape2,  Shape3,  Shape4,  Shape6,  Shape7};
  const Drawing drawings[] = {
      {},
      {{Image4, Image14, Image18}},
      {{Image7, Image9, Image38}, OnShaft},
      {{Image3, Shape5, Image23, Image28}, InnerFace},
  };
  for (const Drawing& d : drawings)
    for (Ctl c : unread) {
      SCOPED_TRACE(std::string(design(c).name));
      RecordingPort port;
      Program plainProgram(port), toggledProgram(port);
      Form1& plain = plainProgram.form1();
      Form1& toggled = toggledProgram.form1();
      setUp(plain, d, {.outside = "250", .rotation = "3000"});
      setUp(toggled, d, {.outside = "250", .rotation = "3000"});
      toggled.visible(c) ? toggled.hide(c) : toggled.show(c);
      plainProgram.test_Click();
      toggledProgram.test_Click();
      EXPECT_EQ(toggledProgram.form4(), plainProgram.form4());
      EXPECT_EQ(shownMarks(toggled), shownMarks(plain));
    }
}
