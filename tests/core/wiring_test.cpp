// Every user event the program takes, sent through its one entry from a state where everything is
// in use: a part with seals installed and previewed, a check done, both choosers made, a message
// box shown. Each changes exactly what the design says, and nothing else: the whole of every model
// is compared. A click on a verdict box changes nothing at all; closing a window discards that
// window alone, and the next act that touches it makes it again from its design.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "check_setup.h"
#include "designed_effects.h"
#include "designed_texts.h"
#include "support/busy_states.h"

using namespace obt;
using enum Ctl;
using P = SealPosition;
using test_support::ModelSnapshot;

namespace {

using State = test_support::BusyState;

const RecordedBox kAbout{
    "Logiciel d'aide à la conception d'une solution d'obturance. Réalisé par l'équipe Obturance.",
    "A propos", MsgIcon::Information};
const RecordedBox kLipSealWarning{
    "Il n'est pas recommandé d'installer un joint à lèvre sur un montage statique (avec des "
    "bouchons)",
    "Joint à lèvre", MsgIcon::Information};

using Effect = std::function<ModelSnapshot(ModelSnapshot)>;

Effect nothing() {
  return [](ModelSnapshot s) { return s; };
}
// A second check with nothing changed: the same window and marks, the window shown once more.
Effect checkedAgain() {
  return [](ModelSnapshot s) {
    ++s.form4->timesShown;
    return s;
  };
}
Effect typed(TextField field, std::string text) {
  return [=](ModelSnapshot s) {
    s.field(field).text = text;
    return s;
  };
}

struct WiringCase {
  const char* name;
  std::vector<State> from;
  std::vector<UserEvent> events;
  Effect effect;
};

std::vector<WiringCase> wiringCases() {
  using designed::afterPartType;
  using designed::afterReset;
  using designed::afterSealKind;
  using designed::afterVariant;
  const std::vector<State> both = {State::Shaft, State::Plug};
  const auto button = [](Form form, Command c) { return UserEvent{ButtonClicked{form, c}}; };
  const auto variant = [](Ctl drawing) {
    return [=](ModelSnapshot s) { return afterVariant(std::move(s), drawing); };
  };
  return {
      {"Tout effacer", both, {MenuClicked{Menu::eff}}, afterReset},
      {"Vérifier le montage, the menu item", both, {MenuClicked{Menu::test}}, checkedAgain()},
      {"A propos",
       both,
       {MenuClicked{Menu::apro}},
       [](ModelSnapshot s) {
         s.boxes.push_back(kAbout);
         return s;
       }},
      {"Bouchon (montage statique)",
       both,
       {button(Form::Form1, Command::Command1)},
       [](ModelSnapshot s) { return afterPartType(std::move(s), ChooserKind::Plug); }},
      {"Arbre (montage dynamique)",
       both,
       {button(Form::Form1, Command::Command2)},
       [](ModelSnapshot s) { return afterPartType(std::move(s), ChooserKind::Shaft); }},
      {"Torique",
       both,
       {button(Form::Form1, Command::Command3)},
       [](ModelSnapshot s) { return afterSealKind(std::move(s), SealKind::ORing); }},
      {"A lèvre, on a shaft",
       {State::Shaft},
       {button(Form::Form1, Command::Command4)},
       [](ModelSnapshot s) { return afterSealKind(std::move(s), SealKind::LipSeal); }},
      {"A lèvre, on a plug",
       {State::Plug},
       {button(Form::Form1, Command::Command4)},
       [](ModelSnapshot s) {
         s.boxes.push_back(kLipSealWarning);
         return afterSealKind(std::move(s), SealKind::LipSeal);
       }},
      {"Plat",
       both,
       {button(Form::Form1, Command::Command5)},
       [](ModelSnapshot s) { return afterSealKind(std::move(s), SealKind::FlatGasket); }},
      {"Vérifier le montage, the button",
       both,
       {button(Form::Form1, Command::Command6)},
       checkedAgain()},
      {"Bouchon épaulé à l'intérieur",
       {State::Plug},
       {button(Form::Form2, Command::Command1)},
       variant(Image5)},
      {"Bouchon épaulé à l'extérieur",
       {State::Plug},
       {button(Form::Form2, Command::Command2)},
       variant(Image4)},
      {"Bouchon lisse à l'extérieur",
       {State::Plug},
       {button(Form::Form2, Command::Command3)},
       variant(Image2)},
      {"Bouchon lisse à l'intérieur",
       {State::Plug},
       {button(Form::Form2, Command::Command4)},
       variant(Image3)},
      {"Arbre lisse", {State::Shaft}, {button(Form::Form3, Command::Command1)}, variant(Image6)},
      {"Arbre épaulé à l'extérieur",
       {State::Shaft},
       {button(Form::Form3, Command::Command2)},
       variant(Image7)},
      {"Arbre épaulé à l'intérieur",
       {State::Shaft},
       {button(Form::Form3, Command::Command3)},
       variant(Image8)},
      {"RulesVerdict clicked", both, {VerdictBoxClicked{VerdictBox::RulesVerdict}}, nothing()},
      {"ResistanceVerdict clicked",
       both,
       {VerdictBoxClicked{VerdictBox::ResistanceVerdict}},
       nothing()},
      {"ImprovementProposal clicked",
       both,
       {VerdictBoxClicked{VerdictBox::ImprovementProposal}},
       nothing()},
      {"the main window closed",
       both,
       {WindowClosed{Form::Form1}},
       [](ModelSnapshot s) {
         s.ended = true;
         return s;
       }},
      {"Bouchon closed",
       {State::Plug},
       {WindowClosed{Form::Form2}},
       [](ModelSnapshot s) {
         s.form2Shown.reset();
         return s;
       }},
      {"Arbre closed",
       {State::Shaft},
       {WindowClosed{Form::Form3}},
       [](ModelSnapshot s) {
         s.form3Shown.reset();
         return s;
       }},
      {"Analyse du montage closed",
       both,
       {WindowClosed{Form::Form4}},
       [](ModelSnapshot s) {
         s.form4.reset();
         return s;
       }},
      // Closed, a chooser comes back, shown, with its part-type button; the other one is hidden.
      {"Bouchon closed, then Bouchon (montage statique)",
       {State::Plug},
       {WindowClosed{Form::Form2}, button(Form::Form1, Command::Command1)},
       [](ModelSnapshot s) { return afterPartType(std::move(s), ChooserKind::Plug); }},
      {"Arbre closed, then Arbre (montage dynamique)",
       {State::Shaft},
       {WindowClosed{Form::Form3}, button(Form::Form1, Command::Command2)},
       [](ModelSnapshot s) { return afterPartType(std::move(s), ChooserKind::Shaft); }},
      {"Arbre closed, then Bouchon (montage statique)",
       {State::Shaft},
       {WindowClosed{Form::Form3}, button(Form::Form1, Command::Command1)},
       [](ModelSnapshot s) { return afterPartType(std::move(s), ChooserKind::Plug); }},
      // Closed, the analysis window comes back with the next check, shown once.
      {"Analyse du montage closed, then checked",
       both,
       {WindowClosed{Form::Form4}, MenuClicked{Menu::test}},
       [](ModelSnapshot s) {
         s.form4->timesShown = 1;
         return s;
       }},
      {"Analyse du montage closed, then reset",
       both,
       {WindowClosed{Form::Form4}, MenuClicked{Menu::eff}},
       [](ModelSnapshot s) {
         s.form4.reset();
         return afterReset(std::move(s));
       }},
      // A field's text, whatever it reads; the speeds only on a shaft, where they are open.
      {"Text1", both, {TextChanged{TextField::Text1, "12.5"}}, typed(TextField::Text1, "12.5")},
      {"Text2", both, {TextChanged{TextField::Text2, "abc"}}, typed(TextField::Text2, "abc")},
      {"Text3",
       {State::Shaft},
       {TextChanged{TextField::Text3, "-3"}},
       typed(TextField::Text3, "-3")},
      {"Text4", {State::Shaft}, {TextChanged{TextField::Text4, ""}}, typed(TextField::Text4, "")},
      {"Text5", both, {TextChanged{TextField::Text5, " 60 "}}, typed(TextField::Text5, " 60 ")},
  };
}

}  // namespace

