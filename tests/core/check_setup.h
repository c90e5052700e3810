#pragma once
// Puts a drawing and the requirements on the main window, the way the placement and the fields
// would leave them, so that a test can run the check on it.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "app/program.h"
#include "recording_port.h"

struct Specs {
  const char* inside = "0";
  const char* outside = "0";
  const char* translation = "0";
  const char* rotation = "0";
  const char* diameter = "50";
};

struct Drawing {
  std::vector<obt::Ctl> shown;
  obt::FlatGasketSeat seat = obt::FlatGasketSeat::Unset;
};

inline void setUp(obt::Form1& f, const Drawing& d, const Specs& s = {}) {
  for (obt::Ctl c : d.shown) f.show(c);
  f.vars().flatGasketSeat = d.seat;
  f.setText(obt::TextField::Text1, s.inside);
  f.setText(obt::TextField::Text2, s.outside);
  f.setText(obt::TextField::Text3, s.translation);
  f.setText(obt::TextField::Text4, s.rotation);
  f.setText(obt::TextField::Text5, s.diameter);
}

// The result marks shown, in a fixed order.
inline std::vector<obt::Ctl> shownMarks(const obt::Form1& f) {
  using enum obt::Ctl;
  std::vector<obt::Ctl> marks;
  for (obt::Ctl c : {Line2, Line3, Line4, Line5, Line6, Label7, Label8, Label9})
    if (f.visible(c)) marks.push_back(c);
  return marks;
}

// One check on a drawing and what the resistance and improvement boxes end with.
struct VerdictCase {
  const char* name;
  Drawing drawing;
  Specs specs;
  std::string_view resistance, proposal;
};

// Runs each case on a fresh window; `earlierProposal`, when given, is what ImprovementProposal
// held before the check.
inline void runVerdictCases(std::initializer_list<VerdictCase> cases,
                            std::optional<std::string_view> earlierProposal = std::nullopt) {
  for (const VerdictCase& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingPort port;
    obt::Program fProgram(port);
    obt::Form1& f = fProgram.form1();
    setUp(f, c.drawing, c.specs);
    if (earlierProposal) fProgram.form4().ImprovementProposal = *earlierProposal;
    fProgram.test_Click();
    EXPECT_TRUE(port.boxes.empty());
    EXPECT_EQ(fProgram.form4().ResistanceVerdict, c.resistance);
    EXPECT_EQ(fProgram.form4().ImprovementProposal, c.proposal);
  }
}
