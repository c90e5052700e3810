#include "main_window/form1.h"

namespace obt {

std::string form1Caption() {
  return std::string(kProgramTitle) + std::string(130, ' ') + "Auteur : " + std::string(kAuthor);
}

std::string aboutText() {
  return "Logiciel d'aide à la conception d'une solution d'obturance. Réalisé par " +
         std::string(kAuthor) + ".";
}

Form1::Form1(MessagePort& port) : Label6(kHintDesignText), port_(port) {
  for (int i = 0; i < kControlCount; ++i) {
    const ControlDesign& d = kDesign[static_cast<std::size_t>(i)];
    controls_[static_cast<std::size_t>(i)] = {d.visible, d.left,   d.top,
                                              d.width,   d.height, d.backColour};
  }
  for (int n = 1; n <= 4; ++n) TextN(n).text = "0";
  TextN(5).text = "50";
}

std::optional<Ctl> Form1::pointerAt(float x, float y) const {
  for (Ctl c : kFrontToBack) {
    const CtlKind kind = design(c).kind;
    if (kind != CtlKind::Picture && kind != CtlKind::Label) continue;
    const ControlState& s = ctl(c);
    if (s.visible && x >= static_cast<float>(s.left) && x < static_cast<float>(s.left + s.width) &&
        y >= static_cast<float>(s.top) && y < static_cast<float>(s.top + s.height))
      return c;
  }
  return std::nullopt;
}

Form4& Form1::form4() {
  if (!form4_) form4_.emplace();
  return *form4_;
}

Chooser& Form1::form2() {
  if (!form2_) form2_.emplace(*this, ChooserKind::Plug);
  return *form2_;
}

Chooser& Form1::form3() {
  if (!form3_) form3_.emplace(*this, ChooserKind::Shaft);
  return *form3_;
}

void Form1::apro_Click() {
  port_.messageBox(aboutText(), kAboutTitle, MsgIcon::Information);
}

void Form1::eff_Click() {
  lipSealInnerEndInstalled = 0;
  lipSealOuterEndInstalled = 0;
  shaftGrooveOuterInstalled = 0;
  shaftGrooveInnerInstalled = 0;
  spigotGrooveInnerInstalled = 0;
  boreGrooveInnerInstalled = 0;
  boreGrooveOuterInstalled = 0;
  cornerOuterInstalled = 0;
  cornerInnerInstalled = 0;
  spigotGrooveOuterInstalled = 0;
  boreCirclePairInnerInstalled = 0;
  boreCirclePairOuterInstalled = 0;
  faceGasketInstalled = 0;
  collarFaceOutsideInstalled = 0;
  housingFaceOuterInstalled = 0;
  housingFaceInnerInstalled = 0;
  collarFaceInsideInstalled = 0.0f;

  for (int n = 2; n <= 8; ++n) hide(image(n));

  TextN(3).enabled = false;
  TextN(3).text = "0";
  TextN(4).enabled = false;
  TextN(4).text = "0";
  TextN(5).enabled = false;

  for (int n = 9; n <= 30; ++n) hide(image(n));
  for (Ctl c : {Ctl::Shape2, Ctl::Shape3, Ctl::Shape4, Ctl::Shape5, Ctl::Image31, Ctl::Image32,
                Ctl::Image33, Ctl::Image34, Ctl::Image35, Ctl::Shape6, Ctl::Shape7})
    hide(c);

  flatGasketSeat = Unset;

  Form4& f4 = form4();
  f4.Label5 = kRulesOkText;
  f4.Label6 = kSealsOkText;

  for (int n = 36; n <= 39; ++n) hide(image(n));
  for (Ctl c : {Ctl::Line2, Ctl::Line3, Ctl::Line4, Ctl::Line5, Ctl::Line6, Ctl::Label7,
                Ctl::Label8, Ctl::Label9})
    hide(c);
}

}  // namespace obt
