#pragma once
// The main window Form1 as a plain model: its drawing controls, fields and drawing-state variables,
// the other windows it touches, and every handler of the program.
//
// Data flow: the Qt view turns each user event into one call here (a button, a menu item, a press,
// movement or click on a drawing control in twips), then renders every window from this model.
// Message boxes go out through the MessagePort and return when dismissed.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "check/form4.h"
#include "main_window/controls.h"
#include "main_window/message_port.h"
#include "part_choice/chooser.h"

namespace obt {

// The author named in the caption and the About box.
inline constexpr std::string_view kAuthor = "l'équipe Obturance";
inline constexpr std::string_view kProgramTitle = "Obturance";
inline constexpr std::string_view kHintDesignText = "Choisir un type de joint.";
inline constexpr std::string_view kAboutTitle = "A propos";

std::string form1Caption();
std::string aboutText();

// Client area on the screen and its size, in twips.
inline constexpr int kForm1Left = 225, kForm1Top = 735, kForm1Width = 11535, kForm1Height = 10305;

// The variables of Form1 in their order of declaration. An unset variable behaves as 0 in every
// test of the program, so they simply start at 0.
struct Form1Variables {
  std::int16_t placingORing = 0;
  std::int16_t placingFlatGasket = 0;
  std::int16_t flatGasketSeat = 0;  // FlatGasketSeat: 1 InnerFace, 2 OuterFace, 3 OnShaft
  std::int16_t placingLipSeal = 0;
  std::int16_t lipSealInnerEndInstalled = 0;
  std::int16_t lipSealOuterEndInstalled = 0;
  std::int16_t shaftGrooveOuterInstalled = 0;
  std::int16_t shaftGrooveInnerInstalled = 0;
  std::int16_t spigotGrooveInnerInstalled = 0;
  std::int16_t boreGrooveInnerInstalled = 0;
  std::int16_t boreGrooveOuterInstalled = 0;
  std::int16_t cornerOuterInstalled = 0;
  std::int16_t cornerInnerInstalled = 0;
  std::int16_t spigotGrooveOuterInstalled = 0;
  std::int16_t boreCirclePairInnerInstalled = 0;
  std::int16_t boreCirclePairOuterInstalled = 0;
  std::int16_t faceGasketInstalled = 0;
  std::int16_t collarFaceOutsideInstalled = 0;
  std::int16_t housingFaceOuterInstalled = 0;
  std::int16_t housingFaceInnerInstalled = 0;
  float collarFaceInsideInstalled = 0.0f;
  bool operator==(const Form1Variables&) const = default;
};

enum FlatGasketSeat : std::int16_t { Unset = 0, InnerFace = 1, OuterFace = 2, OnShaft = 3 };

// What may change of a drawing control at run time.
struct ControlState {
  bool visible;
  int left, top, width, height;
  Colour backColour;
  bool operator==(const ControlState&) const = default;
};

struct Field {
  std::string text;
  bool enabled = true;
  bool operator==(const Field&) const = default;
};

class Form1 : public Form1Variables {
 public:
  explicit Form1(MessagePort& port);
  Form1(const Form1&) = delete;
  Form1& operator=(const Form1&) = delete;

  // --- Controls of the drawing ---
  const ControlState& ctl(Ctl c) const { return controls_[static_cast<std::size_t>(index(c))]; }
  ControlState& ctl(Ctl c) { return controls_[static_cast<std::size_t>(index(c))]; }
  bool visible(Ctl c) const { return ctl(c).visible; }
  void show(Ctl c) { ctl(c).visible = true; }
  void hide(Ctl c) { ctl(c).visible = false; }

  // The frontmost visible picture or label whose rectangle holds the point (window twips).
  // Shapes and lines never take pointer events, hidden controls let them through.
  std::optional<Ctl> pointerAt(float x, float y) const;

  std::string Label6;  // the hint line's caption
  // Text1 .. Text5.
  std::array<Field, 5> Text;
  Field& TextN(int n) { return Text[static_cast<std::size_t>(n - 1)]; }
  const Field& TextN(int n) const { return Text[static_cast<std::size_t>(n - 1)]; }

  // --- The other windows: created, hidden, the first time anything touches them ---
  Form4& form4();
  Form4* form4IfExists() { return form4_ ? &*form4_ : nullptr; }
  const Form4* form4IfExists() const { return form4_ ? &*form4_ : nullptr; }
  Chooser& form2();
  Chooser& form3();
  Chooser* form2IfExists() { return form2_ ? &*form2_ : nullptr; }
  Chooser* form3IfExists() { return form3_ ? &*form3_ : nullptr; }
  // The user closed a side window with its close box: it is discarded.
  void form4Closed() { form4_.reset(); }
  void form2Closed() { form2_.reset(); }
  void form3Closed() { form3_.reset(); }

  // --- Handlers ---
  void eff_Click();   // "Tout effacer"
  void test_Click();  // "Vérifier le montage"
  void apro_Click();  // "A propos"
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void Command6_Click() { test_Click(); }
  // Pointer events on a drawing control, X and Y in twips relative to that control.
  void mouseDown(Ctl c, int button, int shift, float x, float y);
  void mouseMove(Ctl c, int button, int shift, float x, float y);
  void click(Ctl c);
  // The main window is asked to close, for whatever reason: the program ends, asking nothing.
  void Form_QueryUnload() { ended = true; }
  bool ended = false;

  MessagePort& port() { return port_; }

 private:
  MessagePort& port_;
  std::array<ControlState, kControlCount> controls_;
  std::optional<Form4> form4_;
  std::optional<Chooser> form2_;
  std::optional<Chooser> form3_;
};

}  // namespace obt
