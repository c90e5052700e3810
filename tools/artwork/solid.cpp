#include "tools/artwork/solid.h"

#include <QColor>
#include <QRect>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace obt::artwork {

namespace {

using std::numbers::pi;

double signedArea(std::span<const ProfilePoint> p) {
  double a = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const ProfilePoint& u = p[i];
    const ProfilePoint& v = p[(i + 1) % p.size()];
    a += u.x * v.r - v.x * u.r;
  }
  return a / 2;
}

// (x, r) turned by the angle a about the x axis.
QVector3D turned(double x, double r, double a) {
  return QVector3D(static_cast<float>(x), static_cast<float>(r * std::cos(a)),
                   static_cast<float>(r * std::sin(a)));
}

QVector3D at(const ProfilePoint& p, double a) {
  return turned(p.x, p.r, a);
}

// A direction in a profile's plane: along the axis and away from it.
struct InPlane {
  double x;
  double r;
};

// The outward normal of each edge of the profile, from its point to the next.
std::vector<InPlane> edgeNormals(std::span<const ProfilePoint> profile) {
  const std::size_t n = profile.size();
  const double orient = signedArea(profile) > 0 ? 1.0 : -1.0;
  std::vector<InPlane> out(n);
  for (std::size_t i = 0; i < n; ++i) {
    const ProfilePoint& u = profile[i];
    const ProfilePoint& v = profile[(i + 1) % n];
    const double dx = v.x - u.x, dr = v.r - u.r, len = std::hypot(dx, dr);
    out[i] = {len > 0 ? orient * dr / len : 0, len > 0 ? -orient * dx / len : 0};
  }
  return out;
}

// The normal of edge `edge` at one of its points: its own at a sharp point, rounded over with the
// neighbouring edge `other` at a smooth one.
InPlane vertexNormal(std::span<const ProfilePoint> profile, std::span<const InPlane> normals,
                     std::size_t edge, std::size_t vertex, std::size_t other) {
  InPlane n = normals[edge];
  if (profile[vertex].sharp) return n;
  n.x += normals[other].x;
  n.r += normals[other].r;
  const double len = std::hypot(n.x, n.r);
  return {n.x / len, n.r / len};
}

