#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "main_window/form1.h"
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
void fillDrawing(Form1& f) {
  for (Ctl c : {Ctl::Image11, Ctl::Image13, Ctl::Image36, Ctl::Shape4, Ctl::Shape7, Ctl::Label9,
                Ctl::Label7, Ctl::Line2, Ctl::Line6})
    f.show(c);
  f.spigotGrooveInnerInstalled = 1;
  f.boreGrooveInnerInstalled = 1;
  f.collarFaceInsideInstalled = 1.0f;
  f.flatGasketSeat = OuterFace;
  f.TextN(3) = {"1.5", true};
  f.TextN(4) = {"300", true};
  f.form4().Label5 = "Le joint est inutile.";
}

void expectCleared(const Form1& f) {
  EXPECT_TRUE(shownPartDrawings(f).empty());
  EXPECT_TRUE(f.visible(Ctl::Image1));
  for (Ctl c : {Ctl::Image11, Ctl::Image13, Ctl::Image36, Ctl::Shape4, Ctl::Shape7, Ctl::Label9,
                Ctl::Label7, Ctl::Line2, Ctl::Line6})
    EXPECT_FALSE(f.visible(c)) << design(c).name;
  EXPECT_EQ(f.spigotGrooveInnerInstalled, 0);
  EXPECT_EQ(f.boreGrooveInnerInstalled, 0);
  EXPECT_EQ(f.collarFaceInsideInstalled, 0.0f);
  EXPECT_EQ(f.flatGasketSeat, Unset);
  EXPECT_EQ(f.TextN(3).text, "0");
  EXPECT_EQ(f.TextN(4).text, "0");
  for (int n = 3; n <= 5; ++n) EXPECT_FALSE(f.TextN(n).enabled) << "Text" << n;
  ASSERT_NE(f.form4IfExists(), nullptr);
  EXPECT_EQ(f.form4IfExists()->Label5, kRulesOkText);
  EXPECT_FALSE(f.form4IfExists()->shown);
}

struct PartTypeCase {
  const char* name;
  void (Form1::*button)();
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
  Form1 f(port);
  (f.*tc.button)();
  Chooser* mine = tc.opens == ChooserKind::Plug ? f.form2IfExists() : f.form3IfExists();
  Chooser* other = tc.opens == ChooserKind::Plug ? f.form3IfExists() : f.form2IfExists();
  ASSERT_NE(mine, nullptr);
  ASSERT_NE(other, nullptr);
  EXPECT_TRUE(mine->shown);
  EXPECT_FALSE(other->shown);
  EXPECT_EQ(mine->kind(), tc.opens);
  expectCleared(f);

  // Second press: the same chooser window, still shown, and the variant chosen in between is
  // taken off again with everything put on it.
  mine->Command_Click(1);
  fillDrawing(f);
  ASSERT_EQ(shownPartDrawings(f).size(), 1u);
  (f.*tc.button)();
  EXPECT_EQ(tc.opens == ChooserKind::Plug ? f.form2IfExists() : f.form3IfExists(), mine);
  EXPECT_TRUE(mine->shown);
  EXPECT_FALSE(other->shown);
  expectCleared(f);
  EXPECT_TRUE(port.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Both, PartTypeButton,
    ::testing::Values(PartTypeCase{"Bouchon", &Form1::Command1_Click, ChooserKind::Plug},
                      PartTypeCase{"Arbre", &Form1::Command2_Click, ChooserKind::Shaft}),
    [](const auto& info) { return std::string(info.param.name); });

// From a plug with seals, marks and a result to a shaft: the plug chooser goes away, the drawing is
// cleared as by "Tout effacer", the chosen seal kind and its hint stay.
TEST(PartChoice, SwitchingFromPlugToShaftClearsAllButTheSealKind) {
  RecordingPort port;
  Form1 f(port);
  f.Command1_Click();
  f.form2().Command_Click(2);
  f.Command3_Click();
  fillDrawing(f);
  f.Command2_Click();
  EXPECT_FALSE(f.form2().shown);
  EXPECT_TRUE(f.form3().shown);
  expectCleared(f);
  EXPECT_EQ(f.placingORing, 1);
  EXPECT_EQ(f.placingFlatGasket, 0);
  EXPECT_EQ(f.placingLipSeal, 0);
  EXPECT_EQ(f.Label6, "Cliquer pour installer un joint torique.");
}

struct VariantCase {
  const char* name;
  ChooserKind chooser;
  int button;
  Ctl drawing;
  const char* caption;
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
  Form1 f(port);
  tc.chooser == ChooserKind::Plug ? f.Command1_Click() : f.Command2_Click();
  Chooser& chooser = tc.chooser == ChooserKind::Plug ? f.form2() : f.form3();
  const ChooserRow& row = chooser.design().rows[static_cast<std::size_t>(tc.button - 1)];
  EXPECT_EQ(row.caption, tc.caption);

