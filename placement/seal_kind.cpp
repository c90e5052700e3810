#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "main_window/form1.h"
#include "main_window/message_port.h"
#include "placement/placement.h"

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

// Indexed by SealKind.
constexpr std::array<SealKindButton, 3> kSealKindButtons = {{
    {1, 0, 0, "Cliquer pour installer un joint torique."},
    {0, 1, 0, "Cliquer pour installer un joint plat."},
    {0, 0, 1, "Cliquer pour installer un joint à lèvre."},
}};

}  // namespace

void chooseSealKind(Form1& f, SealKind kind, MessagePort& port) {
  const SealKindButton& b = kSealKindButtons[static_cast<std::size_t>(kind)];
  DrawingState& v = f.vars();
  v.placingORing = b.placingORing;
  v.placingFlatGasket = b.placingFlatGasket;
  v.placingLipSeal = b.placingLipSeal;
  f.setHint(b.hint);
  // A lip seal suits a moving shaft: on a plug the user is warned, and the choice stands.
  if (kind == SealKind::LipSeal &&
      std::ranges::any_of(kPlugDrawings, [&](Ctl c) { return f.visible(c); }))
    port.messageBox(kLipSealOnPlugText, kLipSealOnPlugTitle, MsgIcon::Information);
}

}  // namespace obt
