#pragma once
// Two states of the program where everything is in use, each reached by a user's acts: a part with
// seals installed and previewed, the requirements typed, a check done that found faults and gave
// advice, both choosers made, one of them shown, a seal kind chosen that the other state has not.
// The core's and the view's wiring tests start from them.
#include "support/user_acts.h"

namespace test_support {

enum class BusyState {
  Shaft,  // the shouldered shaft outside; Form3 shown, Form2 hidden
  Plug,   // the shouldered plug outside; Form2 shown, Form3 hidden
};

// The shaft: O-rings facing each other, one in the collar's face, a flat gasket installed, a ring
// left previewed; checked at 150 bar and 1000 tr/min on a 40 mm bore: everything wrong, a lip seal
// advised; then the flat gasket chosen.
inline void reachShaftState(UserActs& user) {
  using P = obt::SealPosition;
  using enum obt::Ctl;
  user.click(obt::Form::Form1, obt::Command::Command1);
  user.part(Image7);
  for (P p : {P::ShaftGrooveOuter, P::BoreCirclePairOuter, P::CollarFaceOutside, P::FaceGasket})
    user.install(p, Image7);
  user.preview(P::HousingFaceOuter, Image7);
  user.requirements({.inside = "150", .rotation = "1000", .diameter = "40"});
  user.check();
  user.kind(obt::SealKind::FlatGasket);
}

// The plug: O-rings facing each other and one in the bore; checked at 300 bar: everything wrong, a
// flat gasket advised; then the lip seal chosen, and its warning shown.
inline void reachPlugState(UserActs& user) {
  using P = obt::SealPosition;
  using enum obt::Ctl;
  user.click(obt::Form::Form1, obt::Command::Command2);
  user.part(Image4);
  for (P p : {P::SpigotGrooveOuter, P::CornerOuter, P::BoreGrooveInner}) user.install(p, Image4);
  user.requirements({.inside = "300", .diameter = "40"});
  user.check();
  user.kind(obt::SealKind::LipSeal);
}

inline void reach(UserActs& user, BusyState state) {
  state == BusyState::Shaft ? reachShaftState(user) : reachPlugState(user);
}

}  // namespace test_support
