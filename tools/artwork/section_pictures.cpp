// Form1's drawing: the housing drawings and the overlays that lie on them. Each picture is the
// scene of its assembly, drawn in window pixels and cut to the picture's place, so an overlay
// continues the drawing beneath it wherever its seal does not change it.
#include <QImage>
#include <functional>
#include <optional>

#include "tools/artwork/design.h"
#include "tools/artwork/pictures.h"
#include "tools/artwork/section.h"

namespace obt::artwork {

namespace {

using namespace housing;
using namespace parts;

enum class Assembly {
  Bare,
  DiscOutside,
  DiscInside,
  PlugOutside,
  PlugInside,
  PlugOutsideOnGasket,
  PlugInsideOnGasket,
  ShaftOutside,
  ShaftInside,
  ShaftOutsideOnGasket,
  ShaftInsideOnGasket,
  ThroughShaft,
};

int housingDy(Assembly a) {
  switch (a) {
    case Assembly::DiscInside:
    case Assembly::PlugOutside:
    case Assembly::PlugInside:
    case Assembly::PlugOutsideOnGasket:
    case Assembly::PlugInsideOnGasket:
      return kRaised;
    default:
      return 0;
  }
}

void plugOutside(Section& s, int shift) {
  const int dy = kRaised;
  s.cylinder({kSpigotInnerEndX + shift, kOuterFaceX + shift, kBoreTopY + dy, kBoreBottomY + dy,
              kPlugShading});
  s.cylinder({kOuterFaceX + shift, kOuterFaceX + shift + kCollarWidth - 1, kCollarOutsideTop,
              kCollarOutsideBottom, kPlugShading});
}

void plugInside(Section& s, int shift) {
  const int dy = kRaised;
  s.cylinder({kInnerFaceX - shift, kSpigotOuterEndX - shift, kBoreTopY + dy, kBoreBottomY + dy,
              kPlugShading});
  s.cylinder({kInnerFaceX - shift - kCollarWidth + 1, kInnerFaceX - shift, kCollarInsideTop,
              kCollarInsideBottom, kPlugShading});
}

void shaftOutside(Section& s, int faceX) {
  s.cylinder({kShaftOutsideLeftEndX, faceX, kShaftTopY, kShaftBottomY, kShaftShading});
  s.cylinder(
      {faceX, faceX + kShoulderOutsideWidth - 1, kShoulderTopY, kShoulderBottomY, kShaftShading});
}

void shaftInside(Section& s, int faceX) {
  s.cylinder({faceX, kShaftInsideRightEndX, kShaftTopY, kShaftBottomY, kShaftShading});
  s.cylinder(
      {faceX - kShoulderInsideWidth + 1, faceX, kShoulderTopY, kShoulderBottomY, kShaftShading});
}

void draw(Section& s, Assembly a) {
  s.housing(housingDy(a));
  switch (a) {
    case Assembly::Bare:
      break;
    case Assembly::DiscOutside:
      s.cylinder({kOuterFaceX, kOuterFaceX + kDiscWidth - 1, kDiscOutsideTop, kDiscOutsideBottom,
                  kPlugShading});
      break;
    case Assembly::DiscInside:
      s.cylinder({kInnerFaceX - kDiscWidth + 1, kInnerFaceX, kDiscInsideTop, kDiscInsideBottom,
                  kPlugShading});
      break;
    case Assembly::PlugOutside:
      plugOutside(s, 0);
      break;
    case Assembly::PlugInside:
      plugInside(s, 0);
      break;
    case Assembly::PlugOutsideOnGasket:
      plugOutside(s, kGasketShift);
      break;
    case Assembly::PlugInsideOnGasket:
      plugInside(s, kGasketShift);
      break;
    case Assembly::ShaftOutside:
      shaftOutside(s, kShoulderOutsideFaceX);
      break;
    case Assembly::ShaftInside:
      shaftInside(s, kShoulderInsideFaceX);
      break;
    case Assembly::ShaftOutsideOnGasket:
      shaftOutside(s, kShoulderOutsideGasketFaceX);
      break;
    case Assembly::ShaftInsideOnGasket:
      shaftInside(s, kShoulderInsideGasketFaceX);
      break;
    case Assembly::ThroughShaft:
      // Longer than any picture on both sides: its ends are cut by the picture's edges.
      s.cylinder({0, 1000, kShaftTopY, kShaftBottomY, kShaftShading, false, false});
      break;
  }
}

// A picture of the drawing: its scene drawn in window pixels and cut to the picture's place.
using Scene = std::function<QImage(QRect place, int scale)>;
// A seal added to an assembly's scene, given the picture's place.
using Seal = std::function<void(Section&, QRect place)>;

Scene assembly(Assembly a, const Seal& seal = {}) {
  return [a, seal](QRect place, int scale) {
    Section s(place, scale);
    draw(s, a);
    if (seal) seal(s, place);
    return s.finish();
  };
}

// The recipe of a control's picture: its scene, cut at the control's place, or moved to
// leftTwips.
Recipe at(Ctl control, const Scene& scene, std::optional<int> leftTwips = std::nullopt) {
  const QPoint corner = placeOf(control, leftTwips).topLeft();
  return {pictureOf(control), [corner, scene](QSize size, int scale) {
            return scene({corner, size}, scale);
          }};
}

Scene greyscale(const Scene& scene) {
  return [scene](QRect place, int scale) {
    return scene(place, scale).convertToFormat(QImage::Format_Grayscale8);
  };
}

// An O-ring in the groove of a part running down the picture, from the picture's top row.
Seal partGroove(int partTop, int partBottom, std::span<const ShadeStop> shading, int dy) {
  return [=](Section& s, QRect r) { s.partGroove(r.x(), r.y(), partTop, partBottom, shading, dy); };
}

Seal cornerORing(Corner corner) {
  return [corner](Section& s, QRect r) { s.cornerORing(r, corner); };
}

// The lip seals sit on a shaft: their pictures end on its edge.
Scene lipSeal(BoreEnd end) {
  return assembly(Assembly::ThroughShaft, [end](Section& s, QRect) { s.lipSeal(end); });
}

}  // namespace

std::vector<Recipe> sectionRecipes() {
  using enum Assembly;
  const Seal boreGroove = [](Section& s, QRect r) {
    s.boreGroove(r.x() + seals::kBoreGrooveMargin);
  };
  return {
      at(Ctl::Image1, assembly(Bare)),
      at(Ctl::Image2, assembly(DiscOutside)),
      at(Ctl::Image3, assembly(DiscInside)),
      at(Ctl::Image4, assembly(PlugOutside)),
      at(Ctl::Image5, assembly(PlugInside)),
      at(Ctl::Image6, assembly(ThroughShaft)),
      at(Ctl::Image7, assembly(ShaftOutside)),
      at(Ctl::Image8, assembly(ShaftInside)),
      at(Ctl::Image9,
         assembly(ShaftOutside, partGroove(kShaftTopY, kShaftBottomY, kShaftShading, 0))),
      at(Ctl::Image11,
         greyscale(assembly(PlugInside, partGroove(kBoreTopY + kRaised, kBoreBottomY + kRaised,
                                                   kPlugShading, kRaised)))),
      at(Ctl::Image12, assembly(Bare, boreGroove)),
      at(Ctl::Image14, assembly(PlugOutside, cornerORing(Corner::TopRight))),
      at(Ctl::Image15, assembly(PlugOutside, cornerORing(Corner::BottomRight))),
      at(Ctl::Image16, assembly(PlugInside, cornerORing(Corner::TopLeft))),
      at(Ctl::Image17, assembly(PlugInside, cornerORing(Corner::BottomLeft))),
      // One picture serves every O-ring section.
      at(Ctl::Image19,
         [](QRect place, int scale) { return oRingSectionPicture(place.size(), scale); }),
      at(Ctl::Image31, assembly(PlugOutsideOnGasket)),
      at(Ctl::Image32, assembly(PlugInsideOnGasket)),
      at(Ctl::Image33, assembly(ShaftOutsideOnGasket)),
      // The filler shows the same piece of shaft on both shouldered shafts: drawn where it lies on
      // Image7.
      at(Ctl::Image34, assembly(ShaftOutsideOnGasket), image34LeftOnImage7()),
      at(Ctl::Image35, assembly(ShaftInsideOnGasket)),
      at(Ctl::Image36, lipSeal(BoreEnd::Inner)),
      at(Ctl::Image37, lipSeal(BoreEnd::Inner)),
      at(Ctl::Image38, lipSeal(BoreEnd::Outer)),
      at(Ctl::Image39, lipSeal(BoreEnd::Outer)),
  };
}

}  // namespace obt::artwork
