#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "check_setup.h"
#include "designed_texts.h"

using enum obt::Ctl;
using P = obt::SealPosition;

namespace {

using Marks = std::vector<obt::Ctl>;
const Marks kOk = {Label8};
const Marks kInvalid = {Label9};
const Marks kInward = {Line2, Line5, Line6, Label7, Label9};
const Marks kOutward = {Line2, Line3, Line4, Label7, Label9};
const Marks kBothWays = {Line2, Line3, Line4, Line5, Line6, Label7, Label9};

// A check after the pressures typed, and the marks it leaves: the whole set, so that a mark an
// earlier check showed and this one does not is seen to go.
struct MarksStep {
  const char* name;
  const char *inside, *outside;
  Marks marks;
};

void runSteps(Session& s, std::initializer_list<MarksStep> steps) {
  for (const MarksStep& step : steps) {
    SCOPED_TRACE(step.name);
    s.typeRequirements({.inside = step.inside, .outside = step.outside});
    s.check();
    EXPECT_EQ(s.shownMarks(), step.marks);
  }
}

}  // namespace

// A sealed plug passes both stages below 230 bar and leaks above; the bare housing fails the
// resistance rules; a bore-groove O-ring on a plug or the bare housing fails the assembly rules.
TEST(ResultDisplay, MarksFollowTheVerdictsAndTheSignOfThePressure) {
  Session plug;
  build(plug, {Image2, {P::HousingFaceOuter}});
  runSteps(plug, {
                     {"all well", "0", "5", kOk},
                     {"resistance fails, difference 500", "500", "0", kOutward},
                     {"resistance fails, difference -500", "0", "500", kInward},
                     {"all well again", "5", "0", kOk},
                 });
  plug.install(P::BoreGrooveOuter, Image2);
  runSteps(plug, {{"rules fail", "5", "0", kInvalid}});

  Session bare;
  runSteps(bare, {
                     {"resistance fails, difference 0", "0", "0", kBothWays},
                     {"resistance fails, difference -5", "0", "5", kInward},
                     {"resistance fails, difference 5", "5", "0", kOutward},
                     {"resistance fails, difference -0", "-0", "0", kBothWays},
                     {"resistance fails, tiny negative", "1", "1.0000000000000002", kInward},
                 });
  bare.install(P::BoreGrooveOuter, Image1);
  runSteps(bare, {
                     {"both fail, difference 5", "5", "0", kOutward},
                     {"both fail, difference -5", "0", "5", kInward},
                 });
}

// The first check after the start, on the bare housing with the design's values: the whole
// outcome, the analysis window made and shown and the double-headed arrow on the drawing.
TEST(ResultDisplay, FirstCheckOnTheBareHousing) {
  Session s;
  test_support::ModelSnapshot expected = s.snapshot();
  s.check();
  expected.form4.emplace();
  expected.form4->shown = true;
  expected.form4->timesShown = 1;
  expected.form4->ResistanceVerdict = designed::kNoSeal;
  for (obt::Ctl c : kBothWays) expected[c].visible = true;
  EXPECT_SNAPSHOT(expected, s.snapshot());
  EXPECT_EQ(s.form4().RulesVerdict, designed::kRulesOk);
  EXPECT_EQ(s.form4().ImprovementProposal, designed::kNoProposal);
}

