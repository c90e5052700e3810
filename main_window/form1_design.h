#pragma once
// The main window Form1 as designed, apart from its drawing (controls.h): the window itself, its
// menu, and the windowed controls of its three frames plus the big check button.
#include <array>
#include <string>
#include <string_view>

#include "main_window/controls.h"

namespace obt {

// The author named in the caption and the About box.
inline constexpr std::string_view kAuthor = "l'équipe Obturance";
inline constexpr std::string_view kProgramTitle = "Obturance";
inline constexpr std::string_view kAboutTitle = "A propos";
inline constexpr std::string_view kForm1Icon = "form1.ico";

std::string form1Caption();
std::string aboutText();

// Client area on the screen and its size, in twips.
inline constexpr int kForm1Left = 225, kForm1Top = 735, kForm1Width = 11535, kForm1Height = 10305;

struct MenuItem {
  std::string_view name;
  std::string_view caption;
};
inline constexpr std::array<MenuItem, 3> kForm1Menu = {{
    {"eff", "Tout effacer"},
    {"test", "Vérifier le montage"},
    {"apro", "A propos"},
}};

enum class WidgetKind : std::uint8_t { Frame, PictureBox, Button, Caption, TextField, Line };

// The dialog font the design leaves to the toolkit (no face named).
inline constexpr FontSpec kDialogFont{};

struct WidgetDesign {
  std::string_view name;
  WidgetKind kind;
  std::string_view container;  // the frame that holds it, or empty for the window
  // Left, Top, Width, Height in twips within the container; a line's two end points.
  int left, top, width, height;
  std::string_view text{};     // caption, or a field's text at start
  std::string_view picture{};  // a picture box's asset file
  // What a picture box shows, for those who cannot see it.
  std::string_view description{};
  FontSpec font = kComic8;
  Colour backColour = kSysButtonFace;
};

// Containers before what they hold; the buttons Command1 .. Command6, the captions Label1 ..
// Label5 and the fields Text1 .. Text5 each in their number order.
extern const std::array<WidgetDesign, 25> kForm1Widgets;

// The controls that take the keyboard focus, in tab order.
extern const std::array<std::string_view, 16> kForm1TabOrder;

}  // namespace obt
