#pragma once
// A small renderer for the pictures in perspective: solids of revolution (rings, plugs, shafts,
// the housing cut in half) shaded by one light, with crisp 1-pixel black outlines where faces,
// parts or silhouettes meet.
#include <QImage>
#include <QVector3D>
#include <span>
#include <vector>

#include "tools/artwork/geometry.h"

namespace obt::artwork {

struct Material {
  Rgb colour;
  double ambient = 0.38;
  double diffuse = 0.72;
  double specular = 0.22;
  double shininess = 18;
  bool outlined = true;  // whether its edges are drawn
};

// A point of a profile: x along the axis of revolution, r away from it. A sharp point starts a
// new face (an outline is drawn along it); a smooth one is rounded over.
struct ProfilePoint {
  double x;
  double r;
  bool sharp = true;
};

struct Triangle {
  QVector3D p[3];
  QVector3D n[3];
  int material;
  int face;
};

class Solid {
 public:
  // Turns a closed profile about the x axis from angle a0 to a1 (radians; the point at angle a
  // is (x, r cos a, r sin a), y up and z towards the viewer). A part turn is closed by flat
  // faces at its two cut ends, in capMaterial.
  void revolve(std::span<const ProfilePoint> profile, double a0, double a1, int material,
               int capMaterial = -1, int segments = 120);
  const std::vector<Triangle>& triangles() const { return tris_; }

 private:
  // Numbers the profile's faces after the solid's own, a face to each run of edges between sharp
  // points; the face of each edge.
  std::vector<int> numberFaces(std::span<const ProfilePoint> profile);
  void cap(std::span<const ProfilePoint> profile, double a, int material);
  std::vector<Triangle> tris_;
  int faces_ = 0;
};

struct View {
  double yawDegrees = 0;    // about the vertical axis, positive turns +x towards the viewer
  double pitchDegrees = 0;  // about the horizontal axis, positive looks from above
  double rollDegrees = 0;   // in the picture's plane
  double perspective = 0;   // viewer distance in model units; 0 for a parallel view
  double lightX = -0.30;    // where the light comes from, in the picture: right, up, out
  double lightY = 0.60;
  double lightZ = 0.75;
  Rgb ground = kWhite;
  int margin = 2;
  // Picture pixels to a design pixel: 2 draws the same view at twice the resolution, with
  // outlines two pixels wide.
  int scale = 1;
};

// The solid in a picture of size (design pixels) times view.scale.
QImage render(const Solid& solid, std::span<const Material> materials, QSize size,
              const View& view);

// Profiles, sampled.
std::vector<ProfilePoint> circleProfile(double x, double r, double radius, int steps = 40);

}  // namespace obt::artwork
