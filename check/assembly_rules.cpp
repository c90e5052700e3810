// The assembly rules: how the seals are mounted, whatever the pressures and speeds. Each rule that
// holds overwrites RulesVerdict, so the last one in the table decides.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "check/check.h"
#include "check/form4.h"
#include "check/texts.h"
#include "main_window/form1.h"

namespace obt {
namespace {

using enum Ctl;
using enum FlatGasketSeat;

// One condition on what the drawing shows; a rule with a single condition leaves the second None.
struct Need {
  // None is always met, so an unused second slot never blocks a rule.
  enum Want : std::uint8_t { None, Shown, Hidden };
  Ctl control{};
  Want want = None;
};
// These build conditions inline in the table, so every rule stays constexpr.
constexpr Need shown(Ctl c) {
  return {c, Need::Shown};
}
constexpr Need hidden(Ctl c) {
  return {c, Need::Hidden};
}

// A rule holds when its seat, if given, equals the form's flat gasket seat and both of its
// conditions are met. Its text then becomes the candidate for RulesVerdict.
struct AssemblyRule {
  std::optional<FlatGasketSeat> seat;  // none: the seat is not looked at
  std::array<Need, 2> needs;
  // This is a view of a text constant, copied into RulesVerdict's string when the rule holds.
  std::string_view text;
};

// An empty optional makes holds skip the seat test.
constexpr std::optional<FlatGasketSeat> kAnySeat = std::nullopt;

// clang-format off
constexpr AssemblyRule kAssemblyRules[] = {
  {kAnySeat,  {shown(Image6),  shown(Image9)},  kShaftSealsLeaveBoreText},  // 1
  {kAnySeat,  {shown(Image6),  shown(Image10)}, kShaftSealsLeaveBoreText},  // 2
  {kAnySeat,  {hidden(Image6), shown(Image12)}, kUselessBoreSealsText},     // 3
  {kAnySeat,  {hidden(Image6), shown(Image13)}, kUselessBoreSealsText},     // 4
  {kAnySeat,  {shown(Image9),  shown(Image21)}, kFaceToFaceText},           // 5
  {kAnySeat,  {shown(Image10), shown(Image19)}, kFaceToFaceText},           // 6
  {kAnySeat,  {shown(Image18), shown(Image21)}, kFaceToFaceText},           // 7
  {kAnySeat,  {shown(Image11), shown(Image19)}, kFaceToFaceText},           // 8
  {kAnySeat,  {shown(Image23), shown(Image28)}, kFaceToFaceText},           // 9
  {kAnySeat,  {shown(Image25), shown(Image29)}, kFaceToFaceText},           // 10
  {kAnySeat,  {shown(Image14), shown(Image18)}, kFaceToFaceText},           // 11
  {kAnySeat,  {shown(Image16), shown(Image11)}, kFaceToFaceText},           // 12
  {OnShaft,   {shown(Shape5)},                  kFlatGasketDynamicText},    // 13
  {InnerFace, {shown(Shape5),  shown(Image16)}, kFaceToFaceText},           // 14
  {OuterFace, {shown(Shape5),  shown(Image14)}, kFaceToFaceText},           // 15
  {InnerFace, {shown(Shape5),  shown(Image28)}, kStackedSealsText},         // 16
  {OuterFace, {shown(Shape5),  shown(Image29)}, kStackedSealsText},         // 17
  {InnerFace, {shown(Shape5),  shown(Image23)}, kFaceToFaceText},           // 18
  {OuterFace, {shown(Shape5),  shown(Image25)}, kFaceToFaceText},           // 19
  {kAnySeat,  {shown(Image36), shown(Image10)}, kFaceToFaceText},           // 20
  {kAnySeat,  {shown(Image36), shown(Image27)}, kFaceToFaceText},           // 21
  {kAnySeat,  {shown(Image38), shown(Image9)},  kFaceToFaceText},           // 22
  {kAnySeat,  {shown(Image38), shown(Image29)}, kFaceToFaceText},           // 23
};
// clang-format on

bool met(const Form1& form1, const Need& need) {
  // Shown and Hidden read the control's visibility on the drawing. None falls through to true.
  switch (need.want) {
    case Need::Shown:
      return form1.visible(need.control);
    case Need::Hidden:
      return !form1.visible(need.control);
    case Need::None:
      break;
  }
  return true;
}

// The seat is compared before any visibility: rule 14 with the seat OuterFace fails without
// looking at Shape5 or Image16.
bool holds(const Form1& form1, const AssemblyRule& rule) {
  if (rule.seat && form1.vars().flatGasketSeat != *rule.seat) return false;
  return std::ranges::all_of(rule.needs, [&](const Need& n) { return met(form1, n); });
}

}  // namespace

// The loop never stops early: when rules 13 and 16 both hold, RulesVerdict ends as
// kStackedSealsText. When no rule holds, RulesVerdict keeps what it had, which runCheck resets to
// kRulesOkText at its start.
void runAssemblyRules(const Form1& form1, Form4& form4) {
  for (const AssemblyRule& rule : kAssemblyRules)
    if (holds(form1, rule)) form4.RulesVerdict = rule.text;
}

}  // namespace obt
