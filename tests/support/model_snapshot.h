/*
 * snapshotOf reads the program's main window control by control and field by field, copies the
 * analysis window whole when it exists, and asks for each chooser by kind; the message boxes come
 * from the caller instead. The defaulted equality says whether two snapshots agree. differences
 * then walks the same members in a fixed order and writes one line for each value that disagrees,
 * naming controls from their design entries and Form4's values by the labels that show them.
 * EXPECT_SNAPSHOT passes only when that text is empty, and prints it otherwise.
 */
#pragma once
// Everything the program's models hold, taken at one moment: every control of the main window's
// drawing, its fields, hint line and drawing variables, whether it ended; the analysis window, if
// it exists, with all it shows; whether each chooser exists and is shown; the message boxes shown
// so far. Two snapshots compare whole, and their differences read by the design's names, so that a
// test checks the whole outcome of a user's act, not a chosen fact of it.
#include <array>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/program.h"
#include "core/recording_port.h"

namespace test_support {

struct ModelSnapshot {
  // Empty in a default-built snapshot; snapshotOf fills it with one entry per control, so
  // operator[] needs a snapshot that came from there.
  std::vector<obt::ControlState> controls;  // indexed by obt::Ctl
  // Indexed by obt::TextField; snapshotOf fills every slot by casting 0 to 4 to that enum.
  std::array<obt::Field, 5> fields;
  std::string hint;
  obt::DrawingState vars;
  bool ended = false;
  std::optional<obt::Form4> form4;
  // form2Shown follows the plug chooser and form3Shown the shaft chooser.
  std::optional<bool> form2Shown, form3Shown;  // none while the chooser does not exist
  std::vector<RecordedBox> boxes;
  // Compares every member, including the boxes in their order, so any change anywhere makes two
  // snapshots unequal.
  bool operator==(const ModelSnapshot&) const = default;

