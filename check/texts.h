/*
 * Holds the messages as constants that the rules assign to Form4's verdict boxes and that
 * showResult compares some of against, so a rule and the display agree only through the same
 * constant.
 */
#pragma once
// The texts of the analysis window and of the check's error box, exactly as the program shows them.
#include <string_view>

namespace obt {

// With ResistanceVerdict at kSealsOkText, showResult shows Label8 when RulesVerdict holds this
// text, and Label9 otherwise.
inline constexpr std::string_view kRulesOkText = "Les règles de montage sont respectées.";
// The lip-seal rules set this when no O-ring picture lies beside the seal; with it, showResult
// draws no leak arrow.
inline constexpr std::string_view kSealsOkText =
    "Les joints placés résistent à la pression et à la vitesse de glissement.";
inline constexpr std::string_view kNoProposalText = "Aucune proposition d'amélioration.";
// When ImprovementProposal holds this text or the quad-ring one, showResult shows the matching
// picture, and the analysis window names that picture with the same text.
inline constexpr std::string_view kAdviceLipText = "Utiliser plutôt un joint à lèvre.";
inline constexpr std::string_view kAdviceQuadText = "Utiliser plutôt un joint quadrilobe.";

// Assembly rules (RulesVerdict).
inline constexpr std::string_view kShaftSealsLeaveBoreText =
    "Obturance non assurée : les joints sur l'arbre vont sortir de l'alésage lors du mouvement.";
inline constexpr std::string_view kUselessBoreSealsText =
    "Vous avez placé des joints inutiles sur l'alésage.";
inline constexpr std::string_view kFaceToFaceText =
    "Vous avez placé 2 joints face à face : c'est inutile et ça ne permet pas d'assurer "
    "d'obturance.";
inline constexpr std::string_view kFlatGasketDynamicText =
    "Vous avez utilisé un joint plat pour réaliser une obturance dynamique : cette solution est "
    "inapproporiée elle dégrade le joint.";
inline constexpr std::string_view kStackedSealsText =
    "Vous avez superposé 2 joints : c'est inutile et ça ne permet pas d'assurer d'obturance.";

// Resistance rules (ResistanceVerdict, ImprovementProposal).
inline constexpr std::string_view kNoSealText = "Aucun joint ne permet d'assurer une obturance.";
// Set by the plug limits past 230 bar without a flat gasket or past 400 bar with one, and by the
// shaft limit past 100 bar.
inline constexpr std::string_view kPressureLeaksText =
    "La différence de pression est trop élevée des fuites vont se produire.";
// Shaft only, past 1 m/s; checked after the pressure, so it replaces the pressure text when both
// limits are passed.
inline constexpr std::string_view kSlidingSpeedHighText =
    "La vitesse de glissement est trop élevée le joint va se dégrader.";
// Advised only for a plug without a flat gasket whose pressure difference lies above 230 and below
// 400 bar.
inline constexpr std::string_view kAdviceFlatText = "Utiliser plutôt un joint plat.";

// Lip-seal rules. kNoAdviceText is not kNoProposalText: the two spellings are both shown as is.
inline constexpr std::string_view kNoAdviceText = "Aucune proposition d'améloration.";
inline constexpr std::string_view kLipWrongWayText =
    "Le joint est mal orienté il ne résiste pas à le pression dans ce sens.";
// Right goes with an inner-end seal facing a higher outside pressure, left with an outer-end seal
// under a nonzero difference the other way.
inline constexpr std::string_view kAdviceRightText = "Installer le joint à droite.";
inline constexpr std::string_view kAdviceLeftText = "Installer le joint à gauche.";
inline constexpr std::string_view kPressureHighText =
    "La pression est trop élevée le joint n'assure pas d'obturance.";
inline constexpr std::string_view kRotationSpeedHighText =
    "La vitesse de rotation est trop élevée le joint va se dégrader.";
inline constexpr std::string_view kAdviceSmallerBoreText =
    "Si c'est possible réduire le diamètre de l'alésage.";
// The last lip-seal check, so its text replaces any earlier verdict.
inline constexpr std::string_view kTranslationSpeedHighText =
    "La vitesse de translation est trop élevée le joint va se dégrader.";

inline constexpr std::string_view kForm4Caption = "Analyse du montage";
inline constexpr std::string_view kSlidingSpeedCaption = "Vitesse maximale de glissement [m/s] :";
inline constexpr std::string_view kPressureDifferenceCaption =
    "Différence de pression int à ext [bars] :";

inline constexpr std::string_view kInputErrorTitle = "Erreur";
// Asks for the point as the decimal separator, the only one readNumber accepts.
inline constexpr std::string_view kInputErrorText =
    "Une erreur c'est produite. Vérifiez que vous avez bien tapé des chiffres et utilisé le point "
    "pour les décimales dans les champs.";

}  // namespace obt
