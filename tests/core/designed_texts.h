#pragma once
// The program's texts as the design words them, letter for letter (its typos included), written
// out here so that a test compares what the program shows with the design, never with the
// program's own constants.
#include <string_view>

namespace designed {

// Analysis window: the reset texts of the verdict boxes and the design text of the proposal box.
inline constexpr std::string_view kRulesOk = "Les règles de montage sont respectées.";
inline constexpr std::string_view kSealsOk =
    "Les joints placés résistent à la pression et à la vitesse de glissement.";
inline constexpr std::string_view kNoProposal = "Aucune proposition d'amélioration.";

// Assembly rules.
inline constexpr std::string_view kShaftSealsLeaveBore =
    "Obturance non assurée : les joints sur l'arbre vont sortir de l'alésage lors du mouvement.";
inline constexpr std::string_view kUselessBoreSeals =
    "Vous avez placé des joints inutiles sur l'alésage.";
inline constexpr std::string_view kFaceToFace =
    "Vous avez placé 2 joints face à face : c'est inutile et ça ne permet pas d'assurer "
    "d'obturance.";
inline constexpr std::string_view kFlatGasketDynamic =
    "Vous avez utilisé un joint plat pour réaliser une obturance dynamique : cette solution est "
    "inapproporiée elle dégrade le joint.";
inline constexpr std::string_view kStackedSeals =
    "Vous avez superposé 2 joints : c'est inutile et ça ne permet pas d'assurer d'obturance.";

// Resistance rules.
inline constexpr std::string_view kNoSeal = "Aucun joint ne permet d'assurer une obturance.";
inline constexpr std::string_view kPressureLeaks =
    "La différence de pression est trop élevée des fuites vont se produire.";
inline constexpr std::string_view kSlidingSpeedHigh =
    "La vitesse de glissement est trop élevée le joint va se dégrader.";
inline constexpr std::string_view kAdviceFlat = "Utiliser plutôt un joint plat.";
inline constexpr std::string_view kAdviceLip = "Utiliser plutôt un joint à lèvre.";
inline constexpr std::string_view kAdviceQuad = "Utiliser plutôt un joint quadrilobe.";

// Lip-seal rules. "améloration" is not "amélioration": both are shown as they are.
inline constexpr std::string_view kNoAdvice = "Aucune proposition d'améloration.";
inline constexpr std::string_view kLipWrongWay =
    "Le joint est mal orienté il ne résiste pas à le pression dans ce sens.";
inline constexpr std::string_view kAdviceRight = "Installer le joint à droite.";
inline constexpr std::string_view kAdviceLeft = "Installer le joint à gauche.";
inline constexpr std::string_view kPressureHigh =
    "La pression est trop élevée le joint n'assure pas d'obturance.";
inline constexpr std::string_view kRotationSpeedHigh =
    "La vitesse de rotation est trop élevée le joint va se dégrader.";
inline constexpr std::string_view kAdviceSmallerBore =
    "Si c'est possible réduire le diamètre de l'alésage.";
inline constexpr std::string_view kTranslationSpeedHigh =
    "La vitesse de translation est trop élevée le joint va se dégrader.";

// The check's error box.
inline constexpr std::string_view kInputErrorTitle = "Erreur";
inline constexpr std::string_view kInputError =
    "Une erreur c'est produite. Vérifiez que vous avez bien tapé des chiffres et utilisé le point "
    "pour les décimales dans les champs.";

// The main window's hint line.
inline constexpr std::string_view kHintAtStart = "Choisir un type de joint.";
inline constexpr std::string_view kHintORing = "Cliquer pour installer un joint torique.";
inline constexpr std::string_view kHintFlatGasket = "Cliquer pour installer un joint plat.";
inline constexpr std::string_view kHintLipSeal = "Cliquer pour installer un joint à lèvre.";

}  // namespace designed