  obt::ControlState& operator[](obt::Ctl c) { return controls[static_cast<std::size_t>(c)]; }
  const obt::ControlState& operator[](obt::Ctl c) const {
    return controls[static_cast<std::size_t>(c)];
  }
  obt::Field& field(obt::TextField t) { return fields[static_cast<std::size_t>(t)]; }
  const obt::Field& field(obt::TextField t) const { return fields[static_cast<std::size_t>(t)]; }
};

inline ModelSnapshot snapshotOf(const obt::Program& program,
                                const std::vector<RecordedBox>& boxes) {
  ModelSnapshot s;
  const obt::Form1& f = program.form1();
  for (int i = 0; i < obt::kControlCount; ++i)
    s.controls.push_back(f.ctl(static_cast<obt::Ctl>(i)));
  for (std::size_t i = 0; i < s.fields.size(); ++i)
    s.fields[i] = f.field(static_cast<obt::TextField>(i));
  s.hint = f.hint();
  s.vars = f.vars();
  s.ended = program.ended();
  // Assigned by value into the optional, so later acts on the program leave the snapshot as it was
  // taken.
  if (const obt::Form4* f4 = program.form4IfExists()) s.form4 = *f4;
  if (const obt::Chooser* c = program.chooserIfExists(obt::ChooserKind::Plug))
    s.form2Shown = c->shown;
  if (const obt::Chooser* c = program.chooserIfExists(obt::ChooserKind::Shaft))
    s.form3Shown = c->shown;
  // The boxes are not read from the program: the caller passes in what it recorded.
  s.boxes = boxes;
  return s;
}

namespace snapshot_detail {

// Writes a line only on disagreement, expected value first, so T needs both == and <<; a hint "a"
// against "b" gives "  hint: expected a, is b".
template <class T>
void compare(std::ostringstream& out, const std::string& what, const T& expected, const T& actual) {
  if (!(expected == actual))
    out << "  " << what << ": expected " << expected << ", is " << actual << "\n";
}

inline std::string text(const std::optional<bool>& shown) {
  // One word for each of the three cases: no chooser, a hidden one, a shown one.
  return shown ? (*shown ? "shown" : "hidden") : "none";
}

inline std::string text(const RecordedBox& b) {
  // The icon is printed as its integer value.
  return "\"" + b.text + "\" \"" + b.title + "\" icon " + std::to_string(static_cast<int>(b.icon));
}

}  // namespace snapshot_detail

// What differs, one line a fact, by the design's names; empty when nothing does.
inline std::string differences(const ModelSnapshot& expected, const ModelSnapshot& actual) {
  using snapshot_detail::compare;
  std::ostringstream out;
  // Only the controls that both snapshots hold are walked, and each is named by its design entry;
  // bools print as 1 or 0.
  for (std::size_t i = 0; i < expected.controls.size() && i < actual.controls.size(); ++i) {
    const std::string n(obt::design(static_cast<obt::Ctl>(i)).name);
    const obt::ControlState &e = expected.controls[i], &a = actual.controls[i];
    compare(out, n + " visible", e.visible, a.visible);
    compare(out, n + " left", e.left, a.left);
    compare(out, n + " top", e.top, a.top);
    compare(out, n + " width", e.width, a.width);
    compare(out, n + " height", e.height, a.height);
    compare(out, n + " colour", e.backColour, a.backColour);
  }
  for (std::size_t i = 0; i < expected.fields.size(); ++i) {
    // Fields are named Text1 to Text5, so index 0 is Text1; texts are quoted so that an empty text
    // shows as "" rather than as nothing.
    const std::string n = "Text" + std::to_string(i + 1);
    compare(out, n, "\"" + expected.fields[i].text + "\"", "\"" + actual.fields[i].text + "\"");
    compare(out, n + " enabled", expected.fields[i].enabled, actual.fields[i].enabled);
  }
  compare(out, "hint", expected.hint, actual.hint);
  const obt::DrawingState &ev = expected.vars, &av = actual.vars;
// Each variable is named by its own spelling and cast to float, so the int16 flags and the float
// one go through a single compare<float>; a flag that went from 1 to 0 reads "faceGasketInstalled:
// expected 1, is 0".
#define OBT_SNAPSHOT_VAR(v) compare(out, #v, static_cast<float>(ev.v), static_cast<float>(av.v))
  OBT_SNAPSHOT_VAR(placingORing);
  OBT_SNAPSHOT_VAR(placingFlatGasket);
  OBT_SNAPSHOT_VAR(flatGasketSeat);
  OBT_SNAPSHOT_VAR(placingLipSeal);
  OBT_SNAPSHOT_VAR(lipSealInnerEndInstalled);
  OBT_SNAPSHOT_VAR(lipSealOuterEndInstalled);
  OBT_SNAPSHOT_VAR(shaftGrooveOuterInstalled);
  OBT_SNAPSHOT_VAR(shaftGrooveInnerInstalled);
  OBT_SNAPSHOT_VAR(spigotGrooveInnerInstalled);
  OBT_SNAPSHOT_VAR(boreGrooveInnerInstalled);
  OBT_SNAPSHOT_VAR(boreGrooveOuterInstalled);
  OBT_SNAPSHOT_VAR(cornerOuterInstalled);
  OBT_SNAPSHOT_VAR(cornerInnerInstalled);
  OBT_SNAPSHOT_VAR(spigotGrooveOuterInstalled);
  OBT_SNAPSHOT_VAR(boreCirclePairInnerInstalled);
  OBT_SNAPSHOT_VAR(boreCirclePairOuterInstalled);
  OBT_SNAPSHOT_VAR(faceGasketInstalled);
  OBT_SNAPSHOT_VAR(collarFaceOutsideInstalled);
  OBT_SNAPSHOT_VAR(housingFaceOuterInstalled);
  OBT_SNAPSHOT_VAR(housingFaceInnerInstalled);
  OBT_SNAPSHOT_VAR(collarFaceInsideInstalled);
#undef OBT_SNAPSHOT_VAR
  compare(out, "ended", expected.ended, actual.ended);
  // Existence is compared as text, so a missing analysis window reads "exists" against "none"; its
  // contents are compared only when both snapshots have one.
  compare(out, "Form4", std::string(expected.form4 ? "exists" : "none"),
          std::string(actual.form4 ? "exists" : "none"));
  if (expected.form4 && actual.form4) {
    const obt::Form4 &e = *expected.form4, &a = *actual.form4;
    compare(out, "Form4.Label2", e.slidingSpeed, a.slidingSpeed);
    compare(out, "Form4.Label4", e.pressureDifference, a.pressureDifference);
    compare(out, "RulesVerdict", e.RulesVerdict, a.RulesVerdict);
    compare(out, "ResistanceVerdict", e.ResistanceVerdict, a.ResistanceVerdict);
    compare(out, "ImprovementProposal", e.ImprovementProposal, a.ImprovementProposal);
    compare(out, "Form4.Image1 visible", e.quadRingPictureShown, a.quadRingPictureShown);
    compare(out, "Form4.Image2 visible", e.lipSealPictureShown, a.lipSealPictureShown);
    compare(out, "Form4 shown", e.shown, a.shown);
    compare(out, "Form4 times shown", e.timesShown, a.timesShown);
  }
  compare(out, "Form2", snapshot_detail::text(expected.form2Shown),
          snapshot_detail::text(actual.form2Shown));
  compare(out, "Form3", snapshot_detail::text(expected.form3Shown),
          snapshot_detail::text(actual.form3Shown));
  // The boxes are not matched one by one: on any difference, both whole lists are printed along
  // with their counts.
  if (expected.boxes != actual.boxes) {
    out << "  message boxes: expected " << expected.boxes.size() << ", shown "
        << actual.boxes.size() << "\n";
    for (const RecordedBox& b : expected.boxes)
      out << "    expected " << snapshot_detail::text(b) << "\n";
    for (const RecordedBox& b : actual.boxes)
      out << "    shown " << snapshot_detail::text(b) << "\n";
  }
  // Empty when nothing compared above differed.
  return out.str();
}

}  // namespace test_support

// A whole outcome: the snapshot expected, and the one the program holds.
#define EXPECT_SNAPSHOT(expected, actual)                                                    \
  do {                                                                                       \
    const std::string snapshotDifferences = test_support::differences((expected), (actual)); \
    EXPECT_TRUE(snapshotDifferences.empty()) << "differences:\n" << snapshotDifferences;     \
  } while (false)
