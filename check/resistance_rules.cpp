// The resistance rules: do the seals shown hold the pressure and the sliding speed? A plug is
// judged on the pressure difference alone, a shaft also on the sliding speed, with advice on a
// better seal when a shaft limit is passed. Every limit is strict; the quad-ring advice needs the
// two speeds exactly equal (no rotation).
#include <algorithm>
#include <cstdint>

#include "check/check.h"
#include "check/control_list.h"
#include "check/form4.h"
#include "check/texts.h"
#include "main_window/form1.h"

namespace obt {
namespace {

using enum Ctl;

enum class Family : std::uint8_t { Plug, Shaft };

// A part drawing and the seal pictures that count as a seal on it.
struct ResistanceBlock {
  Ctl drawing;
  ControlList usableSeals;
  Family family;
};

// clang-format off
constexpr ResistanceBlock kResistanceBlocks[] = {
  {Image2, {Shape5, Image25, Image29},                                     Family::Plug},
  {Image3, {Shape5, Image24, Image28},                                     Family::Plug},
  {Image4, {Shape5, Image14, Image18, Image21, Image25, Image29},          Family::Plug},
  {Image5, {Shape5, Image16, Image11, Image20, Image24, Image28},          Family::Plug},
  {Image6, {Image12, Image13, Image36, Image38},                           Family::Shaft},
  {Image7, {Image9, Image10, Image21, Image25, Image29, Image36, Image38}, Family::Shaft},
  {Image8, {Image9, Image10, Image20, Image24, Image28, Image36, Image38}, Family::Shaft},
};
// clang-format on

constexpr int kPlugORingsLimit = 230;      // bar
constexpr int kPlugFlatGasketLimit = 400;  // bar
constexpr int kShaftPressureLimit = 100;   // bar
constexpr int kShaftSlidingLimit = 1;      // m/s
constexpr int kLipAdvicePressure = 400, kLipAdviceTranslation = 2, kLipAdviceSliding = 15;

void shaftAdvice(Form4& form4, const CheckValues& v) {
  if (v.absolutePressureDifference() < kLipAdvicePressure &&
      v.translationSpeed < kLipAdviceTranslation && v.slidingSpeed < kLipAdviceSliding)
    form4.ImprovementProposal = kAdviceLipText;
  if (quadRingAdvised(v)) form4.ImprovementProposal = kAdviceQuadText;
}

void plugLimits(const Form1& form1, Form4& form4, const CheckValues& v) {
  const double dp = v.absolutePressureDifference();
  const bool flatGasket = form1.visible(Shape5);
  if (!flatGasket && dp > kPlugORingsLimit) {
    form4.ResistanceVerdict = kPressureLeaksText;
    if (dp < kPlugFlatGasketLimit) form4.ImprovementProposal = kAdviceFlatText;
  }
  if (flatGasket && dp > kPlugFlatGasketLimit) form4.ResistanceVerdict = kPressureLeaksText;
}

void shaftLimits(Form4& form4, const CheckValues& v) {
  if (v.absolutePressureDifference() > kShaftPressureLimit) {
    form4.ResistanceVerdict = kPressureLeaksText;
    shaftAdvice(form4, v);
  }
  if (v.slidingSpeed > kShaftSlidingLimit) {
    form4.ResistanceVerdict = kSlidingSpeedHighText;
    shaftAdvice(form4, v);
  }
}

}  // namespace

void runResistanceRules(const Form1& form1, Form4& form4, const CheckValues& v) {
  const auto drawn = [&](const ResistanceBlock& b) { return form1.visible(b.drawing); };
  if (std::ranges::none_of(kResistanceBlocks, drawn)) form4.ResistanceVerdict = kNoSealText;

  for (const ResistanceBlock& block : kResistanceBlocks) {
    if (!drawn(block)) continue;
    if (!anyShown(form1, block.usableSeals)) {
      form4.ResistanceVerdict = kNoSealText;
      continue;
    }
    if (block.family == Family::Plug)
      plugLimits(form1, form4, v);
    else
      shaftLimits(form4, v);
  }
}

}  // namespace obt