// The pictures follow whatever ImprovementProposal reads after the rules, an earlier check's
// advice included, also one written on another part; at most one shows.
TEST(ResultDisplay, SuggestionPictureFollowsTheProposal) {
  struct Step {
    const char* name;
    std::optional<Assembly> assembly;  // put on the drawing anew; none: the drawing as it stands
    Specs specs;
    std::string_view proposal;
    bool quad, lip;
  };
  const Assembly ring{Image7, {P::ShaftGrooveOuter}};
  const Assembly plug{Image2, {P::HousingFaceOuter}};
  const std::nullopt_t asItStands = std::nullopt;
  const Step steps[] = {
      {"quad ring",
       ring,
       {.inside = "150", .translation = "1"},
       designed::kAdviceQuad,
       true,
       false},
      {"lip seal",
       asItStands,
       {.translation = "0", .rotation = "1000"},
       designed::kAdviceLip,
       false,
       true},
      {"below every limit: the lip seal's advice stays",
       asItStands,
       {.inside = "0", .rotation = "0"},
       designed::kAdviceLip,
       false,
       true},
      {"flat gasket, on a plug", plug, {.inside = "300"}, designed::kAdviceFlat, false, false},
      {"no advice on the plug: the gasket's stays",
       asItStands,
       {.inside = "10"},
       designed::kAdviceFlat,
       false,
       false},
      {"the lip seal at the wrong end, left",
       Assembly{Image7, {P::LipSealOuterEnd}},
       {.inside = "10", .outside = "0"},
       designed::kAdviceLeft,
       false,
       false},
      {"the lip seal at the wrong end, right",
       Assembly{Image7, {P::LipSealInnerEnd}},
       {.inside = "0", .outside = "10"},
       designed::kAdviceRight,
       false,
       false},
      {"a smaller bore",
       asItStands,
       {.inside = "10", .outside = "0", .translation = "1", .rotation = "6000"},
       designed::kAdviceSmallerBore,
       false,
       false},
      {"no advice, the lip seal's",
       asItStands,
       {.translation = "0", .rotation = "0"},
       designed::kNoAdvice,
       false,
       false},
      {"quad ring again",
       ring,
       {.inside = "150", .translation = "1"},
       designed::kAdviceQuad,
       true,
       false},
      {"no advice on a plug: the quad ring's stays",
       plug,
       {.inside = "10"},
       designed::kAdviceQuad,
       true,
       false},
  };
  Session s;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    if (step.assembly) build(s, *step.assembly);
    s.typeRequirements(step.specs);
    s.check();
    EXPECT_EQ(s.form4().ImprovementProposal, step.proposal);
    EXPECT_EQ(s.form4().quadRingPictureShown, step.quad);
    EXPECT_EQ(s.form4().lipSealPictureShown, step.lip);
  }
}

TEST(ResultDisplay, AdviceStaysAcrossChecksUntilTheWindowIsClosed) {
  Session s;
  buildAndCheck(s, {Image8, {P::ShaftGrooveInner}}, {.inside = "150", .rotation = "1000"});
  EXPECT_EQ(s.form4().ImprovementProposal, designed::kAdviceLip);
  EXPECT_TRUE(s.form4().lipSealPictureShown);
  EXPECT_EQ(s.shownMarks(), kOutward);

  // Below every limit no rule writes advice: the old one and its picture show again.
  s.typeRequirements({.inside = "0", .rotation = "0"});
  s.check();
  EXPECT_EQ(s.form4().ImprovementProposal, designed::kAdviceLip);
  EXPECT_TRUE(s.form4().lipSealPictureShown);
  EXPECT_EQ(s.shownMarks(), kOk);

  s.reset();
  EXPECT_EQ(s.form4().ImprovementProposal, designed::kAdviceLip);
  EXPECT_TRUE(s.form4().lipSealPictureShown);

  s.close(obt::Form::Form4);
  buildAndCheck(s, {Image2, {P::HousingFaceOuter}});
  EXPECT_EQ(s.form4().ImprovementProposal, designed::kNoProposal);
  EXPECT_FALSE(s.form4().lipSealPictureShown);
  EXPECT_TRUE(s.form4().shown);
}

// A text no rule writes, near an advice, shows no picture: the comparison is exact. On models built
// here.
TEST(ResultDisplay, AnAdviceWithABlankMoreShowsNoPicture) {
  BuiltModels m({Image2, Image25});
  m.form4.ImprovementProposal = "Utiliser plutôt un joint à lèvre. ";
  m.form4.lipSealPictureShown = true;
  m.check();
  EXPECT_FALSE(m.form4.lipSealPictureShown);
  EXPECT_FALSE(m.form4.quadRingPictureShown);
}
