#include <gtest/gtest.h>

#include <vector>

#include "check_setup.h"
#include "designed_texts.h"
#include "recording_port.h"

using namespace obt;
using enum Ctl;
using enum FlatGasketSeat;

namespace {

std::vector<ControlState> controlsOf(const Form1& f) {
  std::vector<ControlState> states;
  for (int i = 0; i < kControlCount; ++i) states.push_back(f.ctl(static_cast<Ctl>(i)));
  return states;
}

std::vector<Ctl> shownControls(const Form1& f) {
  std::vector<Ctl> shown;
  for (int i = 0; i < kControlCount; ++i)
    if (f.visible(static_cast<Ctl>(i))) shown.push_back(static_cast<Ctl>(i));
  return shown;
}

std::vector<Field> fieldsOf(const Form1& f) {
  std::vector<Field> fields;
  for (int i = 0; i < 5; ++i) fields.push_back(f.field(static_cast<TextField>(i)));
  return fields;
}

void expectResetFields(const Form1& f) {
  EXPECT_EQ(f.field(obt::TextField::Text3), (Field{"0", false}));
  EXPECT_EQ(f.field(obt::TextField::Text4), (Field{"0", false}));
  EXPECT_FALSE(f.field(obt::TextField::Text5).enabled);
}

}  // namespace

TEST(Reset, RightAfterStart) {
  RecordingPort port;
  Program fProgram(port);
  Form1& f = fProgram.form1();
  const std::vector<ControlState> design = controlsOf(f);
  fProgram.eff_Click();
  EXPECT_EQ(controlsOf(f), design);
  expectResetFields(f);
  EXPECT_EQ(f.field(obt::TextField::Text1), (Field{"0", true}));
  EXPECT_EQ(f.field(obt::TextField::Text2), (Field{"0", true}));
  EXPECT_EQ(f.field(obt::TextField::Text5).text, "50");
  EXPECT_EQ(f.hint(), designed::kHintAtStart);
  EXPECT_EQ(f.vars(), DrawingState{});
  ASSERT_NE(fProgram.form4IfExists(), nullptr);
  // The analysis window as designed, hidden.
  const Form4& f4 = *fProgram.form4IfExists();
  EXPECT_FALSE(f4.shown);
  EXPECT_EQ(f4.slidingSpeed, "0");
  EXPECT_EQ(f4.pressureDifference, "0");
  EXPECT_EQ(f4.RulesVerdict, designed::kRulesOk);
  EXPECT_EQ(f4.ResistanceVerdict, designed::kSealsOk);
  EXPECT_EQ(f4.ImprovementProposal, designed::kNoProposal);
  EXPECT_FALSE(f4.quadRingPictureShown);
  EXPECT_FALSE(f4.lipSealPictureShown);
  EXPECT_EQ(fProgram.chooserIfExists(obt::ChooserKind::Plug), nullptr);
  EXPECT_EQ(fProgram.chooserIfExists(obt::ChooserKind::Shaft), nullptr);
  EXPECT_TRUE(port.boxes.empty());
}

// After a check with seals and marks shown, the reset takes the drawing back to the bare housing
// and leaves alone what is not its own.
TEST(Reset, AfterSealsAndMarks) {
  RecordingPort port;
  Program fProgram(port);
  Form1& f = fProgram.form1();
  for (int i = 0; i < kControlCount; ++i) f.show(static_cast<Ctl>(i));
  f.hide(Image1);  // never hidden by the program; the reset does not touch it either way
  setUp(f, {},
        {.inside = "12", .outside = "3", .translation = "4", .rotation = "500", .diameter = "40"});
  // Placing flags (two of them: the reset keeps them as they are), seat, every installed flag.
  DrawingState& v = f.vars();
  v = DrawingState{1, 0, OnShaft, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1.0f};
  f.setHint("Cliquer pour installer un joint torique.");
  // Overlays moved and recoloured by the placement keep their place and colour.
  for (Ctl c : {Shape2, Shape3, Shape4, Shape5, Image34}) {
    f.setLeft(c, f.ctl(c).left + 1000);
    f.setTop(c, f.ctl(c).top + 500);
    f.setHeight(c, f.ctl(c).height + 15);
    f.setFillColour(c, 0x00ABCDEF);
  }
  fProgram.test_Click();
  fProgram.chooser(obt::ChooserKind::Plug).shown = true;
  fProgram.chooser(obt::ChooserKind::Shaft);
  Form4& f4 = fProgram.form4();
  f4.ImprovementProposal = designed::kAdviceQuad;
  f4.quadRingPictureShown = true;
  f4.lipSealPictureShown = true;
  const Form4 window = f4;
  std::vector<ControlState> placed = controlsOf(f);  // the placement of every control

  fProgram.eff_Click();

  EXPECT_EQ(shownControls(f), (std::vector<Ctl>{Shape1, Label6}));
  for (ControlState& s : placed) s.visible = false;
  placed[index(Shape1)].visible = placed[index(Label6)].visible = true;
  EXPECT_EQ(controlsOf(f), placed);

  DrawingState expected{};
  expected.placingORing = 1;
  expected.placingLipSeal = 1;
  EXPECT_EQ(f.vars(), expected);
  EXPECT_EQ(f.hint(), "Cliquer pour installer un joint torique.");

  EXPECT_EQ(f.field(obt::TextField::Text1), (Field{"12", true}));
  EXPECT_EQ(f.field(obt::TextField::Text2), (Field{"3", true}));
  expectResetFields(f);
  EXPECT_EQ(f.field(obt::TextField::Text5).text, "40");

  Form4 restored = window;
  restored.RulesVerdict = designed::kRulesOk;
  restored.ResistanceVerdict = designed::kSealsOk;
  EXPECT_EQ(fProgram.form4(), restored);
  EXPECT_TRUE(fProgram.form4().shown);
  EXPECT_EQ(fProgram.form4().slidingSpeed, window.slidingSpeed);

  ASSERT_NE(fProgram.chooserIfExists(obt::ChooserKind::Plug), nullptr);
  EXPECT_TRUE(fProgram.chooserIfExists(obt::ChooserKind::Plug)->shown);
  ASSERT_NE(fProgram.chooserIfExists(obt::ChooserKind::Shaft), nullptr);
  EXPECT_FALSE(fProgram.chooserIfExists(obt::ChooserKind::Shaft)->shown);
}

TEST(Reset, ASecondResetChangesNothing) {
  RecordingPort port;
  Program fProgram(port);
  Form1& f = fProgram.form1();
  setUp(f, {{Image6, Image9, Shape4, Shape5, Image34, Label7}, OnShaft}, {.translation = "3"});
  fProgram.test_Click();
  fProgram.eff_Click();
  const std::vector<ControlState> once = controlsOf(f);
  const DrawingState variables = f.vars();
  const std::vector<Field> fields = fieldsOf(f);
  const Form4 window = fProgram.form4();
  fProgram.eff_Click();
  EXPECT_EQ(controlsOf(f), once);
  EXPECT_EQ(f.vars(), variables);
  EXPECT_EQ(fieldsOf(f), fields);
  EXPECT_EQ(fProgram.form4(), window);
}

// A hidden analysis window stays hidden; its reset texts are there for the next check.
TEST(Reset, HiddenWindowStaysHidden) {
  RecordingPort port;
  Program fProgram(port);
  fProgram.form4().RulesVerdict = "x";
  fProgram.eff_Click();
  EXPECT_FALSE(fProgram.form4().shown);
  EXPECT_EQ(fProgram.form4().RulesVerdict, designed::kRulesOk);
}
