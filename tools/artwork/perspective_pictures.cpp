// The pictures in perspective: the housing with a plug or a shaft (Form1's part-type frame), the
// seals cut in half (Form1's seal frame and the analysis window), and the parts of the chooser
// windows. All are solids of revolution about a horizontal axis, drawn by the solid renderer.
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

#include "tools/artwork/pictures.h"
#include "tools/artwork/solid.h"

namespace obt::artwork {

namespace {

using std::numbers::pi;

enum MaterialId { HousingSurface, HousingCut, Plug, Shaft, Seal, SealCut, Spring };

const std::array kMaterials{
    Material{{118, 110, 228}},                               // HousingSurface
    Material{{170, 166, 250}, 0.78, 0.30, 0.05, 12},         // HousingCut
    Material{{196, 196, 204}, 0.36, 0.70, 0.50, 26},         // Plug
    Material{{238, 122, 238}, 0.40, 0.68, 0.30, 20},         // Shaft
    Material{{62, 96, 232}, 0.36, 0.74, 0.40, 22},           // Seal
    Material{{104, 136, 246}, 0.45, 0.62, 0.10, 12},         // SealCut
    Material{{190, 190, 196}, 0.55, 0.55, 0.40, 20, false},  // Spring
};

// The section drawing's numbers, measured from the bore's axis (window pixels).
constexpr double kAxis = housing::kMirrorSum / 2.0;
constexpr double radiusAt(int row) {
  return kAxis - row;
}

// The housing's wall above the axis, with the drawing's rounded corners.
std::vector<ProfilePoint> housingProfile(double leftEnd) {
  using namespace housing;
  const double rOut = radiusAt(kTopWallOuterY), rIn = radiusAt(kTopWallInnerY),
               rBore = radiusAt(kBoreTopY);
  const double ro = kOuterCornerRadius, ri = kInnerCornerRadius;
  std::vector<ProfilePoint> p{{leftEnd, rIn}, {leftEnd, rOut}};
  for (int i = 0; i <= 8; ++i) {  // outer corner
    const double a = pi / 2 - pi / 2 * i / 8;
    p.push_back({kOuterFaceX - ro + ro * std::cos(a), rOut - ro + ro * std::sin(a), false});
  }
  p.push_back({kOuterFaceX, rBore});
  p.push_back({kInnerFaceX, rBore});
  for (int i = 0; i <= 4; ++i) {  // inner corner
    const double a = pi / 2 * i / 4;
    p.push_back({kInnerFaceX - ri + ri * std::cos(a), rIn - ri + ri * std::sin(a), false});
  }
  return p;
}

// A stepped part: (x, radius) pairs from left to right, each step a cylinder.
std::vector<ProfilePoint> steppedProfile(std::initializer_list<std::array<double, 3>> steps) {
  std::vector<ProfilePoint> p;
  for (const auto& [x0, x1, radius] : steps) {
    p.push_back({x0, radius});
    p.push_back({x1, radius});
  }
  const double xEnd = p.back().x, xStart = p.front().x;
  p.push_back({xEnd, 0});
  p.push_back({xStart, 0});
  return p;
}

QImage housingWith(const std::vector<ProfilePoint>& part, int partMaterial, QSize size, int k) {
  Solid s;
  s.revolve(housingProfile(300), -pi, 0, HousingSurface, HousingCut);
  s.revolve(part, 0, 2 * pi, partMaterial);
  return render(s, kMaterials, size,
                View{.yawDegrees = 40,
                     .pitchDegrees = 16,
                     .perspective = 1600,
                     .lightX = 0.35,
                     .lightY = 0.55,
                     .lightZ = 0.75,
                     .ground = kWhite,
                     .scale = k});
}

// A seal ring cut in half through its axis, the back half kept, turned so that it shows as an
// arc open to the left with its two sections facing the viewer.
QImage halfRing(const std::vector<ProfilePoint>& section, QSize size, int k, Rgb ground,
                const std::function<void(Solid&)>& more = {}) {
  Solid s;
  s.revolve(section, -pi, 0, Seal, SealCut);
  if (more) more(s);
  return render(
      s, kMaterials, size,
      View{.yawDegrees = 54, .pitchDegrees = 8, .ground = ground, .margin = 3, .scale = k});
}

constexpr double kRingRadius = 40;

// The lip seal of the drawing turned into a ring: x across the seal, r from the shaft.
constexpr double kLipSealScale = 0.3;
ProfilePoint onLipSealRing(double s, double row) {
  return {s * kLipSealScale, kRingRadius + (46 - row) * kLipSealScale};
}

std::vector<ProfilePoint> lipSealProfile() {
  std::vector<ProfilePoint> p;
  for (const seals::SealPoint& pt : seals::kLipSealOutline)
    p.push_back(onLipSealRing(pt.s, pt.row));
  return p;
}

QImage lipSealRing(QSize size, int k, Rgb ground) {
  return halfRing(lipSealProfile(), size, k, ground, [](Solid& s) {
    // The spring, seen as a thin grey line along the ring's inside.
    const ProfilePoint spring =
        onLipSealRing(seals::kLipSealSpringCentre.s, seals::kLipSealSpringCentre.row);
    s.revolve(circleProfile(spring.x, spring.r, 1.2, 12), -pi, 0, Spring);
  });
}

QImage quadRing(QSize size, int k) {
  std::vector<ProfilePoint> p;
  constexpr int steps = 64;
  for (int i = 0; i < steps; ++i) {
    const double a = 2 * pi * i / steps, rho = 5.6 * (1 + 0.2 * std::cos(4 * a));
    p.push_back({rho * std::cos(a), kRingRadius + rho * std::sin(a), false});
  }
  return halfRing(p, size, k, kQuadRingGround);
}

using Draw = std::function<QImage(QSize size, int scale)>;

// A chooser's part alone, on the button face, turned by yaw and seen from pitch degrees above.
Draw part(std::vector<ProfilePoint> profile, int material, double yaw, double pitch) {
  return [profile = std::move(profile), material, yaw, pitch](QSize size, int k) {
    Solid s;
    s.revolve(profile, 0, 2 * pi, material);
    // Lit from the side it is turned to, so that its end face is the bright one.
    return render(s, kMaterials, size,
                  View{.yawDegrees = yaw,
                       .pitchDegrees = pitch,
                       .lightX = yaw > 0 ? 0.4 : -0.4,
                       .ground = kButtonFace,
                       .margin = 3,
                       .scale = k});
  };
}

QImage plugInHousing(QSize size, int k) {
  using namespace housing;
  const double spigot = radiusAt(kBoreTopY), collar = radiusAt(parts::kCollarOutsideTop);
  return housingWith(
      steppedProfile({{{double(parts::kSpigotInnerEndX), double(kOuterFaceX), spigot}},
                      {{double(kOuterFaceX), double(kOuterFaceX + 30), collar}}}),
      Plug, size, k);
}

QImage shaftInHousing(QSize size, int k) {
  return housingWith(steppedProfile({{{360.0, 660.0, radiusAt(parts::kShaftTopY)}}}), Shaft, size,
                     k);
}

QImage oRing(QSize size, int k) {
  return halfRing(circleProfile(0, kRingRadius, 6), size, k, kORingPictureGround);
}

// A flat ring: thin along the axis, wide across it.
QImage flatGasket(QSize size, int k) {
  return halfRing(
      {{-2, kRingRadius - 8}, {2, kRingRadius - 8}, {2, kRingRadius + 7}, {-2, kRingRadius + 7}},
      size, k, kORingPictureGround);
}

Draw lipSealOn(Rgb ground) {
  return [ground](QSize size, int k) { return lipSealRing(size, k, ground); };
}

}  // namespace

std::vector<Recipe> perspectiveRecipes() {
  constexpr ChooserKind plugs = ChooserKind::Plug, shafts = ChooserKind::Shaft;
  return {
      {pictureOf(PictureBox{"Picture1"}), plugInHousing},
      {pictureOf(PictureBox{"Picture2"}), shaftInHousing},
      {pictureOf(PictureBox{"Picture3"}), oRing},
      {pictureOf(PictureBox{"Picture4"}), flatGasket},
      {pictureOf(PictureBox{"Picture5"}), lipSealOn(kLipSealPictureGround)},
      {pictureOf(Form4Role::LipSealPicture), lipSealOn(kWhite)},
      {pictureOf(Form4Role::QuadRingPicture), quadRing},
      {pictureOf(plugs, Command::Command1),
       part(steppedProfile({{{0, 10, 50}}, {{10, 30, 30}}}), Plug, 24, 10)},
      {pictureOf(plugs, Command::Command2),
       part(steppedProfile({{{0, 20, 30}}, {{20, 30, 50}}}), Plug, -24, 10)},
      {pictureOf(plugs, Command::Command3), part(steppedProfile({{{0, 10, 50}}}), Plug, -30, 10)},
      {pictureOf(shafts, Command::Command1),
       part(steppedProfile({{{0, 100, 22}}}), Shaft, -28, 14)},
      {pictureOf(shafts, Command::Command2),
       part(steppedProfile({{{0, 60, 20}}, {{60, 100, 36}}}), Shaft, -28, 14)},
      {pictureOf(shafts, Command::Command3),
       part(steppedProfile({{{0, 40, 36}}, {{40, 100, 20}}}), Shaft, 28, 14)},
  };
}

}  // namespace obt::artwork
