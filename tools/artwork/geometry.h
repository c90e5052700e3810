#pragma once
// The one geometry every picture is drawn from. Positions are window pixels of Form1's client
// area (design twips / 15), so a drawing and the overlays that lie on it share their numbers:
// an overlay is the same scene as its drawing, with the seal added, cut to the overlay's place
// (design.h, from the program's design table). The artwork tests check that every overlay, at
// its place in that table, lies on this geometry.
#include <array>
#include <span>
#include <string_view>

#include "tools/artwork/design.h"

namespace obt::artwork {

struct Rgb {
  int r;
  int g;
  int b;
  friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// ---------------------------------------------------------------------------------------------
// Colours.
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWallLavender{191, 190, 255};
inline constexpr Rgb kBoreUnderTop{84, 78, 178};
inline constexpr Rgb kBoreLight{193, 192, 255};
inline constexpr Rgb kBoreAboveBottom{104, 96, 218};
inline constexpr Rgb kPlugNearTop{110, 109, 115};
inline constexpr Rgb kPlugLight{228, 227, 233};
inline constexpr Rgb kPlugBottom{78, 77, 83};
inline constexpr Rgb kShaftTopRim{188, 86, 195};
inline constexpr Rgb kShaftNearTop{226, 110, 235};
inline constexpr Rgb kShaftLight{255, 201, 255};
inline constexpr Rgb kShaftHighlight{255, 220, 255};
inline constexpr Rgb kShaftNearBottom{174, 87, 192};
inline constexpr Rgb kShaftBottomRim{153, 78, 173};
inline constexpr Rgb kORingGrey{168, 168, 168};
inline constexpr Rgb kGrooveDark{28, 28, 34};
inline constexpr Rgb kSealOrange{248, 151, 70};
inline constexpr Rgb kSealBrown{125, 60, 5};
inline constexpr Rgb kInsertGrey{208, 208, 212};
inline constexpr Rgb kButtonFace{240, 240, 240};
inline constexpr Rgb kORingPictureGround{166, 166, 166};
inline constexpr Rgb kLipSealPictureGround{174, 170, 171};
inline constexpr Rgb kQuadRingGround{180, 180, 180};

// Cylinder shadings: colour against the position across the cylinder, 0 just inside its upper
// outline, 1 just inside its lower one.
struct ShadeStop {
  double at;
  Rgb colour;
};
inline constexpr std::array kBoreShading{
    ShadeStop{0.00, kBoreUnderTop},    ShadeStop{0.22, {138, 133, 226}},
    ShadeStop{0.55, kBoreLight},       ShadeStop{0.80, {150, 145, 242}},
    ShadeStop{1.00, kBoreAboveBottom},
};
inline constexpr std::array kPlugShading{
    ShadeStop{0.00, {92, 91, 97}},    ShadeStop{0.06, kPlugNearTop},
    ShadeStop{0.22, {176, 175, 181}}, ShadeStop{0.40, kPlugLight},
    ShadeStop{0.62, {176, 175, 181}}, ShadeStop{0.90, {104, 103, 109}},
    ShadeStop{1.00, kPlugBottom},
};
inline constexpr std::array kShaftShading{
    ShadeStop{0.00, kShaftTopRim},     ShadeStop{0.05, kShaftNearTop},
    ShadeStop{0.32, kShaftLight},      ShadeStop{0.40, kShaftHighlight},
    ShadeStop{0.455, kShaftHighlight}, ShadeStop{0.52, kShaftLight},
    ShadeStop{0.93, kShaftNearBottom}, ShadeStop{1.00, kShaftBottomRim},
};
// The shaft's light band: where the shading is at least kShaftLight.
inline constexpr double kShaftLightBandFrom = 0.32;
inline constexpr double kShaftLightBandTo = 0.52;

constexpr Rgb mix(Rgb a, Rgb b, double f) {
  auto lerp = [f](int x, int y) { return static_cast<int>(x + (y - x) * f + 0.5); };
  return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b)};
}

constexpr Rgb shade(std::span<const ShadeStop> stops, double t) {
  if (t <= stops.front().at) return stops.front().colour;
  for (std::size_t i = 1; i < stops.size(); ++i)
    if (t <= stops[i].at)
      return mix(stops[i - 1].colour, stops[i].colour,
                 (t - stops[i - 1].at) / (stops[i].at - stops[i - 1].at));
  return stops.back().colour;
}

// The colour of row y of a cylinder whose outlines are rows top and bottom.
constexpr Rgb shadeRow(std::span<const ShadeStop> stops, int y, int top, int bottom) {
  return shade(stops, static_cast<double>(y - top - 1) / (bottom - top - 2));
}

