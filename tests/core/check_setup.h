#pragma once
// Assemblies for the check, built as the user builds them: the part and its variant, the seals
// installed one after the other, the requirements typed; and, for the few states no user reaches,
// the check's stages run on models built in the test.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "check/check.h"
#include "check/form4.h"
#include "designed_texts.h"
#include "main_window/form1.h"
#include "recording_port.h"
#include "session.h"

using test_support::Specs;

// A part drawing (Image1 for the bare housing) and the seals put on it, in this order. Every seal
// is installed, but the flat gasket of the plugs that nothing installs (Image2, Image3), which
// stays a preview: it comes last, or before seals of another kind.
struct Assembly {
  obt::Ctl part = obt::Ctl::Image1;
  std::vector<obt::SealPosition> seals;
};

inline void build(Session& s, const Assembly& a) {
  s.part(a.part);
  for (obt::SealPosition p : a.seals) s.install(p, a.part);
}

// The assembly built, the requirements typed, then "Vérifier le montage".
inline void buildAndCheck(Session& s, const Assembly& a, const Specs& specs = {}) {
  build(s, a);
  s.typeRequirements(specs);
  s.check();
}

// One check and what the resistance and improvement boxes end with; a box that no rule wrote
// keeps its design text.
struct VerdictCase {
  const char* name;
  Assembly assembly;
  Specs specs;
  std::string_view resistance, proposal;
};

inline void runVerdictCases(std::initializer_list<VerdictCase> cases) {
  for (const VerdictCase& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    buildAndCheck(s, c.assembly, c.specs);
    EXPECT_TRUE(s.boxes().empty());
    EXPECT_EQ(s.form4().ResistanceVerdict, c.resistance);
    EXPECT_EQ(s.form4().ImprovementProposal, c.proposal);
  }
}

// A state no sequence of user events reaches (two part drawings at once, a seal a drawing does not
// offer, a picture without its pair): the main window's model as the test builds it, and the
// check's stages run on it alone.
struct BuiltModels {
  obt::Form1 form1;
  obt::Form4 form4;
  RecordingPort port;

  BuiltModels(std::initializer_list<obt::Ctl> shown, const Specs& specs = {},
              obt::FlatGasketSeat seat = obt::FlatGasketSeat::Unset) {
    for (obt::Ctl c : shown) form1.show(c);
    form1.vars().flatGasketSeat = seat;
    const char* texts[] = {specs.inside, specs.outside, specs.translation, specs.rotation,
                           specs.diameter};
    for (int n = 0; n < 5; ++n)
      if (texts[n]) form1.setText(static_cast<obt::TextField>(n), texts[n]);
  }
  const obt::Form4& check() {
    obt::runCheck(form1, form4, port);
    return form4;
  }
};
