// A lip-seal press hides the seals of the positions the lip seal takes the place of, and nothing
// else: with every seal picture and shape of the drawing shown, exactly the displaced pictures go.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "placement_support.h"

using namespace placement_test;
using P = SealPosition;

namespace {

struct DisplacementCase {
  const char* name;
  Ctl drawing;
  SealPosition end;
  float x, y;  // in the lower row of the end's press zone (the upper row of Image1 shows a box)
  int flagWritten;
  std::set<std::string> hidden;  // what the press hides, as the drawing shows it
};

const std::set<std::string> kByInnerEnd = {"Image38", "Image39",   // the lip seal, outer end
                                           "Image19", "Image20",   // bore circle pair, inner
                                           "Image23", "Image24"};  // housing face, inner
const std::set<std::string> kByOuterEnd = {"Image36", "Image37",   // the lip seal, inner end
                                           "Image21", "Image22",   // bore circle pair, outer
                                           "Image25", "Image26"};  // housing face, outer

const P kAllPositions[] = {P::LipSealInnerEnd,     P::LipSealOuterEnd,   P::ShaftGrooveInner,
                           P::ShaftGrooveOuter,    P::SpigotGrooveInner, P::SpigotGrooveOuter,
                           P::BoreGrooveInner,     P::BoreGrooveOuter,   P::BoreCirclePairInner,
                           P::BoreCirclePairOuter, P::CornerInner,       P::CornerOuter,
                           P::HousingFaceInner,    P::HousingFaceOuter,  P::CollarFaceInside,
                           P::CollarFaceOutside,   P::FaceGasket};

TEST(Displacement, ALipSealPressHidesExactlyTheDisplacedPictures) {
  const DisplacementCase cases[] = {
      {"bare housing, inner end", Ctl::Image1, P::LipSealInnerEnd, 3600, 5000, 1, kByInnerEnd},
      {"bare housing, outer end", Ctl::Image1, P::LipSealOuterEnd, 4200, 5000, 1, kByOuterEnd},
      {"shaft shouldered outside, inner end", Ctl::Image7, P::LipSealInnerEnd, 3600, 5000, 0,
       kByInnerEnd},
      {"shaft shouldered outside, outer end", Ctl::Image7, P::LipSealOuterEnd, 4200, 5000, 0,
       kByOuterEnd},
      {"shaft shouldered inside, inner end", Ctl::Image8, P::LipSealInnerEnd, 3600, 2100, 0,
       kByInnerEnd},
      {"shaft shouldered inside, outer end", Ctl::Image8, P::LipSealOuterEnd, 4200, 2100, 0,
       kByOuterEnd},
  };
  for (const DisplacementCase& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingPort boxes;
    obt::Program program(boxes);
    obt::Form1& g = program.form1();
    if (c.drawing != Ctl::Image1) g.show(c.drawing);
    g.vars().placingLipSeal = 1;
    // Every seal on the drawing, each one installed.
    std::vector<Ctl> seals;
    for (int n = 9; n <= 39; ++n) seals.push_back(obt::image(n));
    for (Ctl s : {Ctl::Shape2, Ctl::Shape3, Ctl::Shape4, Ctl::Shape5, Ctl::Shape6, Ctl::Shape7})
      seals.push_back(s);
    for (Ctl s : seals) g.show(s);
    for (P p : kAllPositions) setInstalled(g.vars(), p, 1);

    obt::drawingMouseDown(g, c.drawing, c.x, c.y, boxes);

    std::set<std::string> hidden;
    for (Ctl s : seals)
      if (!g.visible(s)) hidden.insert(nameOf(s));
    EXPECT_EQ(hidden, c.hidden);
    // The displaced positions keep their flags; the pressed end's is written.
    for (P p : kAllPositions)
      EXPECT_EQ(installedFlag(g.vars(), p), p == c.end ? c.flagWritten : 1) << nameOf(p);
    EXPECT_TRUE(boxes.boxes.empty());
  }
}

}  // namespace
