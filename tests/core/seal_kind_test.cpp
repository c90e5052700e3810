#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "check_setup.h"
#include "designed_effects.h"

using namespace obt;
using P = SealPosition;

namespace {

const RecordedBox kLipSealWarning{
    "Il n'est pas recommandé d'installer un joint à lèvre sur un montage statique (avec des "
    "bouchons)",
    "Joint à lèvre", MsgIcon::Information};

struct KindCase {
  const char* name;
  Command button;
  SealKind kind;
};
void PrintTo(const KindCase& c, std::ostream* os) {
  *os << c.name;
}

class SealKindButton : public ::testing::TestWithParam<KindCase> {};

// Each button writes all three flags, whatever was chosen before, and its hint, and nothing else:
// the seals installed and previewed on the drawing stay. The choice survives a reset, a new part
// and a new variant.
TEST_P(SealKindButton, ChoosesItsKindAloneAndTheChoiceLasts) {
  const KindCase& tc = GetParam();
  for (SealKind before : {SealKind::ORing, SealKind::FlatGasket, SealKind::LipSeal}) {
    SCOPED_TRACE(static_cast<int>(before));
    Session s;
    build(s, {Ctl::Image8, {P::HousingFaceInner}});
    s.preview(P::FaceGasket, Ctl::Image8);
    s.kind(before);
    const test_support::ModelSnapshot start = s.snapshot();

    s.click(Form::Form1, tc.button);
    EXPECT_SNAPSHOT(designed::afterSealKind(start, tc.kind), s.snapshot());

    const auto expectChosen = [&](const char* when) {
      SCOPED_TRACE(when);
      const test_support::ModelSnapshot now = s.snapshot();
      EXPECT_EQ(now.vars.placingORing, tc.kind == SealKind::ORing);
      EXPECT_EQ(now.vars.placingFlatGasket, tc.kind == SealKind::FlatGasket);
      EXPECT_EQ(now.vars.placingLipSeal, tc.kind == SealKind::LipSeal);
      EXPECT_EQ(now.hint, designed::afterSealKind(now, tc.kind).hint);
    };
    s.reset();
    expectChosen("after Tout effacer");
    s.part(Ctl::Image7);
    expectChosen("after a new part");
    EXPECT_TRUE(s.boxes().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    AllKinds, SealKindButton,
    ::testing::Values(KindCase{"Torique", Command::Command3, SealKind::ORing},
                      KindCase{"Plat", Command::Command5, SealKind::FlatGasket},
                      KindCase{"ALevre", Command::Command4, SealKind::LipSeal}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// "A lèvre" warns on every plug drawing, each time it is pressed, after writing its hint; the
// choice stands. The shafts and the bare housing give no warning, nor do the other kinds on a plug.
TEST(SealKind, LipSealWarnsOnPlugsOnly) {
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE("Image" + std::to_string(n));
    const bool plug = n >= 2 && n <= 5;
    Session s;
    s.part(image(n));
    std::string hintWhileUp;
    s.port.onBox = [&] { hintWhileUp = s.form1().hint(); };

    s.kind(SealKind::ORing);
    s.kind(SealKind::FlatGasket);
    EXPECT_TRUE(s.boxes().empty());
    const test_support::ModelSnapshot before = s.snapshot();

    s.kind(SealKind::LipSeal);
    s.kind(SealKind::LipSeal);
    test_support::ModelSnapshot expected = designed::afterSealKind(before, SealKind::LipSeal);
    if (plug) expected.boxes = {kLipSealWarning, kLipSealWarning};
    EXPECT_SNAPSHOT(expected, s.snapshot());
    EXPECT_EQ(hintWhileUp, plug ? "Cliquer pour installer un joint à lèvre." : "");
  }
}

// The warning follows what the chooser shows: a plug variant warns, a shaft variant does not.
TEST(SealKind, LipSealWarningFollowsTheChosenVariant) {
  Session s;
  s.part(Ctl::Image3);
  s.kind(SealKind::LipSeal);
  EXPECT_EQ(s.boxes().size(), 1u);
  s.click(Form::Form1, Command::Command2);
  s.kind(SealKind::LipSeal);
  s.click(Form::Form3, Command::Command1);
  s.kind(SealKind::LipSeal);
  EXPECT_EQ(s.boxes().size(), 1u);
}
