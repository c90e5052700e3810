/*
 * Builds the main window's caption and About text from the named constants, and defines the
 * window's widget table and tab order. Form1Window walks kForm1Widgets in order and looks each
 * container up by name, so every frame is listed before the widgets it holds. The field helper
 * gives the five fields one shared column in Frame2.
 */
#include "main_window/form1_design.h"

namespace obt {

std::string form1Caption() {
  std::string caption(kProgramTitle);
  // The result is the title, 130 spaces, then "Auteur : " and the author.
  caption.append(130, ' ').append("Auteur : ").append(kAuthor);
  return caption;
}

std::string aboutText() {
  std::string text = "Logiciel d'aide à la conception d'une solution d'obturance. Réalisé par ";
  text.append(kAuthor).append(".");
  return text;
}

namespace {

using enum WidgetKind;

// Not bold, not italic; toQFont turns 14.25 points into 19 pixels (14.25 × 96 / 72 = 19, plus 0.5,
// truncated). Only Command6 uses it.
constexpr FontSpec kFelixTitling14{kFelixTitling, 14.25f, false, false};

// Every field sits in Frame2 at left 2760, 855 × 285 twips, in the dialog font on the window
// background; only the name, top and start text vary. Each top equals that of the caption with the
// same number, so Text1 lies beside Label1.
constexpr WidgetDesign field(std::string_view name, int top, std::string_view text) {
  return {.name = name,
          .kind = TextField,
          .container = "Frame2",
          .left = 2760,
          .top = top,
          .width = 855,
          .height = 285,
          .text = text,
          .font = kDialogFont,
          .backColour = kSysWindowBackground};
}

}  // namespace

// clang-format off
const std::array<WidgetDesign, 25> kForm1Widgets = {{
  {"Frame1",   Frame,      "",       720,  0,    4215, 2535, "Choix du type de pièce contenue"},
  {"Frame2",   Frame,      "",       7320, 0,    3735, 2535, "Cahier des charges"},
  {"Frame3",   Frame,      "",       600,  2880, 1695, 7095, "Ajouter un joint"},
  {"Picture1", PictureBox, "Frame1", 240,  240,  1575, 1695, {}, "picture_plug.jpg", "Bouchon : montage statique"},
  {"Picture2", PictureBox, "Frame1", 2400, 240,  1575, 1695, {}, "picture_shaft.jpg", "Arbre : montage dynamique"},
  {"Picture3", PictureBox, "Frame3", 480,  480,  800,  1335, {}, "picture_oring.jpg", "Joint torique"},
  {"Picture4", PictureBox, "Frame3", 480,  2520, 800,  1335, {}, "picture_flat_gasket.jpg", "Joint plat"},
  {"Picture5", PictureBox, "Frame3", 390,  4560, 950,  1695, {}, "picture_lip_seal.jpg", "Joint à lèvre"},
  {"Command1", Button,     "Frame1", 120,  1920, 1815, 495,  "Bouchon (montage statique)"},
  {"Command2", Button,     "Frame1", 2280, 1920, 1815, 495,  "Arbre (montage dynamique)"},
  {"Command3", Button,     "Frame3", 360,  1920, 975,  375,  "Torique"},
  {"Command4", Button,     "Frame3", 360,  6360, 975,  375,  "A lèvre"},
  {"Command5", Button,     "Frame3", 360,  3960, 975,  375,  "Plat"},
  {"Command6", Button,     "",       5280, 480,  1695, 1695, "Vérifier le montage", {}, {}, kFelixTitling14, 0x00808080},
  {"Label1",   Caption,    "Frame2", 120,  360,  2535, 255,  "Pression dans le système [bar]:"},
  {"Label2",   Caption,    "Frame2", 120,  720,  2535, 255,  "Pression hors du système [bar] :"},
  {"Label3",   Caption,    "Frame2", 120,  1440, 2295, 375,  "Vitesse de translation [m/s] :"},
  {"Label4",   Caption,    "Frame2", 120,  1800, 2295, 255,  "Vitesse de rotation [tr/min] :"},
  {"Label5",   Caption,    "Frame2", 120,  2160, 2295, 255,  "Diamètre de l'alésage [mm] :"},
  field("Text1", 360,  "0"),
  field("Text2", 720,  "0"),
  field("Text3", 1440, "0"),
  field("Text4", 1800, "0"),
  field("Text5", 2160, "50"),
  {"Line1",    Line,       "Frame2", 120,  1200, 3600, 1200},
}};

// Form1Window::setTabOrder chains these names in this order and gives the focus to the first,
// Text1. Each name must be in kForm1Widgets, since the lookup by name uses at(). Text5 comes after
// Command5, not with the other fields.
const std::array<std::string_view, 16> kForm1TabOrder = {{
  "Text1", "Text2", "Text3", "Text4", "Command1", "Command2", "Picture1", "Picture2",
  "Command3", "Command5", "Text5", "Picture3", "Picture4", "Picture5", "Command4", "Command6",
}};
// clang-format on

}  // namespace obt