// Ear clipping of a simple polygon given counter-clockwise.
std::vector<std::array<int, 3>> triangulate(std::span<const ProfilePoint> p) {
  std::vector<int> idx(p.size());
  for (std::size_t i = 0; i < p.size(); ++i) idx[i] = static_cast<int>(i);
  if (signedArea(p) < 0) std::reverse(idx.begin(), idx.end());
  auto cross = [&](int a, int b, int c) {
    return (p[b].x - p[a].x) * (p[c].r - p[a].r) - (p[b].r - p[a].r) * (p[c].x - p[a].x);
  };
  std::vector<std::array<int, 3>> out;
  while (idx.size() > 3) {
    bool clipped = false;
    for (std::size_t i = 0; i < idx.size(); ++i) {
      const int a = idx[(i + idx.size() - 1) % idx.size()], b = idx[i],
                c = idx[(i + 1) % idx.size()];
      if (cross(a, b, c) <= 1e-12) continue;
      bool inside = false;
      for (int k : idx) {
        if (k == a || k == b || k == c) continue;
        if (cross(a, b, k) >= 0 && cross(b, c, k) >= 0 && cross(c, a, k) >= 0) {
          inside = true;
          break;
        }
      }
      if (inside) continue;
      out.push_back({a, b, c});
      idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    if (!clipped) break;
  }
  if (idx.size() == 3) out.push_back({idx[0], idx[1], idx[2]});
  return out;
}

// The view's turn of the model (yaw about the vertical axis, then pitch, then roll) and its
// projection onto the picture: x to the right, y down, z towards the viewer.
class Camera {
 public:
  explicit Camera(const View& view)
      : yaw_(view.yawDegrees * pi / 180),
        pitch_(view.pitchDegrees * pi / 180),
        roll_(view.rollDegrees * pi / 180),
        perspective_(view.perspective) {}

  // The triangle as the view sees it: its corners projected, its normals turned.
  Triangle seen(const Triangle& t) const {
    Triangle s{{}, {}, t.material, t.face};
    for (int i = 0; i < 3; ++i) {
      s.p[i] = project(turn(t.p[i]));
      s.n[i] = turn(t.n[i]);
    }
    return s;
  }

 private:
  QVector3D turn(QVector3D v) const {
    double x = v.x(), y = v.y(), z = v.z();
    double x1 = x * std::cos(yaw_) - z * std::sin(yaw_),
           z1 = x * std::sin(yaw_) + z * std::cos(yaw_);
    double y2 = y * std::cos(pitch_) - z1 * std::sin(pitch_),
           z2 = y * std::sin(pitch_) + z1 * std::cos(pitch_);
    double x3 = x1 * std::cos(roll_) - y2 * std::sin(roll_),
           y3 = x1 * std::sin(roll_) + y2 * std::cos(roll_);
    return QVector3D(static_cast<float>(x3), static_cast<float>(y3), static_cast<float>(z2));
  }
  QVector3D project(QVector3D v) const {
    const double k = perspective_ > 0 ? perspective_ / (perspective_ - v.z()) : 1.0;
    return QVector3D(static_cast<float>(v.x() * k), static_cast<float>(-v.y() * k), v.z());
  }

  double yaw_, pitch_, roll_, perspective_;
};

// Where the seen solid lies in the picture: centred, as large as fits inside the margin.
struct Fit {
  double scale;
  double ox;
  double oy;
};

Fit fitting(std::span<const Triangle> seen, QSize size, int margin) {
  double minX = 1e30, maxX = -1e30, minY = 1e30, maxY = -1e30;
  for (const Triangle& t : seen) {
    for (const QVector3D& p : t.p) {
      minX = std::min(minX, static_cast<double>(p.x()));
      maxX = std::max(maxX, static_cast<double>(p.x()));
      minY = std::min(minY, static_cast<double>(p.y()));
      maxY = std::max(maxY, static_cast<double>(p.y()));
    }
  }
  const double scale = std::min((size.width() - 2.0 * margin) / (maxX - minX),
                                (size.height() - 2.0 * margin) / (maxY - minY));
  return {scale, (size.width() - (maxX - minX) * scale) / 2 - minX * scale,
          (size.height() - (maxY - minY) * scale) / 2 - minY * scale};
}

constexpr int kSamples = 4;  // samples per pixel along each axis

// What the view sees at each sample of the picture: the nearest surface's depth, normal,
// material and face; material and face -1 where it sees the ground.
struct Samples {
  explicit Samples(QSize size)
      : pixels(size),
        width(size.width() * kSamples),
        height(size.height() * kSamples),
        depth(static_cast<std::size_t>(width) * height, -std::numeric_limits<float>::max()),
        normal(depth.size()),
        material(depth.size(), -1),
        face(depth.size(), -1) {}
  std::size_t at(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
  // The sample in the middle of a picture pixel.
  std::size_t centre(int px, int py) const {
    return at(px * kSamples + kSamples / 2, py * kSamples + kSamples / 2);
  }

  QSize pixels;
  int width;
  int height;
  std::vector<float> depth;
  std::vector<QVector3D> normal;
  std::vector<int> material;
  std::vector<int> face;
};

// Lays a seen triangle into the samples it covers, where it is nearer than what they hold.
void rasterise(Samples& s, const Triangle& t, const Fit& fit) {
  double x[3], y[3], z[3];
  for (int i = 0; i < 3; ++i) {
    x[i] = (t.p[i].x() * fit.scale + fit.ox) * kSamples;
    y[i] = (t.p[i].y() * fit.scale + fit.oy) * kSamples;
    z[i] = t.p[i].z() * fit.scale;
  }
  const double area = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]);
  if (std::abs(area) < 1e-9) return;
  const int x0 = std::max(0, static_cast<int>(std::floor(std::min({x[0], x[1], x[2]}))));
  const int x1 = std::min(s.width - 1, static_cast<int>(std::ceil(std::max({x[0], x[1], x[2]}))));
  const int y0 = std::max(0, static_cast<int>(std::floor(std::min({y[0], y[1], y[2]}))));
  const int y1 = std::min(s.height - 1, static_cast<int>(std::ceil(std::max({y[0], y[1], y[2]}))));
  for (int j = y0; j <= y1; ++j) {
    for (int i = x0; i <= x1; ++i) {
      const double px = i + 0.5, py = j + 0.5;
      const double w0 = ((x[1] - px) * (y[2] - py) - (x[2] - px) * (y[1] - py)) / area;
      const double w1 = ((x[2] - px) * (y[0] - py) - (x[0] - px) * (y[2] - py)) / area;
      const double w2 = 1 - w0 - w1;
      if (w0 < -1e-9 || w1 < -1e-9 || w2 < -1e-9) continue;
      const float d = static_cast<float>(w0 * z[0] + w1 * z[1] + w2 * z[2]);
      const std::size_t k = s.at(i, j);
      if (d <= s.depth[k]) continue;
      s.depth[k] = d;
      s.normal[k] = (t.n[0] * static_cast<float>(w0) + t.n[1] * static_cast<float>(w1) +
                     t.n[2] * static_cast<float>(w2))
                        .normalized();
      s.material[k] = t.material;
      s.face[k] = t.face;
    }
  }
}

