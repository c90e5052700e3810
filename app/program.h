#pragma once
// The program as its four windows' models and every handler of the program, by the design's
// names. Each user event is one call here; the views then render the models, which they only read.
//
// Form1 holds the drawing and its state. The analysis window Form4 and the variant choosers Form2
// and Form3 are created, hidden, the first time a handler touches them, and discarded when the
// user closes them. A handler runs its subsystem's operation on the models it needs: the reset
// and the About box (main window), the check (check/), the seal kinds and the pointer on the
// drawings (placement/), the part choice (part_choice/). Message boxes go out through the
// MessagePort and return when dismissed.
#include <functional>
#include <optional>
#include <string>

#include "check/form4.h"
#include "main_window/form1.h"
#include "main_window/message_port.h"
#include "main_window/pointer_routing.h"
#include "part_choice/chooser.h"

namespace obt {

class Program {
 public:
  explicit Program(MessagePort& port) : port_(port) {}
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // --- The models, as the views read them ---
  const Form1& form1() const { return form1_; }
  const Form4* form4IfExists() const { return form4_ ? &*form4_ : nullptr; }
  const Chooser* chooserIfExists(ChooserKind kind) const;
  bool ended() const { return form1_.ended(); }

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
  // The text a field shows, whatever put it there.
  void setText(int n, std::string text) { form1_.setText(n, std::move(text)); }
  // The pointer over the drawing, in window twips. The drawing control that hears it runs its
  // handler: ImageN_MouseDown and ImageN_MouseMove of the drawings Image1 .. Image8, ImageN_Click
  // of the seal pictures.
  void press(float x, float y);
  void move(float x, float y, bool buttonHeld);
  void release(float x, float y, bool buttonStillHeld);

  // --- Form4 ---
  void Form4_Label5_Click() {}  // a verdict box tells nothing more than it says
  void Form4_Label6_Click() {}
  void Form4_Closed() { form4_.reset(); }

  // --- Form2 and Form3 ---
  // Form2.Command1_Click .. Form3.Command3_Click: button n of the chooser, from the top.
  void chooserCommand_Click(ChooserKind kind, int n);
  void chooserClosed(ChooserKind kind) { slot(kind).reset(); }

  // --- For the handlers and the tests: the models, created on first touch ---
  Form1& form1() { return form1_; }
  Form4& form4();
  Chooser& chooser(ChooserKind kind);

 private:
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

// How a view hands one user event to the program: it runs the call, then renders every window.
using Run = std::function<void(const std::function<void(Program&)>&)>;

}  // namespace obt
