#include "app/program.h"

#include <array>

#include "check/check.h"
#include "main_window/form1_design.h"
#include "placement/placement.h"

namespace obt {

// Which handler each user event runs.
struct Program::Dispatch {
  using Handler = void (Program::*)();
  // The handlers of the menu items, Form1's buttons and the verdict boxes, by their names; none
  // where the design gives the control none.
  static constexpr std::array<Handler, 3> kMenuHandlers = {
      &Program::eff_Click, &Program::test_Click, &Program::apro_Click};
  static constexpr std::array<Handler, 6> kForm1ButtonHandlers = {
      &Program::Command1_Click, &Program::Command2_Click, &Program::Command3_Click,
      &Program::Command4_Click, &Program::Command5_Click, &Program::Command6_Click};
  static constexpr std::array<Handler, 3> kVerdictBoxHandlers = {
      &Program::Form4_Label5_Click, &Program::Form4_Label6_Click, nullptr};

  Program& p;

  template <std::size_t N, class Name>
  void run(const std::array<Handler, N>& handlers, Name name) const {
    if (const Handler h = handlers[static_cast<std::size_t>(name)]) (p.*h)();
  }

  void operator()(const PointerPressed& e) const { p.pointerPressed(e); }
  void operator()(const PointerMoved& e) const { p.pointerMoved(e); }
  void operator()(const PointerReleased& e) const { p.pointerReleased(e); }
  void operator()(const MenuClicked& e) const { run(kMenuHandlers, e.item); }
  void operator()(const ButtonClicked& e) const {
    if (const std::optional<ChooserKind> chooser = chooserKind(e.form))
      return p.chooserCommand_Click(*chooser, e.button);
    if (e.form == Form::Form1) run(kForm1ButtonHandlers, e.button);
  }
  // The field's text is its value: no handler runs. A disabled field takes none from the user.
  void operator()(const TextChanged& e) const {
    if (p.form1_.field(e.field).enabled) p.form1_.setText(e.field, e.text);
  }
  void operator()(const VerdictBoxClicked& e) const { run(kVerdictBoxHandlers, e.box); }
  void operator()(const WindowClosed& e) const {
    if (const std::optional<ChooserKind> chooser = chooserKind(e.form))
      return p.chooserClosed(*chooser);
    if (e.form == Form::Form1) return p.Form_QueryUnload();
    if (e.form == Form::Form4) return p.Form4_Closed();
  }
};

void Program::handle(const UserEvent& event) {
  std::visit(Dispatch{*this}, event);
}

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

void Program::chooserCommand_Click(ChooserKind kind, Command button) {
  // Seals, marks and flags left by an earlier variant would otherwise be judged with this one.
  eff_Click();
  showVariant(form1_, kind, button);
}

void Program::pointerPressed(const PointerPressed& e) {
  if (const std::optional<PointerEvent> to = pointer_.press(form1_, e.x, e.y))
    drawingMouseDown(form1_, to->control, to->x, to->y, port_);
}

void Program::pointerMoved(const PointerMoved& e) {
  if (const std::optional<PointerEvent> to = pointer_.move(form1_, e.x, e.y, e.held != 0))
    drawingMouseMove(form1_, to->control, to->x, to->y);
}

void Program::pointerReleased(const PointerReleased& e) {
  if (const std::optional<Ctl> c = pointer_.release(form1_, e.x, e.y, e.held != 0))
    sealPictureClick(form1_, *c);
}

}  // namespace obt