// One light, seen from straight ahead: ambient, diffuse and a highlight.
class Light {
 public:
  explicit Light(const View& view)
      : direction_(QVector3D(static_cast<float>(view.lightX), static_cast<float>(view.lightY),
                             static_cast<float>(view.lightZ))
                       .normalized()),
        halfway_((direction_ + QVector3D(0, 0, 1)).normalized()) {}

  // The red, green and blue of a surface of material m facing n, each at most 255.
  std::array<double, 3> on(const Material& m, QVector3D n) const {
    if (n.z() < 0) n = -n;  // both sides of a face are lit alike
    const double diffuse = std::max(0.0f, QVector3D::dotProduct(n, direction_));
    const double shine = std::pow(std::max(0.0f, QVector3D::dotProduct(n, halfway_)), m.shininess);
    const double lit = m.ambient + m.diffuse * diffuse;
    const double highlight = 255 * m.specular * shine;
    return {std::min(255.0, m.colour.r * lit + highlight),
            std::min(255.0, m.colour.g * lit + highlight),
            std::min(255.0, m.colour.b * lit + highlight)};
  }

 private:
  QVector3D direction_;
  QVector3D halfway_;
};

// Each picture pixel the mean of its samples: lit surface or ground.
QImage shaded(const Samples& s, std::span<const Material> materials, const View& view) {
  const Light light(view);
  const std::array<double, 3> ground{static_cast<double>(view.ground.r),
                                     static_cast<double>(view.ground.g),
                                     static_cast<double>(view.ground.b)};
  QImage img(s.pixels, QImage::Format_RGB32);
  for (int py = 0; py < s.pixels.height(); ++py) {
    for (int px = 0; px < s.pixels.width(); ++px) {
      double r = 0, g = 0, b = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const std::size_t k = s.at(px * kSamples + sx, py * kSamples + sy);
          const std::array<double, 3> c =
              s.material[k] < 0
                  ? ground
                  : light.on(materials[static_cast<std::size_t>(s.material[k])], s.normal[k]);
          r += c[0];
          g += c[1];
          b += c[2];
        }
      }
      constexpr double n = kSamples * kSamples;
      img.setPixel(px, py,
                   qRgb(static_cast<int>(r / n + 0.5), static_cast<int>(g / n + 0.5),
                        static_cast<int>(b / n + 0.5)));
    }
  }
  return img;
}

// Whether a picture pixel lies on an outline: on the nearer side wherever the face changes or the
// depth jumps. At scale 2 a pixel is on the outline when the change lies one or two pixels away
// (the depth thresholds grow with the distance).
bool onOutline(const Samples& s, std::span<const Material> materials, int px, int py, int scale) {
  const std::size_t k = s.centre(px, py);
  if (s.face[k] < 0 || !materials[static_cast<std::size_t>(s.material[k])].outlined) return false;
  constexpr float kSameDepth = 1.0f, kJump = 2.5f;
  constexpr int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
  for (int reach = 1; reach <= scale; ++reach) {
    const float same = kSameDepth * static_cast<float>(reach);
    const float jump = kJump * static_cast<float>(reach);
    for (int d = 0; d < 4; ++d) {
      const int qx = px + reach * dx[d], qy = py + reach * dy[d];
      if (!QRect(QPoint(), s.pixels).contains(qx, qy)) continue;
      const std::size_t q = s.centre(qx, qy);
      if (s.face[q] < 0) return true;
      const float dz = s.depth[k] - s.depth[q];
      const bool edge = s.face[q] != s.face[k]
                            ? dz > same || (std::abs(dz) <= same && s.face[k] < s.face[q])
                            : dz > jump;
      if (edge) return true;
    }
  }
  return false;
}

