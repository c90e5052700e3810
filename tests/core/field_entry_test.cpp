// What the user's text does to the requirements fields, and the check that reads them: an enabled
// field takes any text, a disabled one none, while the program's own texts (the reset's "0") go in
// all the same; a rotation speed whose product with 3.1415 lies beyond a double fails the check,
// even with a bore of 0, where the sliding speed would not show it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/program.h"
#include "designed_texts.h"
#include "recording_port.h"

using namespace obt;

namespace {

struct Shown {
  std::string text;
  bool enabled;
  bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* os) {
  *os << '"' << s.text << '"' << (s.enabled ? "" : " (disabled)");
}

std::vector<Shown> fields(const Program& p) {
  std::vector<Shown> v;
  for (TextField t :
       {TextField::Text1, TextField::Text2, TextField::Text3, TextField::Text4, TextField::Text5})
    v.push_back({p.form1().field(t).text, p.form1().field(t).enabled});
  return v;
}

UserEvent type(TextField t, std::string text) {
  return TextChanged{t, std::move(text)};
}
constexpr ButtonClicked kPlugButton{Form::Form1, Command::Command1};
constexpr ButtonClicked kShaftButton{Form::Form1, Command::Command2};
constexpr ButtonClicked kSmoothPlugOutside{Form::Form2, Command::Command3};
constexpr ButtonClicked kSmoothShaft{Form::Form3, Command::Command1};
constexpr MenuClicked kReset{Menu::eff};
constexpr ButtonClicked kCheck{Form::Form1, Command::Command6};

using enum TextField;

TEST(FieldEntry, ADisabledFieldTakesNoTextFromTheUser) {
  const struct {
    UserEvent event;
    std::vector<Shown> after;  // Text1 .. Text5
  } steps[] = {
      {type(Text3, "4"), {{"0", true}, {"0", true}, {"4", true}, {"0", true}, {"50", true}}},
      // The reset writes "0" into the speed fields and disables them with the bore's.
      {kPlugButton, {{"0", true}, {"0", true}, {"0", false}, {"0", false}, {"50", false}}},
      {type(Text4, "abc"), {{"0", true}, {"0", true}, {"0", false}, {"0", false}, {"50", false}}},
      {type(Text5, "40"), {{"0", true}, {"0", true}, {"0", false}, {"0", false}, {"50", false}}},
      {type(Text3, ""), {{"0", true}, {"0", true}, {"0", false}, {"0", false}, {"50", false}}},
      // A plug gives the bore's field back, and only that one.
      {kSmoothPlugOutside, {{"0", true}, {"0", true}, {"0", false}, {"0", false}, {"50", true}}},
      {type(Text4, "abc"), {{"0", true}, {"0", true}, {"0", false}, {"0", false}, {"50", true}}},
      {type(Text5, "40"), {{"0", true}, {"0", true}, {"0", false}, {"0", false}, {"40", true}}},
      {type(Text1, "abc"), {{"abc", true}, {"0", true}, {"0", false}, {"0", false}, {"40", true}}},
      {type(Text1, "2"), {{"2", true}, {"0", true}, {"0", false}, {"0", false}, {"40", true}}},
      // The menu's reset disables them again; a shaft gives all three back.
      {kReset, {{"2", true}, {"0", true}, {"0", false}, {"0", false}, {"40", false}}},
      {type(Text5, "60"), {{"2", true}, {"0", true}, {"0", false}, {"0", false}, {"40", false}}},
      {kShaftButton, {{"2", true}, {"0", true}, {"0", false}, {"0", false}, {"40", false}}},
      {kSmoothShaft, {{"2", true}, {"0", true}, {"0", true}, {"0", true}, {"40", true}}},
      {type(Text4, "1500"), {{"2", true}, {"0", true}, {"0", true}, {"1500", true}, {"40", true}}},
  };
  RecordingPort port;
  Program program(port);
  for (const auto& s : steps) {
    SCOPED_TRACE(describe(s.event));
    program.handle(s.event);
    EXPECT_EQ(fields(program), s.after);
  }
  program.handle(kCheck);
  EXPECT_TRUE(port.boxes.empty());
  ASSERT_NE(program.form4IfExists(), nullptr);
  EXPECT_EQ(program.form4IfExists()->slidingSpeed, "3.1415");
  EXPECT_EQ(program.form4IfExists()->pressureDifference, "2");
}

// What the check leaves in the analysis window and on the drawing.
struct Outcome {
  std::vector<RecordedBox> boxes;
  std::string slidingSpeed, pressureDifference, rules, resistance, proposal;
  std::vector<bool> marks;  // Label7, Label8, Label9 and the arrow's Line2
  bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* os) {
  *os << o.boxes.size() << " box(es), \"" << o.slidingSpeed << "\", \"" << o.pressureDifference
      << "\", \"" << o.rules << "\", \"" << o.resistance << "\", \"" << o.proposal << "\", marks";
  for (bool m : o.marks) *os << ' ' << m;
}

TEST(FieldEntry, ARotationProductBeyondADoubleFailsTheCheckWhateverTheBore) {
  const std::string huge = "1" + std::string(308, '0');   // times 3.1415: beyond 1.8E+308
  const std::string large = "5" + std::string(307, '0');  // times 3.1415: 1.57E+308, a double
  const RecordedBox error{std::string(designed::kInputError),
                          std::string(designed::kInputErrorTitle), MsgIcon::Stop};
  // The check before: 1000 tr/min on a 50 mm bore, 3 bar inside, the bare housing.
  const std::string before = "2.61791666666667";
  const std::vector<bool> leaking{true, false, true, true};
  const struct {
    std::string rotation, bore;
    Outcome outcome;
  } cases[] = {
      {huge,
       "0",
       {{error},
        before,
        "3",
        std::string(designed::kRulesOk),
        std::string(designed::kSealsOk),
        std::string(designed::kNoProposal),
        leaking}},
      {"-" + huge,
       "0",
       {{error},
        before,
        "3",
        std::string(designed::kRulesOk),
        std::string(designed::kSealsOk),
        std::string(designed::kNoProposal),
        leaking}},
      {huge,
       "50",
       {{error},
        before,
        "3",
        std::string(designed::kRulesOk),
        std::string(designed::kSealsOk),
        std::string(designed::kNoProposal),
        leaking}},
      // Its product is a double, and the bore of 0 makes the sliding speed 0.
      {large,
       "0",
       {{},
        "0",
        "3",
        std::string(designed::kRulesOk),
        std::string(designed::kNoSeal),
        std::string(designed::kNoProposal),
        leaking}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rotation.substr(0, 2) + "... tr/min, " + c.bore + " mm");
    RecordingPort port;
    Program program(port);
    for (const UserEvent& e : {type(Text1, "3"), type(Text4, "1000"), UserEvent{kCheck}})
      program.handle(e);
    ASSERT_TRUE(port.boxes.empty());
    ASSERT_EQ(program.form4IfExists()->slidingSpeed, before);

    program.handle(type(Text4, c.rotation));
    program.handle(type(Text5, c.bore));
    program.handle(kCheck);
    const Form4& f4 = *program.form4IfExists();
    const Form1& f1 = std::as_const(program).form1();
    const Outcome got{port.boxes,
                      f4.slidingSpeed,
                      f4.pressureDifference,
                      f4.RulesVerdict,
                      f4.ResistanceVerdict,
                      f4.ImprovementProposal,
                      {f1.visible(Ctl::Label7), f1.visible(Ctl::Label8), f1.visible(Ctl::Label9),
                       f1.visible(Ctl::Line2)}};
    EXPECT_EQ(got, c.outcome);
  }
}

}  // namespace
