/*
 * Gives tests a table of the design to check the main window against, built from switches over
 * obt::SealPosition and the drawing controls. offeredOn names the positions a drawing has,
 * overlaysOf names the controls that show each one, kindOf gives the seal that goes there, and
 * pressWrites gives the value a press leaves in the position's flag. installedFlag, installed and
 * setInstalled read and write those flags in obt::DrawingState by position. variablesOf and
 * controlsOf flatten the whole drawing state and every control into vectors that compare in one
 * go.
 */
#pragma once
// The seal positions as the design draws them: the kind of each, the pictures and shapes that draw
// it on each drawing, its installed flag, and what a press in its zone writes into that flag.
#include <cstdint>
#include <string>
#include <vector>

#include "main_window/form1.h"
#include "placement/catalogue.h"

namespace placement_test {

using obt::Ctl;
using obt::SealKind;
using obt::SealPosition;

// Only the two lip-seal ends and the face gasket take something other than an O-ring; every other
// position falls to the default, so CornerOuter gives SealKind::ORing.
inline SealKind kindOf(SealPosition p) {
  switch (p) {
    case SealPosition::LipSealInnerEnd:
    case SealPosition::LipSealOuterEnd:
      return SealKind::LipSeal;
    case SealPosition::FaceGasket:
      return SealKind::FlatGasket;
    default:
      return SealKind::ORing;
  }
}

// Everything that draws a position on a drawing.
inline std::vector<Ctl> overlaysOf(SealPosition p, Ctl drawing) {
  // The drawing matters only for the face gasket; every other position is drawn by the same
  // controls wherever it is offered.
  switch (p) {
    case SealPosition::LipSealInnerEnd:
      // Each lip-seal end is drawn by two pictures, and the two ends share none.
      return {Ctl::Image36, Ctl::Image37};
    case SealPosition::LipSealOuterEnd:
      return {Ctl::Image38, Ctl::Image39};
    case SealPosition::ShaftGrooveInner:
      return {Ctl::Image10};
    case SealPosition::ShaftGrooveOuter:
      return {Ctl::Image9};
    case SealPosition::SpigotGrooveInner:
      return {Ctl::Image11};
    case SealPosition::SpigotGrooveOuter:
      return {Ctl::Image18};
    case SealPosition::BoreGrooveInner:
      return {Ctl::Image13};
    case SealPosition::BoreGrooveOuter:
      return {Ctl::Image12};
    case SealPosition::BoreCirclePairInner:
      return {Ctl::Image20, Ctl::Image19};
    case SealPosition::BoreCirclePairOuter:
      return {Ctl::Image22, Ctl::Image21};
    case SealPosition::CornerInner:
      return {Ctl::Image17, Ctl::Image16};
    case SealPosition::CornerOuter:
      return {Ctl::Image15, Ctl::Image14};
    case SealPosition::HousingFaceInner:
      return {Ctl::Image23, Ctl::Image24};
    case SealPosition::HousingFaceOuter:
      return {Ctl::Image25, Ctl::Image26};
    case SealPosition::CollarFaceInside:
      // Shape2 and Shape3 belong to both collar-face positions, so either one may show them.
      return {Ctl::Image27, Ctl::Image28, Ctl::Shape2, Ctl::Shape3};
    case SealPosition::CollarFaceOutside:
      return {Ctl::Image29, Ctl::Image30, Ctl::Shape2, Ctl::Shape3};
    case SealPosition::FaceGasket:
      // Shape4 and Shape5 draw the gasket on every drawing that offers it, plus one or two
      // controls of that drawing's own; Image34 serves both Image7 and Image8.
      switch (drawing) {
        case Ctl::Image2:
          return {Ctl::Shape4, Ctl::Shape5, Ctl::Shape6};
        case Ctl::Image3:
          return {Ctl::Shape4, Ctl::Shape5, Ctl::Shape7};
        case Ctl::Image4:
          return {Ctl::Shape4, Ctl::Shape5, Ctl::Image31};
        case Ctl::Image5:
          return {Ctl::Shape4, Ctl::Shape5, Ctl::Image32};
        case Ctl::Image7:
          return {Ctl::Shape4, Ctl::Shape5, Ctl::Image33, Ctl::Image34};
        case Ctl::Image8:
          return {Ctl::Shape4, Ctl::Shape5, Ctl::Image35, Ctl::Image34};
        // Image1 and Image6 do not offer the face gasket in offeredOn, so they land here with no
        // controls, as does any control that is not a drawing.
        default:
          return {};
      }
  }
  // Reached only for a value outside the named positions, since the switch has no default.
  return {};
}

// The positions a drawing offers, in the order its handlers treat them.
inline std::vector<SealPosition> offeredOn(Ctl drawing) {
  using P = SealPosition;
  // Counts run from two positions on Image6 to nine on each of Image7 and Image8. Those two share
  // the lip-seal ends, bore circle pairs, shaft grooves and face gasket, and differ only in which
  // housing and collar faces they have.
  switch (drawing) {
    case Ctl::Image1:
      return {P::LipSealInnerEnd, P::LipSealOuterEnd, P::BoreGrooveInner, P::BoreGrooveOuter};
    case Ctl::Image2:
      return {P::FaceGasket, P::BoreGrooveInner, P::BoreGrooveOuter, P::CollarFaceOutside,
              P::HousingFaceOuter};
    case Ctl::Image3:
      return {P::FaceGasket, P::BoreGrooveInner, P::BoreGrooveOuter, P::HousingFaceInner,
              P::CollarFaceInside};
    case Ctl::Image4:
      // Holds every position that the plug busy state installs on this drawing.
      return {P::FaceGasket,      P::CollarFaceOutside, P::HousingFaceOuter,
              P::BoreGrooveInner, P::CornerOuter,       P::SpigotGrooveOuter};
    case Ctl::Image5:
      return {P::FaceGasket,       P::CornerInner,      P::BoreGrooveOuter,
              P::HousingFaceInner, P::CollarFaceInside, P::SpigotGrooveInner};
    case Ctl::Image6:
      return {P::ShaftGrooveInner, P::ShaftGrooveOuter};
    case Ctl::Image7:
      // Holds every position that the shaft busy state installs or previews on this drawing.
      return {P::LipSealInnerEnd,     P::LipSealOuterEnd,     P::FaceGasket,
              P::BoreCirclePairInner, P::BoreCirclePairOuter, P::ShaftGrooveInner,
              P::ShaftGrooveOuter,    P::CollarFaceOutside,   P::HousingFaceOuter};
    case Ctl::Image8:
      return {P::LipSealInnerEnd,     P::LipSealOuterEnd,  P::FaceGasket,
              P::HousingFaceInner,    P::CollarFaceInside, P::BoreCirclePairInner,
              P::BoreCirclePairOuter, P::ShaftGrooveInner, P::ShaftGrooveOuter};
    // Any control that is not one of the eight drawings offers nothing.
    default:
      return {};
  }
}

// The installed flag of each position, by the variable the design gives it.
inline float installedFlag(const obt::DrawingState& v, SealPosition p) {
  // Returned as float because collarFaceInsideInstalled is a float while the other flags are
  // int16, as setInstalled's casts show.
  switch (p) {
    case SealPosition::LipSealInnerEnd:
      return v.lipSealInnerEndInstalled;
    case SealPosition::LipSealOuterEnd:
      return v.lipSealOuterEndInstalled;
    case SealPosition::ShaftGrooveInner:
      return v.shaftGrooveInnerInstalled;
    case SealPosition::ShaftGrooveOuter:
      return v.shaftGrooveOuterInstalled;
    case SealPosition::SpigotGrooveInner:
      return v.spigotGrooveInnerInstalled;
    case SealPosition::SpigotGrooveOuter:
      return v.spigotGrooveOuterInstalled;
    case SealPosition::BoreGrooveInner:
      return v.boreGrooveInnerInstalled;
    case SealPosition::BoreGrooveOuter:
      return v.boreGrooveOuterInstalled;
    case SealPosition::BoreCirclePairInner:
      return v.boreCirclePairInnerInstalled;
    case SealPosition::BoreCirclePairOuter:
      return v.boreCirclePairOuterInstalled;
    case SealPosition::CornerInner:
      return v.cornerInnerInstalled;
    case SealPosition::CornerOuter:
      return v.cornerOuterInstalled;
    case SealPosition::HousingFaceInner:
      return v.housingFaceInnerInstalled;
    case SealPosition::HousingFaceOuter:
      return v.housingFaceOuterInstalled;
    case SealPosition::CollarFaceInside:
      return v.collarFaceInsideInstalled;
    case SealPosition::CollarFaceOutside:
      return v.collarFaceOutsideInstalled;
    case SealPosition::FaceGasket:
      return v.faceGasketInstalled;
  }
  // -1 sets a value outside the named positions apart from both 0 and 1.
  return -1;
}
// Only a flag of exactly 1 counts, so -1 or any other value reads as not installed.
inline bool installed(const obt::DrawingState& v, SealPosition p) {
  return installedFlag(v, p) == 1.0f;
}
// Every flag but collarFaceInsideInstalled takes value narrowed to int16; that one is stored as a
// float, so setInstalled(v, CollarFaceInside, 1) makes it 1.0f. A value outside the named
// positions writes nothing.
inline void setInstalled(obt::DrawingState& v, SealPosition p, int value) {
  switch (p) {
    case SealPosition::LipSealInnerEnd:
      v.lipSealInnerEndInstalled = static_cast<std::int16_t>(value);
      return;
    case SealPosition::LipSealOuterEnd:
      v.lipSealOuterEndInstalled = static_cast<std::int16_t>(value);
      return;
    case SealPosition::ShaftGrooveInner:
      v.shaftGrooveInnerInstalled = static_cast<std::int16_t>(value);
      return;
    case SealPosition::ShaftGrooveOuter:
      v.shaftGrooveOuterInstalled = static_cast<std::int16_t>(value);
      return;
    case SealPosition::SpigotGrooveInner:
      v.spigotGrooveInnerInstalled = static_cast<std::int16_t>(value);
      return;
    case SealPosition::SpigotGrooveOuter:
      v.spigotGrooveOuterInstalled = static_cast<std::int16_t>(value);
      return;
    case SealPosition::BoreGrooveInner:
      v.boreGrooveInnerInstalled = static_cast<std::int16_t>(value);
      return;
    case SealPosition::BoreGrooveOuter:
      v.boreGrooveOuterInstalled = static_cast<std::int16_t>(value);
      return;
    case SealPosition::BoreCirclePairInner:
      v.boreCirclePairInnerInstalled = static_cast<std::int16_t>(value);
      return;
    case SealPosition::BoreCirclePairOuter:
      v.boreCirclePairOuterInstalled = static_cast<std::int16_t>(value);
      return;
    case SealPosition::CornerInner:
      v.cornerInnerInstalled = static_cast<std::int16_t>(value);
      return;
    case SealPosition::CornerOuter:
      v.cornerOuterInstalled = static_cast<std::int16_t>(value);
      return;
    case SealPosition::HousingFaceInner:
      v.housingFaceInnerInstalled = static_cast<std::int16_t>(value);
      return;
    case SealPosition::HousingFaceOuter:
      v.housingFaceOuterInstalled = static_cast<std::int16_t>(value);
      return;
    case SealPosition::CollarFaceInside:
      v.collarFaceInsideInstalled = static_cast<float>(value);
      return;
    case SealPosition::CollarFaceOutside:
      v.collarFaceOutsideInstalled = static_cast<std::int16_t>(value);
      return;
    case SealPosition::FaceGasket:
      v.faceGasketInstalled = static_cast<std::int16_t>(value);
      return;
  }
}

// What a press in a position's zone writes into its flag: the bare housing installs at once, and
// so does the shouldered plug outside for the flat gasket; every other press leaves it to a click.
inline int pressWrites(Ctl drawing, SealPosition p) {
  // || binds before ?:, so the whole condition picks 1 or 0: Image1 with any position gives 1,
  // Image4 with FaceGasket gives 1, and Image4 with CornerOuter gives 0.
  return drawing == Ctl::Image1 || (drawing == Ctl::Image4 && p == SealPosition::FaceGasket) ? 1
                                                                                             : 0;
}

// Both overloads copy a design name into a std::string, one for a control and one for a seal
// position.
inline std::string nameOf(Ctl c) {
  return std::string(obt::design(c).name);
}
inline std::string nameOf(SealPosition p) {
  return std::string(obt::info(p).name);
}

// The twenty-one variables of the drawing state, in declaration order.
inline std::vector<float> variablesOf(const obt::Form1& f) {
  // The order matches the variable list in differences, so index 17 is collarFaceOutsideInstalled
  // and index 20 is the float collarFaceInsideInstalled, which needs no cast; flatGasketSeat
  // passes through int before float.
  const obt::DrawingState& v = f.vars();
  return {float(v.placingORing),
          float(v.placingFlatGasket),
          float(static_cast<int>(v.flatGasketSeat)),
          float(v.placingLipSeal),
          float(v.lipSealInnerEndInstalled),
          float(v.lipSealOuterEndInstalled),
          float(v.shaftGrooveOuterInstalled),
          float(v.shaftGrooveInnerInstalled),
          float(v.spigotGrooveInnerInstalled),
          float(v.boreGrooveInnerInstalled),
          float(v.boreGrooveOuterInstalled),
          float(v.cornerOuterInstalled),
          float(v.cornerInnerInstalled),
          float(v.spigotGrooveOuterInstalled),
          float(v.boreCirclePairInnerInstalled),
          float(v.boreCirclePairOuterInstalled),
          float(v.faceGasketInstalled),
          float(v.collarFaceOutsideInstalled),
          float(v.housingFaceOuterInstalled),
          float(v.housingFaceInnerInstalled),
          v.collarFaceInsideInstalled};
}

// Visibility, place, size and colour of every drawing control.
inline std::vector<int> controlsOf(const obt::Form1& f) {
  // Six values per control, so control i sits at indices 6i to 6i+5; for control 2, the width is
  // at 2*6+3 = 15.
  std::vector<int> out;
  for (int i = 0; i < obt::kControlCount; ++i) {
    const obt::ControlState& s = f.ctl(static_cast<Ctl>(i));
    // visible and the colour become ints so that all six share one vector; comparing two such
    // vectors catches a change in any control.
    out.insert(out.end(),
               {s.visible, s.left, s.top, s.width, s.height, static_cast<int>(s.backColour)});
  }
  return out;
}

}  // namespace placement_test