// Outlines one design pixel wide, in black.
void drawOutlines(QImage& img, const Samples& s, std::span<const Material> materials, int scale) {
  for (int py = 0; py < s.pixels.height(); ++py)
    for (int px = 0; px < s.pixels.width(); ++px)
      if (onOutline(s, materials, px, py, scale)) img.setPixel(px, py, qRgb(0, 0, 0));
}

}  // namespace

void Solid::revolve(std::span<const ProfilePoint> profile, double a0, double a1, int material,
                    int capMaterial, int segments) {
  const std::size_t n = profile.size();
  const std::vector<InPlane> normals = edgeNormals(profile);
  const std::vector<int> face = numberFaces(profile);
  const double sweep = a1 - a0;
  const int steps = std::max(8, static_cast<int>(std::ceil(segments * std::abs(sweep) / (2 * pi))));
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t prev = (i + n - 1) % n, next = (i + 1) % n;
    const ProfilePoint& u = profile[i];
    const ProfilePoint& v = profile[next];
    if (u.r <= 0 && v.r <= 0) continue;  // along the axis: it sweeps nothing
    const InPlane nu = vertexNormal(profile, normals, i, i, prev);
    const InPlane nv = vertexNormal(profile, normals, i, next, next);
    for (int s = 0; s < steps; ++s) {
      const double b0 = a0 + sweep * s / steps, b1 = a0 + sweep * (s + 1) / steps;
      const QVector3D p00 = at(u, b0), p10 = at(v, b0), p11 = at(v, b1), p01 = at(u, b1);
      const QVector3D n00 = turned(nu.x, nu.r, b0), n10 = turned(nv.x, nv.r, b0),
                      n11 = turned(nv.x, nv.r, b1), n01 = turned(nu.x, nu.r, b1);
      tris_.push_back({{p00, p10, p11}, {n00, n10, n11}, material, face[i]});
      tris_.push_back({{p00, p11, p01}, {n00, n11, n01}, material, face[i]});
    }
  }
  if (std::abs(sweep) < 2 * pi - 1e-9) {
    cap(profile, a0, capMaterial < 0 ? material : capMaterial);
    cap(profile, a1, capMaterial < 0 ? material : capMaterial);
  }
}

std::vector<int> Solid::numberFaces(std::span<const ProfilePoint> profile) {
  const std::size_t n = profile.size();
  std::vector<int> face(n);
  std::size_t start = 0;
  while (start < n && !profile[start].sharp) ++start;
  if (start == n) start = 0;
  int f = faces_ - 1;
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t i = (start + k) % n;
    if (k == 0 || profile[i].sharp) ++f;
    face[i] = f;
  }
  faces_ = f + 1;
  return face;
}

void Solid::cap(std::span<const ProfilePoint> profile, double a, int material) {
  const QVector3D normal(0, static_cast<float>(-std::sin(a)), static_cast<float>(std::cos(a)));
  const int face = faces_++;
  for (const auto& t : triangulate(profile))
    tris_.push_back({{at(profile[t[0]], a), at(profile[t[1]], a), at(profile[t[2]], a)},
                     {normal, normal, normal},
                     material,
                     face});
}

std::vector<ProfilePoint> circleProfile(double x, double r, double radius, int steps) {
  std::vector<ProfilePoint> p;
  for (int i = 0; i < steps; ++i) {
    const double a = 2 * pi * i / steps;
    p.push_back({x + radius * std::cos(a), r + radius * std::sin(a), false});
  }
  return p;
}

QImage render(const Solid& solid, std::span<const Material> materials, QSize size,
              const View& view) {
  const Camera camera(view);
  std::vector<Triangle> seen;
  seen.reserve(solid.triangles().size());
  for (const Triangle& t : solid.triangles()) seen.push_back(camera.seen(t));
  size *= view.scale;
  const Fit fit = fitting(seen, size, view.margin * view.scale);
  Samples samples(size);
  for (const Triangle& t : seen) rasterise(samples, t, fit);
  QImage img = shaded(samples, materials, view);
  drawOutlines(img, samples, materials, view.scale);
  return img;
}

}  // namespace obt::artwork
