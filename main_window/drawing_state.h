#pragma once
// The variables of Form1 that hold the state of the drawing, in their order of declaration. An
// unset variable behaves as 0 in every test of the program, so they simply start at 0.
#include <cstdint>

namespace obt {

// Where the flat gasket was last shown.
enum class FlatGasketSeat : std::int16_t { Unset = 0, InnerFace = 1, OuterFace = 2, OnShaft = 3 };

struct DrawingState {
  std::int16_t placingORing = 0;
  std::int16_t placingFlatGasket = 0;
  FlatGasketSeat flatGasketSeat = FlatGasketSeat::Unset;
  std::int16_t placingLipSeal = 0;
  std::int16_t lipSealInnerEndInstalled = 0;
  std::int16_t lipSealOuterEndInstalled = 0;
  std::int16_t shaftGrooveOuterInstalled = 0;
  std::int16_t shaftGrooveInnerInstalled = 0;
  std::int16_t spigotGrooveInnerInstalled = 0;
  std::int16_t boreGrooveInnerInstalled = 0;
  std::int16_t boreGrooveOuterInstalled = 0;
  std::int16_t cornerOuterInstalled = 0;
  std::int16_t cornerInnerInstalled = 0;
  std::int16_t spigotGrooveOuterInstalled = 0;
  std::int16_t boreCirclePairInnerInstalled = 0;
  std::int16_t boreCirclePairOuterInstalled = 0;
  std::int16_t faceGasketInstalled = 0;
  std::int16_t collarFaceOutsideInstalled = 0;
  std::int16_t housingFaceOuterInstalled = 0;
  std::int16_t housingFaceInnerInstalled = 0;
  float collarFaceInsideInstalled = 0.0f;
  bool operator==(const DrawingState&) const = default;
};

}  // namespace obt
