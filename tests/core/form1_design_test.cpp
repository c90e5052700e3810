#include "main_window/form1_design.h"

#include <gtest/gtest.h>

#include <set>

#include "app/program.h"
#include "recording_port.h"

using namespace obt;

TEST(Form1Design, StartsInItsDesignState) {
  RecordingPort port;
  Program fProgram(port);
  Form1& f = fProgram.form1();
  const std::set<Ctl> shown = {Ctl::Shape1, Ctl::Label6, Ctl::Image1};
  for (int i = 0; i < kControlCount; ++i) {
    const Ctl c = static_cast<Ctl>(i);
    SCOPED_TRACE(std::string(design(c).name));
    EXPECT_EQ(f.visible(c), shown.count(c) == 1);
    EXPECT_EQ(f.ctl(c).left, design(c).left);
    EXPECT_EQ(f.ctl(c).top, design(c).top);
  }
  EXPECT_EQ(f.ctl(Ctl::Image12).width, 270);
  EXPECT_EQ(f.ctl(Ctl::Image12).height, 3150);
  EXPECT_EQ(f.hint(), "Choisir un type de joint.");
  const char* texts[] = {"0", "0", "0", "0", "50"};
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(f.TextN(n).text, texts[n - 1]);
    EXPECT_TRUE(f.TextN(n).enabled);
  }
  EXPECT_EQ(fProgram.form4IfExists(), nullptr);
  EXPECT_EQ(fProgram.chooserIfExists(obt::ChooserKind::Plug), nullptr);
  EXPECT_EQ(fProgram.chooserIfExists(obt::ChooserKind::Shaft), nullptr);
  EXPECT_TRUE(port.boxes.empty());
  EXPECT_EQ(f.vars().placingORing, 0);
  EXPECT_EQ(f.vars().flatGasketSeat, FlatGasketSeat::Unset);
  EXPECT_EQ(f.vars().collarFaceInsideInstalled, 0.0f);
}

TEST(Form1Design, EveryControlIsStackedOnceAndPicturesHaveTheirPixelSize) {
  std::set<Ctl> seen(kFrontToBack.begin(), kFrontToBack.end());
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(kControlCount));
  EXPECT_EQ(kFrontToBack.front(), Ctl::Label9);
  EXPECT_EQ(kFrontToBack.back(), Ctl::Shape1);
  for (int n = 1; n <= 39; ++n) {
    const ControlDesign& d = design(image(n));
    EXPECT_EQ(d.name, "Image" + std::to_string(n));
    EXPECT_EQ(d.width % 15, 0) << d.name;
    EXPECT_EQ(d.height % 15, 0) << d.name;
    EXPECT_FALSE(d.picture.empty());
  }
  EXPECT_EQ(controlByName("Shape5"), Ctl::Shape5);
}

TEST(Form1Design, CaptionAndAbout) {
  const std::string caption = form1Caption();
  EXPECT_EQ(caption.rfind("Obturance", 0), 0u);
  EXPECT_EQ(caption.substr(9, 130), std::string(130, ' '));
  EXPECT_EQ(caption.substr(139), "Auteur : l'équipe Obturance");

  RecordingPort port;
  Program fProgram(port);
  Form1& f = fProgram.form1();
  for (int i = 0; i < 2; ++i) fProgram.apro_Click();
  const RecordedBox about{
      "Logiciel d'aide à la conception d'une solution d'obturance. Réalisé par l'équipe "
      "Obturance.",
      "A propos", MsgIcon::Information};
  ASSERT_EQ(port.boxes.size(), 2u);
  EXPECT_EQ(port.boxes[0], about);
  EXPECT_EQ(port.boxes[1], about);
  EXPECT_EQ(fProgram.form4IfExists(), nullptr);
  EXPECT_TRUE(f.visible(Ctl::Image1));
  EXPECT_FALSE(f.visible(Ctl::Image2));
}

TEST(PointerRouting, FrontmostVisiblePictureOrLabelTakesThePointer) {
  RecordingPort port;
  Program fProgram(port);
  Form1& f = fProgram.form1();
  struct Case {
    float x, y;
    std::optional<Ctl> expected;
  };
  // Design state: only Image1 and Label6 (and the shape Shape1) are shown.
  const Case atStart[] = {
      {3720.f, 2760.f, Ctl::Image1},   // top-left corner belongs to the picture
      {3719.f, 2760.f, std::nullopt},  // left of it: only Shape1, which takes nothing
      {9089.f, 10064.f, Ctl::Image1},  // last twip inside
      {9090.f, 5000.f, std::nullopt},  // first twip outside
      {5000.f, 3800.f, Ctl::Label6},   // the hint line lies over the drawing
      {8200.f, 6000.f, Ctl::Image1},   // hidden Image9 lets the pointer through
      {100.f, 100.f, std::nullopt},
  };
  for (const Case& c : atStart) EXPECT_EQ(f.pointerAt(c.x, c.y), c.expected) << c.x << "," << c.y;

  f.show(Ctl::Image6);
  f.show(Ctl::Image12);
  f.show(Ctl::Image9);
  f.show(Ctl::Shape6);
  f.show(Ctl::Label9);
  EXPECT_EQ(f.pointerAt(8100.f, 4900.f), Ctl::Image12);  // bore groove end above the shaft
  EXPECT_EQ(f.pointerAt(8100.f, 5500.f), Ctl::Image6);   // the shaft piece hides its middle
  EXPECT_EQ(f.pointerAt(8200.f, 5500.f), Ctl::Image9);   // the shaft's O-rings lie over it
  EXPECT_EQ(f.pointerAt(8450.f, 5200.f), Ctl::Image6);   // a shape never takes the pointer
  EXPECT_EQ(f.pointerAt(7000.f, 6000.f), Ctl::Label9);   // a shown mark lies over everything
}

TEST(Form4Life, CreatedHiddenOnFirstTouchAndDiscardedWhenClosed) {
  RecordingPort port;
  Program fProgram(port);
  fProgram.test_Click();
  ASSERT_NE(fProgram.form4IfExists(), nullptr);
  fProgram.form4().Label7 = "Utiliser plutôt un joint quadrilobe.";
  fProgram.form4().Image1Visible = true;
  fProgram.Form4_Label5_Click();
  fProgram.Form4_Label6_Click();
  EXPECT_EQ(fProgram.form4().Label7, "Utiliser plutôt un joint quadrilobe.");
  fProgram.Form4_Closed();
  EXPECT_EQ(fProgram.form4IfExists(), nullptr);
  const Form4& again = fProgram.form4();
  EXPECT_FALSE(again.shown);
  EXPECT_FALSE(again.Image1Visible);
  EXPECT_EQ(again.Label7, "Aucune proposition d'amélioration.");
  EXPECT_EQ(again.Label2, "0");
}
