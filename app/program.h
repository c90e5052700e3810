#pragma once
// The program: its four windows' models and every handler, by the design's names.
//
// Each user event reaches the program as a value (main_window/user_event.h) through handle(),
// its one entry, which runs the design's handler for it; the handlers are its own. The views then
// render the models, which they only read.
// Form1 holds the drawing and its state. The analysis window Form4 and the variant choosers Form2
// and Form3 are created, hidden, the first time a handler touches them, and discarded when the
// user closes them. A handler runs its subsystem's operation on the models it needs: the reset
// and the About box (main window), the check (check/), the seal kinds and the pointer on the
// drawings (placement/), the part choice (part_choice/). Message boxes go out through the
// MessagePort and return when dismissed.
#include <optional>

#include "check/form4.h"
#include "main_window/form1.h"
#include "main_window/message_port.h"
#include "main_window/pointer_routing.h"
#include "main_window/user_event.h"
#include "part_choice/chooser.h"

namespace obt {

class Program {
 public:
  explicit Program(MessagePort& port) : port_(port) {}
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Runs the handler of one user event.
  void handle(const UserEvent& event);

  // --- The models, as the views read them ---
  const Form1& form1() const { return form1_; }
  const Form4* form4IfExists() const { return form4_ ? &*form4_ : nullptr; }
  const Chooser* chooserIfExists(ChooserKind kind) const;
  bool ended() const { return form1_.ended(); }

 private:
  struct Dispatch;

  // --- Form1 ---
  void eff_Click();                        // menu "Tout effacer"
  void test_Click();                       // menu "Vérifier le montage"
  void apro_Click();                       // menu "A propos"
  void Command1_Click();                   // "Bouchon (montage statique)"
  void Command2_Click();                   // "Arbre (montage dynamique)"
  void Command3_Click();                   // "Torique"
  void Command4_Click();                   // "A lèvre"
  void Command5_Click();                   // "Plat"
  void Command6_Click() { test_Click(); }  // "Vérifier le montage"
  void Form_QueryUnload() { form1_.Form_QueryUnload(); }
  // The pointer over the drawing, in window twips. The drawing control that hears it runs its
  // handler: ImageN_MouseDown and ImageN_MouseMove of the drawings Image1 .. Image8, ImageN_Click
  // of the seal pictures.
  void pointerPressed(const PointerPressed& e);
  void pointerMoved(const PointerMoved& e);
  void pointerReleased(const PointerReleased& e);

  // --- Form4 ---
  void Form4_Label5_Click() {}  // RulesVerdict: a verdict box tells nothing more than it says
  void Form4_Label6_Click() {}  // ResistanceVerdict
  void Form4_Closed() { form4_.reset(); }

  // --- Form2 and Form3 ---
  // Form2.Command1_Click .. Form3.Command3_Click.
  void chooserCommand_Click(ChooserKind kind, Command button);
  void chooserClosed(ChooserKind kind) { slot(kind).reset(); }

  // --- For the handlers: the models, created on first touch ---
  Form1& form1() { return form1_; }
  Form4& form4();
  Chooser& chooser(ChooserKind kind);

  std::optional<Chooser>& slot(ChooserKind kind) {
    return kind == ChooserKind::Plug ? form2_ : form3_;
  }

  MessagePort& port_;
  Form1 form1_;
  PointerRouting pointer_;
  std::optional<Form4> form4_;
  std::optional<Chooser> form2_;
  std::optional<Chooser> form3_;
};

}  // namespace obt