TEST(Wiring, EachUserEventChangesWhatTheDesignSaysAndNothingElse) {
  for (const WiringCase& c : wiringCases())
    for (State state : c.from) {
      SCOPED_TRACE(std::string(c.name) +
                   (state == State::Shaft ? ", on the shaft" : ", on the plug"));
      Session s;
      test_support::reach(s, state);
      const ModelSnapshot before = s.snapshot();
      for (const UserEvent& e : c.events) s.send(e);
      EXPECT_SNAPSHOT(c.effect(before), s.snapshot());
    }
}

// The states the table starts from are what they say: every model in use.
TEST(Wiring, TheStatesUseEveryModel) {
  for (State state : {State::Shaft, State::Plug}) {
    Session s;
    test_support::reach(s, state);
    const ModelSnapshot now = s.snapshot();
    ASSERT_TRUE(now.form4 && now.form4->shown);
    EXPECT_EQ(now.form4->RulesVerdict,
              state == State::Shaft ? designed::kFlatGasketDynamic : designed::kFaceToFace);
    EXPECT_NE(now.form4->ImprovementProposal, designed::kNoProposal);
    EXPECT_TRUE(now.form2Shown && now.form3Shown);
    EXPECT_EQ(*now.form2Shown, state == State::Plug);
    EXPECT_EQ(*now.form3Shown, state == State::Shaft);
    EXPECT_TRUE(now[Label9].visible);
    EXPECT_NE(now.vars, DrawingState{});
  }
}

// Closed, the analysis window is discarded with all it showed: a check that writes no advice
// shows it again as designed, its proposal and pictures too.
TEST(Wiring, TheAnalysisWindowClosedComesBackFromItsDesign) {
  struct Case {
    State state;
    Specs below;  // requirements under every limit
  };
  for (const Case& c : {Case{State::Shaft, {.inside = "0", .rotation = "0"}},
                        Case{State::Plug, {.inside = "10"}}}) {
    SCOPED_TRACE(c.state == State::Shaft ? "shaft" : "plug");
    Session s;
    test_support::reach(s, c.state);
    ASSERT_TRUE(s.form4().quadRingPictureShown || s.form4().lipSealPictureShown ||
                s.form4().ImprovementProposal == designed::kAdviceFlat);
    ModelSnapshot expected = s.snapshot();
    s.close(Form::Form4);
    s.typeRequirements(c.below);
    s.check();
    expected = typed(TextField::Text1, c.below.inside)(expected);
    if (c.below.rotation) expected = typed(TextField::Text4, c.below.rotation)(expected);
    const Form4 earlier = *expected.form4;
    expected.form4 = Form4{};
    expected.form4->slidingSpeed = "0";
    expected.form4->pressureDifference = c.below.inside;
    expected.form4->RulesVerdict = earlier.RulesVerdict;  // the same mounting faults
    expected.form4->shown = true;
    expected.form4->timesShown = 1;
    for (Ctl m : {Line2, Line3, Line4, Line5, Line6, Label7, Label8}) expected[m].visible = false;
    expected[Label9].visible = true;
    EXPECT_SNAPSHOT(expected, s.snapshot());
  }
}
