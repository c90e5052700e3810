#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "app/program.h"
#include "designed_texts.h"
#include "recording_port.h"

using namespace obt;

namespace {

// The part drawings among Image2 .. Image8 that are visible.
std::vector<Ctl> shownPartDrawings(const Form1& f) {
  std::vector<Ctl> shown;
  for (int n = 2; n <= 8; ++n)
    if (f.visible(image(n))) shown.push_back(image(n));
  return shown;
}

// Everything the reset clears, as left by a variant with seals, marks and typed speeds.
void fillDrawing(Program& program) {
  Form1& f = program.form1();
  for (Ctl c : {Ctl::Image11, Ctl::Image13, Ctl::Image36, Ctl::Shape4, Ctl::Shape7, Ctl::Label9,
                Ctl::Label7, Ctl::Line2, Ctl::Line6})
    f.show(c);
  f.vars().spigotGrooveInnerInstalled = 1;
  f.vars().boreGrooveInnerInstalled = 1;
  f.vars().collarFaceInsideInstalled = 1.0f;
  f.vars().flatGasketSeat = FlatGasketSeat::OuterFace;
  f.setText(obt::TextField::Text3, "1.5");
  f.setEnabled(obt::TextField::Text3, true);
  f.setText(obt::TextField::Text4, "300");
  f.setEnabled(obt::TextField::Text4, true);
  program.form4().RulesVerdict = "Le joint est inutile.";
}

void expectCleared(const Program& program) {
  const Form1& f = program.form1();
  EXPECT_TRUE(shownPartDrawings(f).empty());
  EXPECT_TRUE(f.visible(Ctl::Image1));
  for (Ctl c : {Ctl::Image11, Ctl::Image13, Ctl::Image36, Ctl::Shape4, Ctl::Shape7, Ctl::Label9,
                Ctl::Label7, Ctl::Line2, Ctl::Line6})
    EXPECT_FALSE(f.visible(c)) << design(c).name;
  EXPECT_EQ(f.vars().spigotGrooveInnerInstalled, 0);
  EXPECT_EQ(f.vars().boreGrooveInnerInstalled, 0);
  EXPECT_EQ(f.vars().collarFaceInsideInstalled, 0.0f);
  EXPECT_EQ(f.vars().flatGasketSeat, FlatGasketSeat::Unset);
  EXPECT_EQ(f.field(obt::TextField::Text3).text, "0");
  EXPECT_EQ(f.field(obt::TextField::Text4).text, "0");
  for (int n = 3; n <= 5; ++n)
    EXPECT_FALSE(f.field(static_cast<obt::TextField>(n - 1)).enabled) << "Text" << n;
  ASSERT_NE(program.form4IfExists(), nullptr);
  EXPECT_EQ(program.form4IfExists()->RulesVerdict, designed::kRulesOk);
  EXPECT_FALSE(program.form4IfExists()->shown);
}

struct PartTypeCase {
  const char* name;
  void (Program::*button)();
  ChooserKind opens;
};
void PrintTo(const PartTypeCase& c, std::ostream* os) {
  *os << c.name;
}

class PartTypeButton : public ::testing::TestWithParam<PartTypeCase> {};

// The first press shows its chooser, creates the other one hidden and resets the drawing last:
// a variant picked in the chooser beforehand does not survive it.
TEST_P(PartTypeButton, ShowsItsChooserHidesTheOtherThenResets) {
  const PartTypeCase& tc = GetParam();
  RecordingPort port;
  Program program(port);
  (program.*tc.button)();
  const ChooserKind otherKind =
      tc.opens == ChooserKind::Plug ? ChooserKind::Shaft : ChooserKind::Plug;
  const Chooser* mine = program.chooserIfExists(tc.opens);
  const Chooser* other = program.chooserIfExists(otherKind);
  ASSERT_NE(mine, nullptr);
  ASSERT_NE(other, nullptr);
  EXPECT_TRUE(mine->shown);
  EXPECT_FALSE(other->shown);
  EXPECT_EQ(mine->kind, tc.opens);
  expectCleared(program);

  // Second press: the same chooser window, still shown, and the variant chosen in between is
  // taken off again with everything put on it.
  program.chooserCommand_Click(tc.opens, obt::Command::Command1);
  fillDrawing(program);
  ASSERT_EQ(shownPartDrawings(program.form1()).size(), 1u);
  (program.*tc.button)();
  EXPECT_EQ(program.chooserIfExists(tc.opens), mine);
  EXPECT_TRUE(mine->shown);
  EXPECT_FALSE(other->shown);
  expectCleared(program);
  EXPECT_TRUE(port.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Both, PartTypeButton,
    ::testing::Values(PartTypeCase{"Bouchon", &Program::Command1_Click, ChooserKind::Plug},
                      PartTypeCase{"Arbre", &Program::Command2_Click, ChooserKind::Shaft}),
    [](const auto& info) { return std::string(info.param.name); });

// From a plug with seals, marks and a result to a shaft: the plug chooser goes away, the drawing is
// cleared as by "Tout effacer", the chosen seal kind and its hint stay.
TEST(PartChoice, SwitchingFromPlugToShaftClearsAllButTheSealKind) {
  RecordingPort port;
  Program fProgram(port);
  Form1& f = fProgram.form1();
  fProgram.Command1_Click();
  fProgram.chooserCommand_Click(obt::ChooserKind::Plug, obt::Command::Command2);
  fProgram.Command3_Click();
  fillDrawing(fProgram);
  fProgram.Command2_Click();
  EXPECT_FALSE(fProgram.chooser(obt::ChooserKind::Plug).shown);
  EXPECT_TRUE(fProgram.chooser(obt::ChooserKind::Shaft).shown);
  expectCleared(fProgram);
  EXPECT_EQ(f.vars().placingORing, 1);
  EXPECT_EQ(f.vars().placingFlatGasket, 0);
  EXPECT_EQ(f.vars().placingLipSeal, 0);
  EXPECT_EQ(f.hint(), "Cliquer pour installer un joint torique.");
}

struct VariantCase {
  const char* name;
  ChooserKind chooser;
  obt::Command button;
  Ctl drawing;
};
void PrintTo(const VariantCase& c, std::ostream* os) {
  *os << c.name;
}

class ChooserButton : public ::testing::TestWithParam<VariantCase> {};

// Each chooser button shows exactly its own drawing, clears what the previous variant of the same
// chooser left on the drawing and opens the fields the chosen part's rules read.
TEST_P(ChooserButton, ShowsItsDrawingAloneAndEnablesTheFields) {
  const VariantCase& tc = GetParam();
  RecordingPort port;
  Program fProgram(port);
  Form1& f = fProgram.form1();
  tc.chooser == ChooserKind::Plug ? fProgram.Command1_Click() : fProgram.Command2_Click();
  const Chooser& chooser = fProgram.chooser(tc.chooser);

  // An earlier variant of the same chooser, with a seal and a result on it.
  const obt::Command earlier =
      tc.button == obt::Command::Command1 ? obt::Command::Command2 : obt::Command::Command1;
  fProgram.chooserCommand_Click(tc.chooser, earlier);
  fillDrawing(fProgram);

  fProgram.chooserCommand_Click(tc.chooser, tc.button);
  EXPECT_EQ(shownPartDrawings(f), std::vector<Ctl>{tc.drawing});
  EXPECT_TRUE(f.visible(Ctl::Image1));
  for (Ctl c : {Ctl::Image11, Ctl::Image13, Ctl::Label9, Ctl::Line2})
    EXPECT_FALSE(f.visible(c)) << design(c).name;
  EXPECT_EQ(f.vars().boreGrooveInnerInstalled, 0);
  EXPECT_EQ(f.vars().flatGasketSeat, FlatGasketSeat::Unset);

  const bool shaft = tc.chooser == ChooserKind::Shaft;
  EXPECT_EQ(f.field(obt::TextField::Text3).enabled, shaft);
  EXPECT_EQ(f.field(obt::TextField::Text4).enabled, shaft);
  EXPECT_TRUE(f.field(obt::TextField::Text5).enabled);
  EXPECT_EQ(f.field(obt::TextField::Text3).text, "0");
  EXPECT_EQ(f.field(obt::TextField::Text5).text, "50");
  EXPECT_TRUE(f.field(obt::TextField::Text1).enabled);
  EXPECT_TRUE(chooser.shown);
  EXPECT_TRUE(port.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    AllVariants, ChooserButton,
    ::testing::Values(
        VariantCase{"ShoulderedPlugInside", ChooserKind::Plug, obt::Command::Command1, Ctl::Image5},
        VariantCase{"ShoulderedPlugOutside", ChooserKind::Plug, obt::Command::Command2,
                    Ctl::Image4},
        VariantCase{"SmoothPlugOutside", ChooserKind::Plug, obt::Command::Command3, Ctl::Image2},
        VariantCase{"SmoothPlugInside", ChooserKind::Plug, obt::Command::Command4, Ctl::Image3},
        VariantCase{"SmoothShaft", ChooserKind::Shaft, obt::Command::Command1, Ctl::Image6},
        VariantCase{"ShoulderedShaftOutside", ChooserKind::Shaft, obt::Command::Command2,
                    Ctl::Image7},
        VariantCase{"ShoulderedShaftInside", ChooserKind::Shaft, obt::Command::Command3,
                    Ctl::Image8}),
    [](const auto& info) { return std::string(info.param.name); });

// Closing a chooser leaves the drawing alone; "Tout effacer" leaves the choosers alone; the next
// part-type button brings the closed chooser back, shown.
TEST(PartChoice, ClosingAChooserAndResettingAreIndependent) {
  RecordingPort port;
  Program fProgram(port);
  Form1& f = fProgram.form1();
  fProgram.Command1_Click();
  fProgram.chooserCommand_Click(obt::ChooserKind::Plug, obt::Command::Command3);
  fProgram.chooserClosed(ChooserKind::Plug);
  EXPECT_EQ(fProgram.chooserIfExists(obt::ChooserKind::Plug), nullptr);
  EXPECT_EQ(shownPartDrawings(f), std::vector<Ctl>{Ctl::Image2});
  EXPECT_TRUE(f.field(obt::TextField::Text5).enabled);

  fProgram.Command2_Click();
  fProgram.eff_Click();
  EXPECT_TRUE(fProgram.chooser(obt::ChooserKind::Shaft).shown);
  ASSERT_NE(fProgram.chooserIfExists(obt::ChooserKind::Plug),
            nullptr);  // touched again by the shaft button: back, hidden
  EXPECT_FALSE(fProgram.chooserIfExists(obt::ChooserKind::Plug)->shown);

  fProgram.Command1_Click();
  EXPECT_TRUE(fProgram.chooser(obt::ChooserKind::Plug).shown);
  EXPECT_FALSE(fProgram.chooser(obt::ChooserKind::Shaft).shown);
}

}  // namespace
