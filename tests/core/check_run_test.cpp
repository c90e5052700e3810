// What a check run as a whole may and may not change.
#include <gtest/gtest.h>

#include <vector>

#include "check/texts.h"
#include "check_setup.h"
#include "recording_port.h"

using namespace obt;
using enum Ctl;

namespace {

bool isMark(Ctl c) {
  return c >= Label7 && c <= Line6;
}

struct Snapshot {
  std::vector<ControlState> controls;
  Form1Variables variables;
  std::array<Field, 5> fields;
  std::string hint;

  explicit Snapshot(const Form1& f) : variables(f), fields(f.Text), hint(f.Label6) {
    for (int i = 0; i < kControlCount; ++i) controls.push_back(f.ctl(static_cast<Ctl>(i)));
  }
};

// A drawing with every kind of overlay shown, moved and recoloured, and every variable set.
void busyDrawing(Form1& f) {
  setUp(f,
        {{Image5, Image11, Image16, Image20, Image24, Image28, Shape2, Shape3, Shape4, Shape5,
          Image32, Image34, Image36, Image38, Shape7},
         InnerFace},
        {.inside = "300", .outside = "20", .translation = "3", .rotation = "100"});
  f.ctl(Shape4).left = 7000;
  f.ctl(Shape2).backColour = 0x00123456;
  f.placingLipSeal = 1;
  f.spigotGrooveInnerInstalled = 1;
  f.cornerInnerInstalled = 1;
  f.collarFaceInsideInstalled = 1.0f;
  f.Label6 = "Cliquer pour installer un joint à lèvre.";
  f.TextN(3).enabled = false;
}

}  // namespace

TEST(CheckRun, ChangesOnlyTheMarksOnTheMainWindow) {
  RecordingPort port;
  Form1 f(port);
  busyDrawing(f);
  const Snapshot before(f);
  f.test_Click();
  f.test_Click();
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
  Form1 judged(port), flagged(port);
  busyDrawing(judged);
  busyDrawing(flagged);
  Form1Variables& v = flagged;
  const std::int16_t seat = v.flatGasketSeat;
  v = Form1Variables{1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1.0f};
  v.flatGasketSeat = seat;
  flagged.Label6 = "";
  judged.test_Click();
  flagged.test_Click();
  EXPECT_EQ(flagged.form4(), judged.form4());
  EXPECT_EQ(shownMarks(flagged), shownMarks(judged));
}

// A bad field ends the check before any rule: the verdicts hold their reset texts and the advice,
// its picture and the marks stay as the previous check left them.
TEST(CheckRun, BadFieldChangesNoRuleTextAndNoMark) {
  for (int field = 1; field <= 5; ++field) {
    SCOPED_TRACE("Text" + std::to_string(field));
    RecordingPort port;
    Form1 f(port);
    setUp(f, {{Image8, Image10, Image12}}, {.inside = "150", .rotation = "1000"});
    f.test_Click();
    ASSERT_EQ(f.form4().Label5, kUselessBoreSealsText);
    ASSERT_EQ(f.form4().Label6, kSlidingSpeedHighText);
    ASSERT_EQ(f.form4().Label7, kAdviceLipText);
    const std::vector<Ctl> marks = shownMarks(f);

    // The drawing now would pass, or fail otherwise, if the rules ran.
    f.hide(Image12);
    f.show(Image36);
    f.TextN(field).text = "1,5";
    f.test_Click();
    ASSERT_EQ(port.boxes.size(), 1u);
    EXPECT_EQ(f.form4().Label5, kRulesOkText);
    EXPECT_EQ(f.form4().Label6, kSealsOkText);
    EXPECT_EQ(f.form4().Label7, kAdviceLipText);
    EXPECT_TRUE(f.form4().Image2Visible);
    EXPECT_FALSE(f.form4().Image1Visible);
    EXPECT_EQ(shownMarks(f), marks);
  }
}

TEST(CheckRun, TwoChecksInARowGiveTheSameResult) {
  RecordingPort port;
  Form1 f(port);
  busyDrawing(f);
  f.test_Click();
  const Form4 first = f.form4();
  const std::vector<Ctl> marks = shownMarks(f);
  f.test_Click();
  EXPECT_EQ(f.form4(), first);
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
      Form1 plain(port), toggled(port);
      setUp(plain, d, {.outside = "250", .rotation = "3000"});
      setUp(toggled, d, {.outside = "250", .rotation = "3000"});
      toggled.ctl(c).visible = !toggled.visible(c);
      plain.test_Click();
      toggled.test_Click();
      EXPECT_EQ(toggled.form4(), plain.form4());
      EXPECT_EQ(shownMarks(toggled), shownMarks(plain));
    }
}
