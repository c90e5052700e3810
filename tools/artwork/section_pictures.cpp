// Form1's drawing: the housing drawings and the overlays that lie on them. Each picture is the
// scene of its assembly, drawn in window pixels and cut to the picture's place, so an overlay
// continues the drawing beneath it wherever its seal does not change it.
#include <QImage>
#include <functional>
#include <map>
#include <string>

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

QRect placeOf(std::string_view control, int leftTwips = -1) {
  const Form1Picture p = form1Picture(control);
  return {px(leftTwips < 0 ? p.leftTwips : leftTwips), p.top(), p.width, p.height};
}

using Extra = std::function<void(Section&)>;

QImage scene(QRect area, int scale, Assembly a, const Extra& extra = {}) {
  Section s(area, scale);
  draw(s, a);
  if (extra) extra(s);
  return s.finish();
}

QImage picture(std::string_view control, int scale, Assembly a, const Extra& extra = {}) {
  return scene(placeOf(control), scale, a, extra);
}

// The lip seals sit on a shaft: their pictures end on its edge.
QImage lipSeal(std::string_view control, int scale, BoreEnd end) {
  return picture(control, scale, Assembly::ThroughShaft, [end](Section& s) { s.lipSeal(end); });
}

const std::map<std::string, std::function<QImage(int)>, std::less<>>& recipes() {
  static const std::map<std::string, std::function<QImage(int)>, std::less<>> r{
      {"housing_bare.jpg", [](int k) { return picture("Image1", k, Assembly::Bare); }},
      {"smooth_plug_outside.jpg",
       [](int k) { return picture("Image2", k, Assembly::DiscOutside); }},
      {"smooth_plug_inside.jpg", [](int k) { return picture("Image3", k, Assembly::DiscInside); }},
      {"shouldered_plug_outside.jpg",
       [](int k) { return picture("Image4", k, Assembly::PlugOutside); }},
      {"shouldered_plug_inside.jpg",
       [](int k) { return picture("Image5", k, Assembly::PlugInside); }},
      {"shaft_piece.jpg", [](int k) { return picture("Image6", k, Assembly::ThroughShaft); }},
      {"shouldered_shaft_outside.jpg",
       [](int k) { return picture("Image7", k, Assembly::ShaftOutside); }},
      {"shouldered_shaft_inside.jpg",
       [](int k) { return picture("Image8", k, Assembly::ShaftInside); }},
      {"oring_shaft_groove.jpg",
       [](int k) {
         const QRect r = placeOf("Image9");
         return scene(r, k, Assembly::ShaftOutside, [r](Section& s) {
           s.partGroove(r.x(), r.y(), kShaftTopY, kShaftBottomY, kShaftShading, 0);
         });
       }},
      {"oring_spigot_groove.jpg",
       [](int k) {
         const QRect r = placeOf("Image11");
         return scene(r, k, Assembly::PlugInside,
                      [r](Section& s) {
                        s.partGroove(r.x(), r.y(), kBoreTopY + kRaised, kBoreBottomY + kRaised,
                                     kPlugShading, kRaised);
                      })
             .convertToFormat(QImage::Format_Grayscale8);
       }},
      {"oring_bore_groove.jpg",
       [](int k) {
         const QRect r = placeOf("Image12");
         return scene(r, k, Assembly::Bare,
                      [r](Section& s) { s.boreGroove(r.x() + seals::kBoreGrooveMargin); });
       }},
      {"oring_corner_outer_bottom.jpg",
       [](int k) {
         const QRect r = placeOf("Image14");
         return scene(r, k, Assembly::PlugOutside,
                      [r](Section& s) { s.cornerORing(r, Corner::TopRight); });
       }},
      {"oring_corner_outer_top.jpg",
       [](int k) {
         const QRect r = placeOf("Image15");
         return scene(r, k, Assembly::PlugOutside,
                      [r](Section& s) { s.cornerORing(r, Corner::BottomRight); });
       }},
      {"oring_corner_inner_bottom.jpg",
       [](int k) {
         const QRect r = placeOf("Image16");
         return scene(r, k, Assembly::PlugInside,
                      [r](Section& s) { s.cornerORing(r, Corner::TopLeft); });
       }},
      {"oring_corner_inner_top.jpg",
       [](int k) {
         const QRect r = placeOf("Image17");
         return scene(r, k, Assembly::PlugInside,
                      [r](Section& s) { s.cornerORing(r, Corner::BottomLeft); });
       }},
      {"oring_section.jpg", [](int k) { return oRingSectionPicture(k); }},
      {"gasket_patch_plug_outside.jpg",
       [](int k) { return picture("Image31", k, Assembly::PlugOutsideOnGasket); }},
      {"gasket_patch_plug_inside.jpg",
       [](int k) { return picture("Image32", k, Assembly::PlugInsideOnGasket); }},
      {"gasket_patch_shoulder_outside.jpg",
       [](int k) { return picture("Image33", k, Assembly::ShaftOutsideOnGasket); }},
      {"gasket_patch_shaft_filler.jpg",
       [](int k) {
         return scene(placeOf("Image34", image34LeftOnImage7()), k, Assembly::ShaftOutsideOnGasket);
       }},
      {"gasket_patch_shoulder_inside.jpg",
       [](int k) { return picture("Image35", k, Assembly::ShaftInsideOnGasket); }},
      {"lip_seal_inner_top.jpg", [](int k) { return lipSeal("Image36", k, BoreEnd::Inner); }},
      {"lip_seal_inner_bottom.jpg", [](int k) { return lipSeal("Image37", k, BoreEnd::Inner); }},
      {"lip_seal_outer_top.jpg", [](int k) { return lipSeal("Image38", k, BoreEnd::Outer); }},
      {"lip_seal_outer_bottom.jpg", [](int k) { return lipSeal("Image39", k, BoreEnd::Outer); }},
  };
  return r;
}

}  // namespace

QImage sectionPicture(std::string_view file, int scale) {
  const auto& r = recipes();
  const auto it = r.find(file);
  return it == r.end() ? QImage() : it->second(scale);
}

}  // namespace obt::artwork
