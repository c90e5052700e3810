#include "main_window/form1_design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "app/program.h"
#include "designed_layout.h"
#include "recording_port.h"
#include "session.h"

using namespace obt;

TEST(Form1Design, StartsInItsDesignState) {
  RecordingPort port;
  const Program fProgram(port);
  const Form1& f = fProgram.form1();
  for (const designed::Placed& d : designed::kDrawing) {
    SCOPED_TRACE(std::string(d.name));
    const std::optional<Ctl> c = controlByName(d.name);
    ASSERT_TRUE(c);
    EXPECT_EQ(f.visible(*c), d.shownAtStart);
    const ControlState& s = f.ctl(*c);
    EXPECT_EQ(s.left, d.left);
    EXPECT_EQ(s.top, d.top);
    EXPECT_EQ(s.width, d.width);
    EXPECT_EQ(s.height, d.height);
  }
  EXPECT_EQ(f.hint(), "Choisir un type de joint.");
  const char* texts[] = {"0", "0", "0", "0", "50"};
  for (int n = 1; n <= 5; ++n) {
    const obt::Field& field = f.field(static_cast<obt::TextField>(n - 1));
    EXPECT_EQ(field.text, texts[n - 1]) << "Text" << n;
    EXPECT_TRUE(field.enabled) << "Text" << n;
  }
  EXPECT_EQ(fProgram.form4IfExists(), nullptr);
  EXPECT_EQ(fProgram.chooserIfExists(obt::ChooserKind::Plug), nullptr);
  EXPECT_EQ(fProgram.chooserIfExists(obt::ChooserKind::Shaft), nullptr);
  EXPECT_TRUE(port.boxes.empty());
  EXPECT_EQ(f.vars().placingORing, 0);
  EXPECT_EQ(f.vars().flatGasketSeat, FlatGasketSeat::Unset);
  EXPECT_EQ(f.vars().collarFaceInsideInstalled, 0.0f);
}

namespace {

bool takesThePointer(std::string_view name) {
  return name.starts_with("Image") || name.starts_with("Label");
}

// A window with nothing shown on the drawing but the housing drawing, which never goes.
void hideAllButImage1(Form1& f) {
  for (const designed::Placed& d : designed::kDrawing)
    if (d.name != "Image1") f.hide(*controlByName(d.name));
}

}  // namespace

// Each picture and label, shown, takes the pointer over its whole design rectangle and nowhere
// else; shapes and lines never take it.
TEST(Form1Design, EachPictureAndLabelTakesThePointerOverItsRectangle) {
  for (const designed::Placed& d : designed::kDrawing) {
    SCOPED_TRACE(std::string(d.name));
    Form1 f;
    hideAllButImage1(f);
    const Ctl c = *controlByName(d.name);
    f.show(c);
    const auto at = [&](float x, float y) { return f.pointerAt(x, y); };
    if (!takesThePointer(d.name)) {
      if (d.name.starts_with("Shape")) {
        EXPECT_NE(at(d.left + 10.f, d.top + 10.f), c);
      }
      continue;
    }
    const float l = d.left, t = d.top, r = d.left + d.width, b = d.top + d.height;
    const float mx = (l + r) / 2, my = (t + b) / 2;
    EXPECT_EQ(at(l, t), c);
    EXPECT_EQ(at(r - 0.5f, b - 0.5f), c);
    EXPECT_EQ(at(l, b - 0.5f), c);
    EXPECT_EQ(at(r - 0.5f, t), c);
    for (const auto& [x, y] : {std::pair{l - 0.5f, my}, {r, my}, {mx, t - 0.5f}, {mx, b}})
      EXPECT_NE(at(x, y), c) << x << ", " << y;
  }
}

