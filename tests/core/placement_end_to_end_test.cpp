// Whole assemblies as a user builds them: a part and its variant, seal kinds, seals placed and
// installed with the pointer only, values typed, then the check, judged by its three verdict
// texts, the advice picture and the marks on the drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "session.h"

using namespace placement_test;

namespace {

// Expected RulesVerdict texts.
const std::string kRulesOk = "Les règles de montage sont respectées.";
const std::string kFaceToFace =
    "Vous avez placé 2 joints face à face : c'est inutile et ça ne permet pas d'assurer "
    "d'obturance.";
const std::string kStacked =
    "Vous avez superposé 2 joints : c'est inutile et ça ne permet pas d'assurer d'obturance.";
const std::string kUselessBore = "Vous avez placé des joints inutiles sur l'alésage.";
const std::string kLeaveBore =
    "Obturance non assurée : les joints sur l'arbre vont sortir de l'alésage lors du mouvement.";
const std::string kFlatDynamic =
    "Vous avez utilisé un joint plat pour réaliser une obturance dynamique : cette solution est "
    "inapproporiée elle dégrade le joint.";
// Expected ResistanceVerdict texts.
const std::string kSealsOk =
    "Les joints placés résistent à la pression et à la vitesse de glissement.";
const std::string kNoSeal = "Aucun joint ne permet d'assurer une obturance.";
const std::string kLeaks = "La différence de pression est trop élevée des fuites vont se produire.";
const std::string kSlidingHigh =
    "La vitesse de glissement est trop élevée le joint va se dégrader.";
const std::string kWrongWay =
    "Le joint est mal orienté il ne résiste pas à le pression dans ce sens.";
// Two no-advice texts that differ by one letter. kDesignProposal is the proposal box's design text
// and is expected in the rows without a lip seal; kNoAdvice is what the lip-seal rules write and
// is expected in the lip-seal rows.
const std::string kDesignProposal = "Aucune proposition d'amélioration.";
const std::string kNoAdvice = "Aucune proposition d'améloration.";
// Advice texts; in the rows, quad-ring and lip-seal advice also come with their picture, checked
// through quadPicture and lipPicture.
const std::string kAdviceFlat = "Utiliser plutôt un joint plat.";
const std::string kAdviceLip = "Utiliser plutôt un joint à lèvre.";
const std::string kAdviceQuad = "Utiliser plutôt un joint quadrilobe.";
const std::string kAdviceRight = "Installer le joint à droite.";

// The user's acts on the main window.
enum class Act {
  ORing,       // "Torique"
  FlatGasket,  // "Plat"
  LipSeal,     // "A lèvre"
  Install,     // point at a canvas pixel and click there twice
  Hover,       // point at a canvas pixel
};
struct Step {
  Act act;
  // Canvas pixel used by Install and Hover; the seal-kind acts leave it at 0.
  int px = 0, py = 0;
};

// None skips the part-type and chooser clicks, leaving the bare housing.
enum class Part { None, Plug, Shaft };

struct Marks {
  bool ok = false, invalid = false, leaks = false;
  const char* arrow = "";  // "in", "out", "both" or none
};

struct Assembly {
  const char* name;
  Part part;
  // Counted from 1, and turned into a Command by subtracting one.
  int variant;  // the chooser's button
  std::vector<Step> steps;
  // A null text also skips the check that its field is enabled.
  const char *inside, *outside, *translation, *rotation;  // typed texts, null = left as is
  std::string rules, resistance, proposal;
  Marks marks;
  // Whether form4 shows the quad-ring and lip-seal advice pictures.
  bool quadPicture = false, lipPicture = false;
};

// Lets gtest print a row by its name.
void PrintTo(const Assembly& a, std::ostream* os) {
  *os << a.name;
}

const Marks kOk{true, false, false, ""};
const Marks kInvalid{false, true, false, ""};
// A leak shows the invalid mark and the leak mark together, with the arrow's lines.
Marks leaking(const char* arrow) {
  return {false, true, true, arrow};
}

// clang-format off
const std::vector<Assembly> kAssemblies = {
  {"bare housing as it starts", Part::None, 0, {}, nullptr, nullptr, nullptr, nullptr,
   kRulesOk, kNoSeal, kDesignProposal, leaking("both")},
  {"smooth plug outside, ring in the housing's outer face", Part::Plug, 3,
   {{Act::ORing}, {Act::Install, 550, 307}}, "10", "0", nullptr, nullptr,
   kRulesOk, kSealsOk, kDesignProposal, kOk},
  {"smooth plug outside, face ring facing a disc ring", Part::Plug, 3,
   {{Act::ORing}, {Act::Install, 550, 307}, {Act::Install, 562, 307}}, "10", "0", nullptr, nullptr,
   kFaceToFace, kSealsOk, kDesignProposal, kInvalid},
  {"shouldered plug outside, flat gasket at 300 bar", Part::Plug, 2,
   {{Act::FlatGasket}, {Act::Install, 548, 384}}, "300", "0", nullptr, nullptr,
   kRulesOk, kSealsOk, kDesignProposal, kOk},
  {"shouldered plug outside, spigot ring at 250 bar", Part::Plug, 2,
   {{Act::ORing}, {Act::Install, 546, 400}}, "250", "0", nullptr, nullptr,
   kRulesOk, kLeaks, kAdviceFlat, leaking("out")},
  {"shouldered plug outside, corner ring facing the spigot ring", Part::Plug, 2,
   {{Act::ORing}, {Act::Install, 550, 327}, {Act::Install, 546, 400}}, "100", "0", nullptr, nullptr,
   kFaceToFace, kSealsOk, kDesignProposal, kInvalid},
  {"shouldered plug inside, ring in the housing bore", Part::Plug, 1,
   {{Act::ORing}, {Act::Install, 540, 327}}, "50", "0", nullptr, nullptr,
   kUselessBore, kNoSeal, kDesignProposal, leaking("out")},
  {"smooth plug inside, flat gasket only previewed", Part::Plug, 4,
   {{Act::FlatGasket}, {Act::Hover, 430, 384}}, "450", "0", nullptr, nullptr,
   kRulesOk, kNoSeal, kDesignProposal, leaking("out")},
  {"shouldered plug inside, flat gasket over the collar ring", Part::Plug, 1,
   {{Act::ORing}, {Act::Install, 458, 307}, {Act::FlatGasket}, {Act::Hover, 430, 384},
    {Act::Install, 480, 400}}, "10", "0", nullptr, nullptr,
   kStacked, kSealsOk, kDesignProposal, kInvalid},
  {"smooth shaft, ring in the shaft's groove", Part::Shaft, 1,
   {{Act::ORing}, {Act::Install, 474, 400}}, "10", "0", "0", "0",
   kLeaveBore, kNoSeal, kDesignProposal, leaking("out")},
  {"smooth shaft, bore ring placed beside the shaft, turning", Part::Shaft, 1,
   {{Act::ORing}, {Act::Install, 540, 330}}, "50", "0", "0", "1000",
   kRulesOk, kSlidingHigh, kAdviceLip, leaking("out"), false, true},
  {"shouldered shaft outside, lip seal inner end", Part::Shaft, 2,
   {{Act::LipSeal}, {Act::Install, 470, 308}}, "10", "0", "0", "0",
   kRulesOk, kSealsOk, kNoAdvice, kOk},
  {"shouldered shaft outside, lip seal inner end against the pressure", Part::Shaft, 2,
   {{Act::LipSeal}, {Act::Install, 470, 308}}, "0", "10", "0", "0",
   kRulesOk, kWrongWay, kAdviceRight, leaking("in")},
  {"shouldered shaft inside, flat gasket", Part::Shaft, 3,
   {{Act::FlatGasket}, {Act::Hover, 430, 386}, {Act::Install, 467, 386}}, "0", "0", "0", "0",
   kFlatDynamic, kNoSeal, kDesignProposal, leaking("both")},
  {"shouldered shaft inside, shaft ring at 150 bar", Part::Shaft, 3,
   {{Act::ORing}, {Act::Install, 546, 400}}, "150", "0", "0", "0",
   kRulesOk, kLeaks, kAdviceQuad, leaking("out"), true, false},
  {"shouldered shaft outside, shaft ring facing a bore ring", Part::Shaft, 2,
   {{Act::ORing}, {Act::Install, 538, 326}, {Act::Install, 546, 400}}, "50", "0", "0", "0",
   kFaceToFace, kSealsOk, kDesignProposal, kInvalid},
  {"shouldered shaft outside, shaft ring at 250 bar", Part::Shaft, 2,
   {{Act::ORing}, {Act::Install, 546, 400}}, "250", "0", "0", "0",
   kRulesOk, kLeaks, kAdviceLip, leaking("out"), false, true},
  {"bare housing, lip seal", Part::None, 0,
   {{Act::LipSeal}, {Act::Install, 470, 520}}, "10", "0", nullptr, nullptr,
   kRulesOk, kSealsOk, kNoAdvice, kOk},
};
// clang-format on

class EndToEnd : public ::testing::TestWithParam<Assembly> {};

// Replays one row as a user would: part and variant, then the steps, the typed specs and a pointer
// path to the check button, then compares form4's texts and pictures and form1's marks.
TEST_P(EndToEnd, TheCheckJudgesWhatTheUserBuilt) {
  using namespace obt;
  const Assembly& a = GetParam();
  Session s;
  const Form1& f = s.form1();
  // The lambdas hold the Session by reference, so they still reach it inside the step loop, where
  // s names the Step.
  const auto click = [&](Form form, Command button) { s.click(form, button); };
  // The canvas only knows whole pixels.
  const auto pointer = [&](auto event, int x, int y) {
    // Each pixel is scaled by 15, so pixel 550 is sent as 8250.
    event.x = static_cast<float>(x * 15);
    event.y = static_cast<float>(y * 15);
    s.send(event);
  };
  // Start of the path to the check button when no step moved the pointer.
  int lastX = 400, lastY = 400;

  // Variant 3 becomes the Command with value 2.
  const Command variant = static_cast<Command>(a.variant - 1);
  if (a.part == Part::Plug) {
    click(Form::Form1, Command::Command1);
    // The chooser must be shown before its button is clicked; otherwise the test stops here.
    ASSERT_TRUE(s.chooser(ChooserKind::Plug)->shown);
    click(Form::Form2, variant);
  } else if (a.part == Part::Shaft) {
    click(Form::Form1, Command::Command2);
    ASSERT_TRUE(s.chooser(ChooserKind::Shaft)->shown);
    click(Form::Form3, variant);
  }
  for (const Step& s : a.steps) {
    switch (s.act) {
      case Act::ORing:
        click(Form::Form1, Command::Command3);
        break;
      case Act::FlatGasket:
        click(Form::Form1, Command::Command5);
        break;
      case Act::LipSeal:
        click(Form::Form1, Command::Command4);
        break;
      case Act::Install:
        // Moves there, then clicks twice without moving: the press shows the seal, the second
        // click lands on its picture.
        pointer(PointerMoved{}, s.px, s.py);
        for (int i = 0; i < 2; ++i) {
          pointer(PointerPressed{}, s.px, s.py);
          pointer(PointerReleased{}, s.px, s.py);
        }
        break;
      case Act::Hover:
        pointer(PointerMoved{}, s.px, s.py);
        break;
    }
    // Only pointer steps move the start of the path to the check button.
    if (s.act == Act::Install || s.act == Act::Hover) lastX = s.px, lastY = s.py;
  }
  // The array follows TextField values 0 to 3, since n - 1 is cast to TextField.
  const char* typed[] = {a.inside, a.outside, a.translation, a.rotation};
  for (int n = 1; n <= 4; ++n) {
    if (!typed[n - 1]) continue;
    const TextField field = static_cast<TextField>(n - 1);
    // Shaft rows type all four fields; plug and bare-housing rows leave translation and rotation
    // null, so those fields are not required to be enabled.
    ASSERT_TRUE(f.field(field).enabled) << name(field);
    s.type(field, typed[n - 1]);
  }
  // On the way to the check button the pointer crosses the drawing, as a hand does.
  const int buttonX = 408, buttonY = 88;
  // About one move per 4 pixels along the longer axis. From 550,307 the distances are 142 and 219,
  // so 219 / 4 + 1 = 55 moves, and the last one lands exactly on 408,88.
  const int steps = std::max(std::abs(buttonX - lastX), std::abs(buttonY - lastY)) / 4 + 1;
  for (int i = 1; i <= steps; ++i)
    pointer(PointerMoved{}, lastX + (buttonX - lastX) * i / steps,
            lastY + (buttonY - lastY) * i / steps);
  // Command6 is the button that brings up form4, which must then be shown.
  click(Form::Form1, Command::Command6);

  const obt::Form4& f4 = s.form4();
  EXPECT_TRUE(f4.shown);
  EXPECT_EQ(f4.RulesVerdict, a.rules);
  EXPECT_EQ(f4.ResistanceVerdict, a.resistance);
  EXPECT_EQ(f4.ImprovementProposal, a.proposal);
  EXPECT_EQ(f4.quadRingPictureShown, a.quadPicture);
  EXPECT_EQ(f4.lipSealPictureShown, a.lipPicture);

  const std::string arrow = a.marks.arrow;
  // Label8, Label9 and Label7 are the ok, invalid and leak marks. Line2 goes with any arrow, Line3
  // and Line4 with out, Line5 and Line6 with in, and both shows all four.
  EXPECT_EQ(f.visible(Ctl::Label8), a.marks.ok);
  EXPECT_EQ(f.visible(Ctl::Label9), a.marks.invalid);
  EXPECT_EQ(f.visible(Ctl::Label7), a.marks.leaks);
  EXPECT_EQ(f.visible(Ctl::Line2), !arrow.empty());
  EXPECT_EQ(f.visible(Ctl::Line3), arrow == "out" || arrow == "both");
  EXPECT_EQ(f.visible(Ctl::Line4), arrow == "out" || arrow == "both");
  EXPECT_EQ(f.visible(Ctl::Line5), arrow == "in" || arrow == "both");
  EXPECT_EQ(f.visible(Ctl::Line6), arrow == "in" || arrow == "both");
  // No box but the check's own ones: no input error, no lip-seal warning.
  EXPECT_TRUE(s.boxes().empty());
}

// Builds a gtest test name from the row's text. Letters and digits are kept and other characters
// dropped, and the first character of each run is capitalized, so "flat gasket at 300 bar" gives
// "FlatGasketAt300Bar".
std::string rowName(const ::testing::TestParamInfo<Assembly>& info) {
  std::string name;
  bool upper = true;
  for (const char* c = info.param.name; *c; ++c) {
    if (std::isalnum(static_cast<unsigned char>(*c))) {
      name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
      upper = false;
    } else {
      upper = true;
    }
  }
  return name;
}

// One test per row of kAssemblies, named by rowName.
INSTANTIATE_TEST_SUITE_P(Assemblies, EndToEnd, ::testing::ValuesIn(kAssemblies), rowName);

}  // namespace
