#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/program.h"
#include "recording_port.h"

using namespace obt;

namespace {

const RecordedBox kLipSealWarning{
    "Il n'est pas recommandé d'installer un joint à lèvre sur un montage statique (avec des "
    "bouchons)",
    "Joint à lèvre", MsgIcon::Information};

struct KindCase {
  const char* name;
  void (Program::*button)();
  int oring, flat, lip;
  const char* hint;
};
void PrintTo(const KindCase& c, std::ostream* os) {
  *os << c.name;
}

class SealKindButton : public ::testing::TestWithParam<KindCase> {};

// Each button writes all three flags, whatever was chosen before, and its hint; it leaves the seals
// alone, and the choice survives a reset, a new part and a new variant.
TEST_P(SealKindButton, ChoosesItsKindAloneAndTheChoiceLasts) {
  const KindCase& tc = GetParam();
  RecordingPort port;
  Program fProgram(port);
  Form1& f = fProgram.form1();
  f.vars().placingORing = f.vars().placingFlatGasket = f.vars().placingLipSeal = 1;
  f.show(Ctl::Image13);
  f.vars().boreGrooveInnerInstalled = 1;
  f.vars().flatGasketSeat = FlatGasketSeat::InnerFace;

  (fProgram.*tc.button)();
  auto expectChosen = [&](const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(f.vars().placingORing, tc.oring);
    EXPECT_EQ(f.vars().placingFlatGasket, tc.flat);
    EXPECT_EQ(f.vars().placingLipSeal, tc.lip);
    EXPECT_EQ(f.hint(), tc.hint);
  };
  expectChosen("pressed");
  EXPECT_TRUE(f.visible(Ctl::Image13));
  EXPECT_EQ(f.vars().boreGrooveInnerInstalled, 1);
  EXPECT_EQ(f.vars().flatGasketSeat, FlatGasketSeat::InnerFace);

  fProgram.eff_Click();
  expectChosen("after Tout effacer");
  fProgram.Command2_Click();
  fProgram.chooserCommand_Click(obt::ChooserKind::Shaft, obt::Command::Command2);
  expectChosen("after a new part");
  EXPECT_TRUE(port.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(AllKinds, SealKindButton,
                         ::testing::Values(KindCase{"Torique", &Program::Command3_Click, 1, 0, 0,
                                                    "Cliquer pour installer un joint torique."},
                                           KindCase{"Plat", &Program::Command5_Click, 0, 1, 0,
                                                    "Cliquer pour installer un joint plat."},
                                           KindCase{"ALevre", &Program::Command4_Click, 0, 0, 1,
                                                    "Cliquer pour installer un joint à lèvre."}),
                         [](const auto& info) { return std::string(info.param.name); });

// "A lèvre" warns on every plug drawing, each time it is pressed, after writing its hint; the
// choice stands. The shafts and the bare housing give no warning, nor do the other kinds on a plug.
TEST(SealKind, LipSealWarnsOnPlugsOnly) {
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE("Image" + std::to_string(n));
    const bool plug = n >= 2 && n <= 5;
    RecordingPort port;
    Program fProgram(port);
    Form1& f = fProgram.form1();
    if (n > 1) f.show(image(n));
    std::string hintWhileUp;
    port.onBox = [&] { hintWhileUp = f.hint(); };

    fProgram.Command3_Click();
    fProgram.Command5_Click();
    EXPECT_TRUE(port.boxes.empty());

    fProgram.Command4_Click();
    fProgram.Command4_Click();
    EXPECT_EQ(port.boxes,
              plug ? std::vector<RecordedBox>(2, kLipSealWarning) : std::vector<RecordedBox>{});
    EXPECT_EQ(hintWhileUp, plug ? "Cliquer pour installer un joint à lèvre." : "");
    EXPECT_EQ(f.vars().placingLipSeal, 1);
    EXPECT_EQ(f.vars().placingORing, 0);
    EXPECT_EQ(f.hint(), "Cliquer pour installer un joint à lèvre.");
    EXPECT_TRUE(f.visible(image(n)));
  }
}

// The warning follows what the chooser shows: a plug variant warns, a shaft variant does not.
TEST(SealKind, LipSealWarningFollowsTheChosenVariant) {
  RecordingPort port;
  Program fProgram(port);
  fProgram.Command1_Click();
  fProgram.chooserCommand_Click(obt::ChooserKind::Plug, obt::Command::Command4);
  fProgram.Command4_Click();
  EXPECT_EQ(port.boxes.size(), 1u);
  fProgram.Command2_Click();
  fProgram.Command4_Click();
  fProgram.chooserCommand_Click(obt::ChooserKind::Shaft, obt::Command::Command1);
  fProgram.Command4_Click();
  EXPECT_EQ(port.boxes.size(), 1u);
}

}  // namespace