  // An earlier variant of the same chooser, with a seal and a result on it.
  const int earlier = tc.button == 1 ? 2 : 1;
  chooser.Command_Click(earlier);
  fillDrawing(f);

  chooser.Command_Click(tc.button);
  EXPECT_EQ(shownPartDrawings(f), std::vector<Ctl>{tc.drawing});
  EXPECT_TRUE(f.visible(Ctl::Image1));
  for (Ctl c : {Ctl::Image11, Ctl::Image13, Ctl::Label9, Ctl::Line2})
    EXPECT_FALSE(f.visible(c)) << design(c).name;
  EXPECT_EQ(f.boreGrooveInnerInstalled, 0);
  EXPECT_EQ(f.flatGasketSeat, Unset);

  const bool shaft = tc.chooser == ChooserKind::Shaft;
  EXPECT_EQ(f.TextN(3).enabled, shaft);
  EXPECT_EQ(f.TextN(4).enabled, shaft);
  EXPECT_TRUE(f.TextN(5).enabled);
  EXPECT_EQ(f.TextN(3).text, "0");
  EXPECT_EQ(f.TextN(5).text, "50");
  EXPECT_TRUE(f.TextN(1).enabled);
  EXPECT_TRUE(chooser.shown);
  EXPECT_TRUE(port.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    AllVariants, ChooserButton,
    ::testing::Values(VariantCase{"ShoulderedPlugInside", ChooserKind::Plug, 1, Ctl::Image5,
                                  "Bouchon épaulé à l'intérieur"},
                      VariantCase{"ShoulderedPlugOutside", ChooserKind::Plug, 2, Ctl::Image4,
                                  "Bouchon épaulé à l'extérieur"},
                      VariantCase{"SmoothPlugOutside", ChooserKind::Plug, 3, Ctl::Image2,
                                  "Bouchon lisse à l'extérieur"},
                      VariantCase{"SmoothPlugInside", ChooserKind::Plug, 4, Ctl::Image3,
                                  "Bouchon lisse à l'intérieur"},
                      VariantCase{"SmoothShaft", ChooserKind::Shaft, 1, Ctl::Image6, "Arbre lisse"},
                      VariantCase{"ShoulderedShaftOutside", ChooserKind::Shaft, 2, Ctl::Image7,
                                  "Arbre épaulé à l'extérieur"},
                      VariantCase{"ShoulderedShaftInside", ChooserKind::Shaft, 3, Ctl::Image8,
                                  "Arbre épaulé à l'intérieur"}),
    [](const auto& info) { return std::string(info.param.name); });

// Closing a chooser leaves the drawing alone; "Tout effacer" leaves the choosers alone; the next
// part-type button brings the closed chooser back, shown.
TEST(PartChoice, ClosingAChooserAndResettingAreIndependent) {
  RecordingPort port;
  Form1 f(port);
  f.Command1_Click();
  f.form2().Command_Click(3);
  f.form2Closed();
  EXPECT_EQ(f.form2IfExists(), nullptr);
  EXPECT_EQ(shownPartDrawings(f), std::vector<Ctl>{Ctl::Image2});
  EXPECT_TRUE(f.TextN(5).enabled);

  f.Command2_Click();
  f.eff_Click();
  EXPECT_TRUE(f.form3().shown);
  ASSERT_NE(f.form2IfExists(), nullptr);  // touched again by the shaft button: back, hidden
  EXPECT_FALSE(f.form2IfExists()->shown);

  f.Command1_Click();
  EXPECT_TRUE(f.form2().shown);
  EXPECT_FALSE(f.form3().shown);
}

}  // namespace
