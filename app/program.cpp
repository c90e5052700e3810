#include "app/program.h"

#include "check/check.h"
#include "main_window/form1_design.h"
#include "placement/placement.h"

namespace obt {

const Chooser* Program::chooserIfExists(ChooserKind kind) const {
  const std::optional<Chooser>& c = kind == ChooserKind::Plug ? form2_ : form3_;
  return c ? &*c : nullptr;
}

Form4& Program::form4() {
  if (!form4_) form4_.emplace();
  return *form4_;
}

Chooser& Program::chooser(ChooserKind kind) {
  std::optional<Chooser>& c = slot(kind);
  if (!c) c.emplace(kind);
  return *c;
}

void Program::eff_Click() {
  form1_.clearDrawing();
  form4().resetVerdicts();
}

void Program::test_Click() {
  runCheck(form1_, form4(), port_);
}

void Program::apro_Click() {
  port_.messageBox(aboutText(), kAboutTitle, MsgIcon::Information);
}

// A part-type button opens its chooser, puts the other one away and starts the new part from the
// bare housing. The reset comes last: a variant picked in the chooser is handled only after it.
void Program::Command1_Click() {
  chooser(ChooserKind::Plug).shown = true;
  chooser(ChooserKind::Shaft).shown = false;
  eff_Click();
}

void Program::Command2_Click() {
  chooser(ChooserKind::Shaft).shown = true;
  chooser(ChooserKind::Plug).shown = false;
  eff_Click();
}

void Program::Command3_Click() {
  chooseSealKind(form1_, SealKind::ORing, port_);
}

void Program::Command4_Click() {
  chooseSealKind(form1_, SealKind::LipSeal, port_);
}

void Program::Command5_Click() {
  chooseSealKind(form1_, SealKind::FlatGasket, port_);
}

void Program::chooserCommand_Click(ChooserKind kind, int n) {
  // Seals, marks and flags left by an earlier variant would otherwise be judged with this one.
  eff_Click();
  showVariant(form1_, kind, n);
}

void Program::press(float x, float y) {
  if (const std::optional<PointerEvent> e = pointer_.press(form1_, x, y))
    drawingMouseDown(form1_, e->control, e->x, e->y, port_);
}

void Program::move(float x, float y, bool buttonHeld) {
  if (const std::optional<PointerEvent> e = pointer_.move(form1_, x, y, buttonHeld))
    drawingMouseMove(form1_, e->control, e->x, e->y);
}

void Program::release(float x, float y, bool buttonStillHeld) {
  if (const std::optional<Ctl> c = pointer_.release(form1_, x, y, buttonStillHeld))
    sealPictureClick(form1_, *c);
}

}  // namespace obt
