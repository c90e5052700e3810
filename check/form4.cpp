/*
 * Maps a window role to the model field behind it. text gives a pointer into this Form4, so the
 * pointer lives only as long as the object. pictureShown reads the two picture flags.
 */
#include "check/form4.h"

namespace obt {

const std::string* Form4::text(Form4Role role) const {
  switch (role) {
    case Form4Role::SlidingSpeed:
      return &slidingSpeed;
    case Form4Role::PressureDifference:
      return &pressureDifference;
    case Form4Role::RulesVerdict:
      return &RulesVerdict;
    case Form4Role::ResistanceVerdict:
      return &ResistanceVerdict;
    case Form4Role::ImprovementProposal:
      return &ImprovementProposal;
    case Form4Role::Caption:
    case Form4Role::QuadRingPicture:
    case Form4Role::LipSealPicture:
      break;
  }
  // Captions and pictures have no model text.
  return nullptr;
}

bool Form4::pictureShown(Form4Role role) const {
  if (role == Form4Role::QuadRingPicture) return quadRingPictureShown;
  if (role == Form4Role::LipSealPicture) return lipSealPictureShown;
  return false;
}

}  // namespace obt
