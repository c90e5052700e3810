#pragma once
// What the design's operations do to the whole of the models, written out as changes of a
// snapshot: the outcome a test expects from a user's act, stated from the design and not read back
// from the program.
#include "designed_texts.h"
#include "placement/catalogue.h"
#include "support/model_snapshot.h"

namespace designed {

using test_support::ModelSnapshot;

// "Tout effacer": every part drawing, seal overlay and mark hidden where it stands, every installed
// flag and the seat back to 0, the speeds back to "0" and disabled with the bore's field, the first
// two verdicts of the analysis window (made, hidden, if there was none) back to their reset texts.
// The seal kind, the hint, the pressures, the choosers and the rest of the analysis window stay.
inline ModelSnapshot afterReset(ModelSnapshot s) {
  using enum obt::Ctl;
  for (int n = 2; n <= 39; ++n) s[obt::image(n)].visible = false;
  for (obt::Ctl c : {Shape2, Shape3, Shape4, Shape5, Shape6, Shape7, Label7, Label8, Label9, Line2,
                     Line3, Line4, Line5, Line6})
    s[c].visible = false;
  obt::DrawingState& v = s.vars;
  const obt::DrawingState kept = v;
  v = obt::DrawingState{};
  v.placingORing = kept.placingORing;
  v.placingFlatGasket = kept.placingFlatGasket;
  v.placingLipSeal = kept.placingLipSeal;
  s.field(obt::TextField::Text3) = {"0", false};
  s.field(obt::TextField::Text4) = {"0", false};
  s.field(obt::TextField::Text5).enabled = false;
  if (!s.form4) s.form4.emplace();
  s.form4->RulesVerdict = kRulesOk;
  s.form4->ResistanceVerdict = kSealsOk;
  return s;
}

// A chooser's button: the reset, then its part drawing alone on the window and the fields its
// part's check reads open again: the bore's for every part, the speeds' for a shaft.
inline ModelSnapshot afterVariant(ModelSnapshot s, obt::Ctl drawing) {
  s = afterReset(std::move(s));
  s[drawing].visible = true;
  const bool shaft =
      drawing == obt::Ctl::Image6 || drawing == obt::Ctl::Image7 || drawing == obt::Ctl::Image8;
  s.field(obt::TextField::Text3).enabled = shaft;
  s.field(obt::TextField::Text4).enabled = shaft;
  s.field(obt::TextField::Text5).enabled = true;
  return s;
}

// A part-type button: its chooser shown (made if there was none), the other one hidden (made
// hidden if there was none), then the reset.
inline ModelSnapshot afterPartType(ModelSnapshot s, obt::ChooserKind shown) {
  s.form2Shown = shown == obt::ChooserKind::Plug;
  s.form3Shown = shown == obt::ChooserKind::Shaft;
  return afterReset(std::move(s));
}

// A seal-kind button: its kind alone chosen, and its hint.
inline ModelSnapshot afterSealKind(ModelSnapshot s, obt::SealKind kind) {
  s.vars.placingORing = kind == obt::SealKind::ORing;
  s.vars.placingFlatGasket = kind == obt::SealKind::FlatGasket;
  s.vars.placingLipSeal = kind == obt::SealKind::LipSeal;
  s.hint = kind == obt::SealKind::ORing        ? kHintORing
           : kind == obt::SealKind::FlatGasket ? kHintFlatGasket
                                               : kHintLipSeal;
  return s;
}

}  // namespace designed
