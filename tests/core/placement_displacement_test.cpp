// A lip-seal press hides the seals of the positions the lip seal takes the place of, and nothing
// else: with every seal the drawing offers installed, exactly the displaced pictures go, and only
// the pressed end's flag is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "designed_effects.h"
#include "main_window/form1_design.h"
#include "session.h"

using namespace placement_test;
using P = SealPosition;

namespace {

struct DisplacementCase {
  const char* name;
  Ctl drawing;
  SealPosition end;
  float x, y;  // in the end's press zone, beside the other seals (the upper row of Image1 shows
               // a box)
  int flagWritten;
  std::set<std::string> hidden;  // what the press hides, as the drawing shows it
};

const std::set<std::string> kByInnerEnd = {"Image38", "Image39",   // the lip seal, outer end
                                           "Image19", "Image20",   // bore circle pair, inner
                                           "Image23", "Image24"};  // housing face, inner
const std::set<std::string> kByOuterEnd = {"Image36", "Image37",   // the lip seal, inner end
                                           "Image21", "Image22",   // bore circle pair, outer
                                           "Image25", "Image26"};  // housing face, outer

TEST(Displacement, ALipSealPressHidesExactlyTheDisplacedPictures) {
  const DisplacementCase cases[] = {
      {"bare housing, inner end", Ctl::Image1, P::LipSealInnerEnd, 3700, 5000, 1, kByInnerEnd},
      {"bare housing, outer end", Ctl::Image1, P::LipSealOuterEnd, 4200, 5000, 1, kByOuterEnd},
      {"shaft shouldered outside, inner end", Ctl::Image7, P::LipSealInnerEnd, 3600, 2000, 0,
       kByInnerEnd},
      {"shaft shouldered outside, outer end", Ctl::Image7, P::LipSealOuterEnd, 4200, 2000, 0,
       kByOuterEnd},
      {"shaft shouldered inside, inner end", Ctl::Image8, P::LipSealInnerEnd, 3600, 2000, 0,
       kByInnerEnd},
      {"shaft shouldered inside, outer end", Ctl::Image8, P::LipSealOuterEnd, 4200, 2000, 0,
       kByOuterEnd},
  };
  for (const DisplacementCase& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    // Every seal the drawing offers, each one installed, the lip seals last; the pressed end not
    // yet, since its pictures would cover its zone.
    std::vector<P> seals;
    for (P p : offeredOn(c.drawing))
      if (p != P::LipSealInnerEnd && p != P::LipSealOuterEnd) seals.push_back(p);
    seals.push_back(c.end == P::LipSealInnerEnd ? P::LipSealOuterEnd : P::LipSealInnerEnd);
    s.part(c.drawing);
    for (P p : seals) s.install(p, c.drawing);
    for (P p : seals) ASSERT_TRUE(installed(s.form1().vars(), p)) << nameOf(p);
    test_support::ModelSnapshot expected = s.snapshot();

    s.kind(SealKind::LipSeal);
    s.press(c.drawing, c.x, c.y);

    // The press: its end shown and its flag written; the displaced pictures hidden, every other
    // flag as it was.
    expected = designed::afterSealKind(expected, SealKind::LipSeal);
    for (Ctl o : overlaysOf(c.end, c.drawing)) expected[o].visible = true;
    setInstalled(expected.vars, c.end, c.flagWritten);
    for (const std::string& n : c.hidden) expected[*obt::controlByName(n)].visible = false;
    EXPECT_SNAPSHOT(expected, s.snapshot());
  }
}

}  // namespace
