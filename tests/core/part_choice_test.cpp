#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "check_setup.h"
#include "designed_effects.h"

using namespace obt;
using P = SealPosition;

namespace {

// A variant with seals installed and previewed, the gasket's seat, a check's result and typed
// values on it.
void fillDrawing(Session& s, Ctl drawing) {
  const bool shaft = drawing == Ctl::Image6 || drawing == Ctl::Image7 || drawing == Ctl::Image8;
  build(s, {drawing, {placement_test::offeredOn(drawing).back()}});
  if (drawing != Ctl::Image6) s.preview(P::FaceGasket, drawing);
  s.typeRequirements(shaft ? Specs{.inside = "150", .translation = "1.5", .rotation = "300"}
                           : Specs{.inside = "250", .diameter = "40"});
  s.check();
}

struct PartTypeCase {
  const char* name;
  Command button;
  ChooserKind opens;
};
void PrintTo(const PartTypeCase& c, std::ostream* os) {
  *os << c.name;
}

class PartTypeButton : public ::testing::TestWithParam<PartTypeCase> {};

// The first press shows its chooser, makes the other one hidden and resets the drawing last; a
// second press keeps the same chooser shown, and takes off the variant chosen in between with
// everything put on it.
TEST_P(PartTypeButton, ShowsItsChooserHidesTheOtherThenResets) {
  const PartTypeCase& tc = GetParam();
  Session s;
  test_support::ModelSnapshot before = s.snapshot();
  s.click(Form::Form1, tc.button);
  EXPECT_SNAPSHOT(designed::afterPartType(before, tc.opens), s.snapshot());

  s.click(chooserDesign(tc.opens).form, Command::Command1);
  fillDrawing(s, tc.opens == ChooserKind::Plug ? Ctl::Image5 : Ctl::Image6);
  before = s.snapshot();
  s.click(Form::Form1, tc.button);
  EXPECT_SNAPSHOT(designed::afterPartType(before, tc.opens), s.snapshot());
}

INSTANTIATE_TEST_SUITE_P(
    Both, PartTypeButton,
    ::testing::Values(PartTypeCase{"Bouchon", Command::Command1, ChooserKind::Plug},
                      PartTypeCase{"Arbre", Command::Command2, ChooserKind::Shaft}),
    [](const auto& info) { return std::string(info.param.name); });

// From a plug with seals, marks and a result to a shaft: the plug chooser goes away, the drawing is
// cleared as by "Tout effacer", the chosen seal kind and its hint stay.
TEST(PartChoice, SwitchingFromPlugToShaftClearsAllButTheSealKind) {
  Session s;
  fillDrawing(s, Ctl::Image4);
  s.kind(SealKind::ORing);
  const test_support::ModelSnapshot before = s.snapshot();
  ASSERT_TRUE(before.vars.cornerOuterInstalled || before.vars.spigotGrooveOuterInstalled);
  s.click(Form::Form1, Command::Command2);
  EXPECT_SNAPSHOT(designed::afterPartType(before, ChooserKind::Shaft), s.snapshot());
  EXPECT_EQ(s.form1().hint(), "Cliquer pour installer un joint torique.");
}

struct VariantCase {
  const char* name;
  Ctl drawing;
};
void PrintTo(const VariantCase& c, std::ostream* os) {
  *os << c.name;
}

class ChooserButton : public ::testing::TestWithParam<VariantCase> {};

// Each chooser button shows exactly its own drawing, clears what the previous variant of the same
// chooser left on the drawing and opens the fields the chosen part's rules read; the chooser stays.
TEST_P(ChooserButton, ShowsItsDrawingAloneAndEnablesTheFields) {
  const VariantCase& tc = GetParam();
  const test_support::VariantButton b = test_support::variantButtonOf(tc.drawing);
  Session s;
  s.click(Form::Form1, b.partType);
  // An earlier variant of the same chooser, with seals and a result on it.
  const Command earlier = b.button == Command::Command1 ? Command::Command2 : Command::Command1;
  s.click(b.chooser, earlier);
  Ctl earlierDrawing = tc.drawing;
  for (int n = 2; n <= 8; ++n)
    if (s.visible(image(n))) earlierDrawing = image(n);
  fillDrawing(s, earlierDrawing);

  const test_support::ModelSnapshot before = s.snapshot();
  s.click(b.chooser, b.button);
  EXPECT_SNAPSHOT(designed::afterVariant(before, tc.drawing), s.snapshot());
}

INSTANTIATE_TEST_SUITE_P(AllVariants, ChooserButton,
                         ::testing::Values(VariantCase{"ShoulderedPlugInside", Ctl::Image5},
                                           VariantCase{"ShoulderedPlugOutside", Ctl::Image4},
                                           VariantCase{"SmoothPlugOutside", Ctl::Image2},
                                           VariantCase{"SmoothPlugInside", Ctl::Image3},
                                           VariantCase{"SmoothShaft", Ctl::Image6},
                                           VariantCase{"ShoulderedShaftOutside", Ctl::Image7},
                                           VariantCase{"ShoulderedShaftInside", Ctl::Image8}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// Closing a chooser leaves the drawing alone; "Tout effacer" leaves the choosers alone; the next
// part-type button brings the closed chooser back, shown.
TEST(PartChoice, ClosingAChooserAndResettingAreIndependent) {
  Session s;
  s.part(Ctl::Image2);
  test_support::ModelSnapshot before = s.snapshot();
  s.close(Form::Form2);
  before.form2Shown.reset();
  EXPECT_SNAPSHOT(before, s.snapshot());

  s.click(Form::Form1, Command::Command2);
  before = s.snapshot();
  EXPECT_EQ(before.form2Shown, std::optional<bool>(false));  // touched again: back, hidden
  s.reset();
  EXPECT_SNAPSHOT(designed::afterReset(before), s.snapshot());

  s.click(Form::Form1, Command::Command1);
  EXPECT_EQ(s.snapshot().form2Shown, std::optional<bool>(true));
  EXPECT_EQ(s.snapshot().form3Shown, std::optional<bool>(false));
}