// Of two pictures or labels shown one over the other, the one the design stacks in front takes the
// pointer where they overlap; hidden, it lets the pointer through to the other.
TEST(Form1Design, TheFrontmostOfTwoOverlappingControlsTakesThePointer) {
  Form1 f;
  int pairs = 0;
  for (std::size_t i = 0; i < designed::kFrontToBack.size(); ++i) {
    const std::string_view front = designed::kFrontToBack[i];
    if (!takesThePointer(front)) continue;
    for (std::size_t j = i + 1; j < designed::kFrontToBack.size(); ++j) {
      const std::string_view back = designed::kFrontToBack[j];
      if (!takesThePointer(back)) continue;
      const designed::Placed& a = designed::placed(front);
      const designed::Placed& b = designed::placed(back);
      const int l = std::max(a.left, b.left), r = std::min(a.left + a.width, b.left + b.width);
      const int t = std::max(a.top, b.top), btm = std::min(a.top + a.height, b.top + b.height);
      if (l >= r || t >= btm) continue;
      SCOPED_TRACE(std::string(front) + " over " + std::string(back));
      hideAllButImage1(f);
      f.show(*controlByName(front));
      f.show(*controlByName(back));
      const float x = (l + r) / 2.f, y = (t + btm) / 2.f;
      EXPECT_EQ(f.pointerAt(x, y), controlByName(front));
      f.hide(*controlByName(front));
      EXPECT_EQ(f.pointerAt(x, y), controlByName(back));
      ++pairs;
    }
  }
  EXPECT_GT(pairs, 100);
}

TEST(Form1Design, CaptionAndAbout) {
  const std::string caption = form1Caption();
  EXPECT_EQ(caption.rfind("Obturance", 0), 0u);
  EXPECT_EQ(caption.substr(9, 130), std::string(130, ' '));
  EXPECT_EQ(caption.substr(139), "Auteur : l'équipe Obturance");

  // Twice in a row the same box, and nothing else changes, here on a checked shaft.
  Session s;
  s.part(Ctl::Image7);
  s.install(SealPosition::ShaftGrooveOuter, Ctl::Image7);
  s.check();
  test_support::ModelSnapshot expected = s.snapshot();
  for (int i = 0; i < 2; ++i) s.menu(Menu::apro);
  const RecordedBox about{
      "Logiciel d'aide à la conception d'une solution d'obturance. Réalisé par l'équipe "
      "Obturance.",
      "A propos", MsgIcon::Information};
  expected.boxes = {about, about};
  EXPECT_SNAPSHOT(expected, s.snapshot());
}

TEST(PointerRouting, FrontmostVisiblePictureOrLabelTakesThePointer) {
  Form1 f;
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

// Made by the first check, the analysis window keeps what it shows through clicks on its verdict
// boxes; closed, it is gone, and the reset makes it again, hidden, in its design state.
TEST(Form4Life, CreatedHiddenOnFirstTouchAndDiscardedWhenClosed) {
  Session s;
  s.check();
  ASSERT_NE(s.program().form4IfExists(), nullptr);
  s.part(Ctl::Image7);
  s.install(SealPosition::ShaftGrooveOuter, Ctl::Image7);
  s.typeRequirements({.inside = "150", .translation = "1"});
  s.check();
  ASSERT_EQ(s.form4().ImprovementProposal, "Utiliser plutôt un joint quadrilobe.");
  ASSERT_TRUE(s.form4().quadRingPictureShown);
  const test_support::ModelSnapshot checked = s.snapshot();
  for (VerdictBox box :
       {VerdictBox::RulesVerdict, VerdictBox::ResistanceVerdict, VerdictBox::ImprovementProposal})
    s.send(VerdictBoxClicked{box});
  EXPECT_SNAPSHOT(checked, s.snapshot());
  s.close(Form::Form4);
  EXPECT_EQ(s.program().form4IfExists(), nullptr);
  s.reset();
  EXPECT_EQ(s.form4(), Form4{});
  EXPECT_EQ(s.form4().ImprovementProposal, "Aucune proposition d'amélioration.");
  EXPECT_EQ(s.form4().slidingSpeed, "0");
}
