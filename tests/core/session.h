#pragma once
// A program driven the way its user drives it: every act a user event through Program::handle, its
// message boxes recorded. Tests read the models as the views do, and never change them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "recording_port.h"
#include "support/model_snapshot.h"
#include "support/placement_support.h"
#include "support/user_acts.h"

class Session : public test_support::UserActs {
 public:
  Session() : UserActs([this](const obt::UserEvent& e) { program_.handle(e); }) {}
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  const obt::Program& program() const { return program_; }
  const obt::Form1& form1() const { return program_.form1(); }
  // The analysis window; a test that reads it fails when there is none.
  const obt::Form4& form4() const {
    const obt::Form4* f4 = program_.form4IfExists();
    if (!f4) {
      ADD_FAILURE() << "no analysis window";
      return kNone;
    }
    return *f4;
  }
  const obt::Chooser* chooser(obt::ChooserKind kind) const {
    return program_.chooserIfExists(kind);
  }
  bool visible(obt::Ctl c) const { return form1().visible(c); }
  const std::vector<RecordedBox>& boxes() const { return port.boxes; }
  test_support::ModelSnapshot snapshot() const {
    return test_support::snapshotOf(program_, port.boxes);
  }

  // Types the requirements given, each into a field the user can type in.
  void typeRequirements(const test_support::Specs& s) {
    const char* texts[] = {s.inside, s.outside, s.translation, s.rotation, s.diameter};
    for (int n = 0; n < 5; ++n) {
      if (!texts[n]) continue;
      const auto field = static_cast<obt::TextField>(n);
      EXPECT_TRUE(form1().field(field).enabled) << obt::name(field) << " is disabled";
      type(field, texts[n]);
    }
  }

  // The result marks shown, in a fixed order.
  std::vector<obt::Ctl> shownMarks() const {
    using enum obt::Ctl;
    std::vector<obt::Ctl> marks;
    for (obt::Ctl c : {Line2, Line3, Line4, Line5, Line6, Label7, Label8, Label9})
      if (visible(c)) marks.push_back(c);
    return marks;
  }

  RecordingPort port;

 private:
  static inline const obt::Form4 kNone{};
  obt::Program program_{port};
};
