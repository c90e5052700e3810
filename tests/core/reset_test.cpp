#include <gtest/gtest.h>

#include <vector>

#include "check/texts.h"
#include "check_setup.h"
#include "recording_port.h"

using namespace obt;
using enum Ctl;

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

void expectResetFields(const Form1& f) {
  EXPECT_EQ(f.TextN(3), (Field{"0", false}));
  EXPECT_EQ(f.TextN(4), (Field{"0", false}));
  EXPECT_FALSE(f.TextN(5).enabled);
}

}  // namespace

TEST(Reset, RightAfterStart) {
  RecordingPort port;
  Form1 f(port);
  const std::vector<ControlState> design = controlsOf(f);
  f.eff_Click();
  EXPECT_EQ(controlsOf(f), design);
  expectResetFields(f);
  EXPECT_EQ(f.TextN(1), (Field{"0", true}));
  EXPECT_EQ(f.TextN(2), (Field{"0", true}));
  EXPECT_EQ(f.TextN(5).text, "50");
  EXPECT_EQ(f.Label6, kHintDesignText);
  EXPECT_EQ(static_cast<const Form1Variables&>(f), Form1Variables{});
  ASSERT_NE(f.form4IfExists(), nullptr);
  EXPECT_EQ(*f.form4IfExists(), Form4{});  // the design, hidden
  EXPECT_EQ(f.form2IfExists(), nullptr);
  EXPECT_EQ(f.form3IfExists(), nullptr);
  EXPECT_TRUE(port.boxes.empty());
}

// After a check with seals and marks shown, the reset takes the drawing back to the bare housing
// and leaves alone what is not its own.
TEST(Reset, AfterSealsAndMarks) {
  RecordingPort port;
  Form1 f(port);
  for (int i = 0; i < kControlCount; ++i) f.show(static_cast<Ctl>(i));
  f.hide(Image1);  // never hidden by the program; the reset does not touch it either way
  setUp(f, {},
        {.inside = "12", .outside = "3", .translation = "4", .rotation = "500", .diameter = "40"});
  // Placing flags (two of them: the reset keeps them as they are), seat, every installed flag.
  Form1Variables& v = f;
  v = Form1Variables{1, 0, OnShaft, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1.0f};
  f.Label6 = "Cliquer pour installer un joint torique.";
  // Overlays moved and recoloured by the placement keep their place and colour.
  for (Ctl c : {Shape2, Shape3, Shape4, Shape5, Image34}) {
    f.ctl(c).left += 1000;
    f.ctl(c).top += 500;
    f.ctl(c).height += 15;
    f.ctl(c).backColour = 0x00ABCDEF;
  }
  f.test_Click();
  f.form2().shown = true;
  f.form3();
  Form4& f4 = f.form4();
  f4.Label7 = kAdviceQuadText;
  f4.Image1Visible = true;
  f4.Image2Visible = true;
  const Form4 window = f4;
  std::vector<ControlState> placed = controlsOf(f);  // the placement of every control

  f.eff_Click();

  EXPECT_EQ(shownControls(f), (std::vector<Ctl>{Shape1, Label6}));
  for (ControlState& s : placed) s.visible = false;
  placed[index(Shape1)].visible = placed[index(Label6)].visible = true;
  EXPECT_EQ(controlsOf(f), placed);

  Form1Variables expected{};
  expected.placingORing = 1;
  expected.placingLipSeal = 1;
  EXPECT_EQ(static_cast<const Form1Variables&>(f), expected);
  EXPECT_EQ(f.Label6, "Cliquer pour installer un joint torique.");

  EXPECT_EQ(f.TextN(1), (Field{"12", true}));
  EXPECT_EQ(f.TextN(2), (Field{"3", true}));
  expectResetFields(f);
  EXPECT_EQ(f.TextN(5).text, "40");

  Form4 restored = window;
  restored.Label5 = kRulesOkText;
  restored.Label6 = kSealsOkText;
  EXPECT_EQ(f.form4(), restored);
  EXPECT_TRUE(f.form4().shown);
  EXPECT_EQ(f.form4().Label2, window.Label2);

  ASSERT_NE(f.form2IfExists(), nullptr);
  EXPECT_TRUE(f.form2IfExists()->shown);
  ASSERT_NE(f.form3IfExists(), nullptr);
  EXPECT_FALSE(f.form3IfExists()->shown);
}

TEST(Reset, ASecondResetChangesNothing) {
  RecordingPort port;
  Form1 f(port);
  setUp(f, {{Image6, Image9, Shape4, Shape5, Image34, Label7}, OnShaft}, {.translation = "3"});
  f.test_Click();
  f.eff_Click();
  const std::vector<ControlState> once = controlsOf(f);
  const Form1Variables variables = f;
  const std::array<Field, 5> fields = f.Text;
  const Form4 window = f.form4();
  f.eff_Click();
  EXPECT_EQ(controlsOf(f), once);
  EXPECT_EQ(static_cast<const Form1Variables&>(f), variables);
  EXPECT_EQ(f.Text, fields);
  EXPECT_EQ(f.form4(), window);
}

// A hidden analysis window stays hidden; its reset texts are there for the next check.
TEST(Reset, HiddenWindowStaysHidden) {
  RecordingPort port;
  Form1 f(port);
  f.form4().Label5 = "x";
  f.eff_Click();
  EXPECT_FALSE(f.form4().shown);
  EXPECT_EQ(f.form4().Label5, kRulesOkText);
}
