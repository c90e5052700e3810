// The lip-seal rules: a lip seal at either end of the bore is judged by limits of its own. It holds
// pressure from one side only: the seal at the inner end a higher pressure inside, the one at the
// outer end a higher pressure outside.
#include "check/check.h"
#include "check/control_list.h"
#include "check/form4.h"
#include "check/texts.h"
#include "main_window/form1.h"

namespace obt {
namespace {

using enum Ctl;

// A lip seal counts as there when its top picture is shown.
constexpr Ctl kLipSealInnerEnd = kLipSealInnerEndPictures[0];
constexpr Ctl kLipSealOuterEnd = kLipSealOuterEndPictures[0];

// One picture of each O-ring place of the shouldered shafts. With none of them beside it, the lip
// seal alone is judged, whatever the resistance rules found.
constexpr ControlList kORingsBesideLipSeal = {Image29, Image9,  Image10, Image27,
                                              Image21, Image25, Image19, Image23};

constexpr int kPressureLimit = 400;   // bar
constexpr int kRotationLimit = 15;    // m/s of sliding speed
constexpr int kTranslationLimit = 2;  // m/s

}  // namespace

void runLipSealRules(const Form1& form1, Form4& form4, const CheckValues& v) {
  const bool inner = form1.visible(kLipSealInnerEnd);
  if (!inner && !form1.visible(kLipSealOuterEnd)) return;
  const double pd = v.pressureDifference;
  const double dp = v.absolutePressureDifference();

  if (!anyShown(form1, kORingsBesideLipSeal)) form4.ResistanceVerdict = kSealsOkText;
  form4.ImprovementProposal = kNoAdviceText;

  if (dp > pd) {  // the pressure outside is the higher
    if (inner) {
      form4.ResistanceVerdict = kLipWrongWayText;
      form4.ImprovementProposal = kAdviceRightText;
    }
  } else if (form1.visible(kLipSealOuterEnd) && pd != 0) {
    form4.ResistanceVerdict = kLipWrongWayText;
    form4.ImprovementProposal = kAdviceLeftText;
  }

  if (dp > kPressureLimit) form4.ResistanceVerdict = kPressureHighText;

  if (v.slidingSpeed > kRotationLimit && v.translationSpeed < kTranslationLimit) {
    form4.ResistanceVerdict = kRotationSpeedHighText;
    form4.ImprovementProposal = kAdviceSmallerBoreText;
  }

  if (v.translationSpeed > kTranslationLimit) {
    form4.ResistanceVerdict = kTranslationSpeedHighText;
    if (quadRingAdvised(v)) form4.ImprovementProposal = kAdviceQuadText;
  }
}

}  // namespace obt
