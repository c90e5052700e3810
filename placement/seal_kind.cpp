#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "main_window/form1.h"

namespace obt {
namespace {

constexpr std::string_view kLipSealOnPlugText =
    "Il n'est pas recommandé d'installer un joint à lèvre sur un montage statique (avec des "
    "bouchons)";
constexpr std::string_view kLipSealOnPlugTitle = "Joint à lèvre";

// What each seal-kind button writes: the three placing flags, in this order, then the hint.
struct SealKindButton {
  std::int16_t placingORing, placingFlatGasket, placingLipSeal;
  std::string_view hint;
};

constexpr SealKindButton kTorique{1, 0, 0, "Cliquer pour installer un joint torique."};
constexpr SealKindButton kPlat{0, 1, 0, "Cliquer pour installer un joint plat."};
constexpr SealKindButton kALevre{0, 0, 1, "Cliquer pour installer un joint à lèvre."};

// SmoothPlugOutside, SmoothPlugInside, ShoulderedPlugOutside, ShoulderedPlugInside.
constexpr std::array kPlugDrawings = {Ctl::Image2, Ctl::Image3, Ctl::Image4, Ctl::Image5};

void chooseSealKind(Form1& f, const SealKindButton& b) {
  f.placingORing = b.placingORing;
  f.placingFlatGasket = b.placingFlatGasket;
  f.placingLipSeal = b.placingLipSeal;
  f.Label6 = b.hint;
}

}  // namespace

void Form1::Command3_Click() {
  chooseSealKind(*this, kTorique);
}

void Form1::Command5_Click() {
  chooseSealKind(*this, kPlat);
}

void Form1::Command4_Click() {
  chooseSealKind(*this, kALevre);
  // A lip seal suits a moving shaft: on a plug the user is warned, and the choice stands.
  if (std::ranges::any_of(kPlugDrawings, [this](Ctl c) { return visible(c); }))
    port().messageBox(kLipSealOnPlugText, kLipSealOnPlugTitle, MsgIcon::Information);
}

}  // namespace obt