// ---------------------------------------------------------------------------------------------
// The housing in section (window pixels; every number is an outline's row or column). Where the
// design lays a picture on an outline, the outline is where that picture lies.
namespace housing {
// The lip seals' pictures span their recesses from the face to the back wall: the inner end's
// from the inner face, the outer end's to the outer face.
inline constexpr int kInnerFaceX = placed::left(Ctl::Image36);   // 469
inline constexpr int kOuterFaceX = placed::right(Ctl::Image38);  // 560
inline constexpr int kBoreTopY = 337;
inline constexpr int kBoreBottomY = 518;
inline constexpr int kWallThickness = 57;
inline constexpr int kTopWallOuterY = 185;
inline constexpr int kTopWallInnerY = kTopWallOuterY + kWallThickness - 1;           // 241
inline constexpr int kBottomWallOuterY = kBoreTopY + kBoreBottomY - kTopWallOuterY;  // 670
inline constexpr int kBottomWallInnerY = kBottomWallOuterY - kWallThickness + 1;     // 614
inline constexpr int kOuterCornerRadius = 48;
inline constexpr int kInnerCornerRadius = 10;
// The three plug drawings Image3, Image4 and Image5 have their housing one pixel higher.
inline constexpr int kRaised = -1;
// The drawing is symmetric about the bore's axis: row y mirrors to kMirrorSum - y.
inline constexpr int kMirrorSum = kBoreTopY + kBoreBottomY;  // 855
// The O-rings pressed into the corners of the faces and the bore lie against the faces.
static_assert(placed::left(Ctl::Image16) == kInnerFaceX &&
              placed::left(Ctl::Image17) == kInnerFaceX);
static_assert(placed::right(Ctl::Image14) == kOuterFaceX &&
              placed::right(Ctl::Image15) == kOuterFaceX);
}  // namespace housing

// The parts in the bore (window pixels, outline to outline).
namespace parts {
// Plain disc plugs (Image2 on the outer face, Image3 on the inner face).
inline constexpr int kDiscWidth = 31;
inline constexpr int kDiscOutsideTop = 276, kDiscOutsideBottom = 579;  // Image2
inline constexpr int kDiscInsideTop = 276, kDiscInsideBottom = 578;    // Image3
// Shouldered plugs: collar and spigot.
inline constexpr int kCollarWidth = 31;
inline constexpr int kCollarOutsideTop = 276, kCollarOutsideBottom = 577;  // Image4
inline constexpr int kCollarInsideTop = 275, kCollarInsideBottom = 578;    // Image5
inline constexpr int kSpigotInnerEndX = 524;                               // Image4
inline constexpr int kSpigotOuterEndX = 506;                               // Image5
// The flat gasket, as thick as its strips are wide, outline to outline, pushes the plug's collar
// from the face onto its far outline; the gasket's patches end on the collar's face.
inline constexpr int kGasketShift = placed::width(Ctl::Shape4) - 1;  // 8
static_assert(placed::right(Ctl::Image31) == housing::kOuterFaceX + kGasketShift);
static_assert(placed::left(Ctl::Image32) == housing::kInnerFaceX - kGasketShift);
// Shafts: the small diameter lies one pixel inside the bore's outlines.
inline constexpr int kShaftTopY = housing::kBoreTopY + 1;        // 338
inline constexpr int kShaftBottomY = housing::kBoreBottomY - 1;  // 517
inline constexpr int kShoulderTopY = 291, kShoulderBottomY = 564;
inline constexpr int kShoulderOutsideWidth = 92;   // Image7, outline to outline
inline constexpr int kShoulderInsideWidth = 93;    // Image8, its face on the housing's face
inline constexpr int kShoulderOutsideFaceX = 562;  // Image7
inline constexpr int kShaftOutsideLeftEndX = 380;  // Image7
inline constexpr int kShoulderInsideFaceX = housing::kInnerFaceX;  // Image8
inline constexpr int kShaftInsideRightEndX = 649;                  // Image8
// Where the gasket pushes the shoulders: their patches, Image33 and Image35, start and end on the
// shoulder's face.
inline constexpr int kShoulderOutsideGasketFaceX = placed::left(Ctl::Image33);  // 568
inline constexpr int kShoulderInsideGasketFaceX = placed::right(Ctl::Image35);  // 459
}  // namespace parts

// Seals (window pixels).
namespace seals {
// An O-ring section is a round dot as wide as a shaft groove's picture; the groove is as wide as
// the O-ring, and the bore-groove picture has the bore each side of it.
inline constexpr int kORingSize = placed::width(Ctl::Image9);                             // 12
inline constexpr int kBoreGrooveMargin = (placed::width(Ctl::Image12) - kORingSize) / 2;  // 3
// Lip seals sit in a recess cut into the end of the bore, from the face to its back wall: their
// pictures span it, from its top.
inline constexpr int kLipRecessTopY = placed::top(Ctl::Image36);          // 291
inline constexpr int kLipRecessInnerBackX = placed::right(Ctl::Image36);  // 524
inline constexpr int kLipRecessOuterBackX = placed::left(Ctl::Image38);   // 506
inline constexpr int kLipSealWidth = 44;  // from the recess's back wall towards the face
// The O-ring pictures of the grooves of a shaft or spigot are this long.
inline constexpr int kPartGrooveLength = placed::height(Ctl::Image9);  // 180

// The lip seal's section, in the seal's own pixels: s across from its left outline (towards the
// face) to 43 on the back wall, row down from the recess's top to 46 on the shaft. The lip runs
// down to the lower left, past the seal's left outline, to its edge on the shaft.
struct SealPoint {
  double s;
  double row;
};
inline constexpr std::array kLipSealOutline{
    SealPoint{0, 0},   SealPoint{43, 0},  SealPoint{43, 34}, SealPoint{34, 34},
    SealPoint{34, 22}, SealPoint{14, 22}, SealPoint{2, 45},  SealPoint{0, 46},
    SealPoint{-3, 46}, SealPoint{-4, 45}, SealPoint{0, 18},
};
inline constexpr SealPoint kLipSealSpringCentre{10.5, 36.5};
inline constexpr double kLipSealSpringRadius = 4.5;
}  // namespace seals

inline constexpr int kJpegQuality = 95;

}  // namespace obt::artwork
