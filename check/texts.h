#pragma once
// The texts of the analysis window and of the check's error box, exactly as the program shows them.
#include <string_view>

namespace obt {

inline constexpr std::string_view kRulesOkText = "Les règles de montage sont respectées.";
inline constexpr std::string_view kSealsOkText =
    "Les joints placés résistent à la pression et à la vitesse de glissement.";
inline constexpr std::string_view kNoProposalText = "Aucune proposition d'amélioration.";
inline constexpr std::string_view kAdviceLipText = "Utiliser plutôt un joint à lèvre.";
inline constexpr std::string_view kAdviceQuadText = "Utiliser plutôt un joint quadrilobe.";

inline constexpr std::string_view kForm4Caption = "Analyse du montage";
inline constexpr std::string_view kSlidingSpeedCaption = "Vitesse maximale de glissement [m/s] :";
inline constexpr std::string_view kPressureDifferenceCaption =
    "Différence de pression int à ext [bars] :";

inline constexpr std::string_view kInputErrorTitle = "Erreur";
inline constexpr std::string_view kInputErrorText =
    "Une erreur c'est produite. Vérifiez que vous avez bien tapé des chiffres et utilisé le point "
    "pour les décimales dans les champs.";

}  // namespace obt
