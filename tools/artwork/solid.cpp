#include "tools/artwork/solid.h"

#include <QColor>
#include <algorithm>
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

QVector3D at(const ProfilePoint& p, double a) {
  return QVector3D(static_cast<float>(p.x), static_cast<float>(p.r * std::cos(a)),
                   static_cast<float>(p.r * std::sin(a)));
}

QVector3D turned(double nx, double nr, double a) {
  return QVector3D(static_cast<float>(nx), static_cast<float>(nr * std::cos(a)),
                   static_cast<float>(nr * std::sin(a)));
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

}  // namespace

void Solid::revolve(std::span<const ProfilePoint> profile, double a0, double a1, int material,
                    int capMaterial, int segments) {
  const std::size_t n = profile.size();
  const double orient = signedArea(profile) > 0 ? 1.0 : -1.0;
  std::vector<double> nx(n), nr(n);
  for (std::size_t i = 0; i < n; ++i) {
    const ProfilePoint& u = profile[i];
    const ProfilePoint& v = profile[(i + 1) % n];
    const double dx = v.x - u.x, dr = v.r - u.r, len = std::hypot(dx, dr);
    nx[i] = len > 0 ? orient * dr / len : 0;
    nr[i] = len > 0 ? -orient * dx / len : 0;
  }
  // Faces: a run of edges between sharp points.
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

  const double sweep = a1 - a0;
  const int steps = std::max(8, static_cast<int>(std::ceil(segments * std::abs(sweep) / (2 * pi))));
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t prev = (i + n - 1) % n, next = (i + 1) % n;
    const ProfilePoint& u = profile[i];
    const ProfilePoint& v = profile[next];
    if (u.r <= 0 && v.r <= 0) continue;
    auto normalAt = [&](std::size_t vertex, std::size_t other) {
      double x = nx[i], r = nr[i];
      if (!profile[vertex].sharp) {
        x += nx[other];
        r += nr[other];
        const double len = std::hypot(x, r);
        x /= len;
        r /= len;
      }
      return std::pair{x, r};
    };
    const auto [ux, ur] = normalAt(i, prev);
    const auto [vx, vr] = normalAt(next, next);
    for (int s = 0; s < steps; ++s) {
      const double b0 = a0 + sweep * s / steps, b1 = a0 + sweep * (s + 1) / steps;
      const QVector3D p00 = at(u, b0), p10 = at(v, b0), p11 = at(v, b1), p01 = at(u, b1);
      const QVector3D n00 = turned(ux, ur, b0), n10 = turned(vx, vr, b0), n11 = turned(vx, vr, b1),
                      n01 = turned(ux, ur, b1);
      tris_.push_back({{p00, p10, p11}, {n00, n10, n11}, material, face[i]});
      tris_.push_back({{p00, p11, p01}, {n00, n11, n01}, material, face[i]});
    }
  }
  if (std::abs(sweep) < 2 * pi - 1e-9) {
    cap(profile, a0, capMaterial < 0 ? material : capMaterial);
    cap(profile, a1, capMaterial < 0 ? material : capMaterial);
  }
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
  constexpr int ss = 4;  // samples per pixel along each axis
  const double yaw = view.yawDegrees * pi / 180, pitch = view.pitchDegrees * pi / 180,
               roll = view.rollDegrees * pi / 180;
  auto rotate = [&](QVector3D v) {
    double x = v.x(), y = v.y(), z = v.z();
    double x1 = x * std::cos(yaw) - z * std::sin(yaw), z1 = x * std::sin(yaw) + z * std::cos(yaw);
    double y2 = y * std::cos(pitch) - z1 * std::sin(pitch),
           z2 = y * std::sin(pitch) + z1 * std::cos(pitch);
    double x3 = x1 * std::cos(roll) - y2 * std::sin(roll),
           y3 = x1 * std::sin(roll) + y2 * std::cos(roll);
    return QVector3D(static_cast<float>(x3), static_cast<float>(y3), static_cast<float>(z2));
  };
  auto project = [&](QVector3D v) {
    const double k = view.perspective > 0 ? view.perspective / (view.perspective - v.z()) : 1.0;
    return QVector3D(static_cast<float>(v.x() * k), static_cast<float>(-v.y() * k), v.z());
  };

  struct Screen {
    QVector3D p[3];
    QVector3D n[3];
    int material;
    int face;
  };
  std::vector<Screen> tris;
  tris.reserve(solid.triangles().size());
  double minX = 1e30, maxX = -1e30, minY = 1e30, maxY = -1e30;
  for (const Triangle& t : solid.triangles()) {
    Screen s{{}, {}, t.material, t.face};
    for (int i = 0; i < 3; ++i) {
      s.p[i] = project(rotate(t.p[i]));
      s.n[i] = rotate(t.n[i]);
      minX = std::min(minX, static_cast<double>(s.p[i].x()));
      maxX = std::max(maxX, static_cast<double>(s.p[i].x()));
      minY = std::min(minY, static_cast<double>(s.p[i].y()));
      maxY = std::max(maxY, static_cast<double>(s.p[i].y()));
    }
    tris.push_back(s);
  }
  size *= view.scale;
  const int margin = view.margin * view.scale;
  const double scale = std::min((size.width() - 2.0 * margin) / (maxX - minX),
                                (size.height() - 2.0 * margin) / (maxY - minY));
  const double ox = (size.width() - (maxX - minX) * scale) / 2 - minX * scale;
  const double oy = (size.height() - (maxY - minY) * scale) / 2 - minY * scale;

  const int w = size.width() * ss, h = size.height() * ss;
  std::vector<float> depth(static_cast<std::size_t>(w) * h, -std::numeric_limits<float>::max());
  std::vector<QVector3D> normal(depth.size());
  std::vector<int> material(depth.size(), -1), face(depth.size(), -1);

  for (const Screen& t : tris) {
    double x[3], y[3], z[3];
    for (int i = 0; i < 3; ++i) {
      x[i] = (t.p[i].x() * scale + ox) * ss;
      y[i] = (t.p[i].y() * scale + oy) * ss;
      z[i] = t.p[i].z() * scale;
    }
    const double area = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]);
    if (std::abs(area) < 1e-9) continue;
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({x[0], x[1], x[2]}))));
    const int x1 = std::min(w - 1, static_cast<int>(std::ceil(std::max({x[0], x[1], x[2]}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({y[0], y[1], y[2]}))));
    const int y1 = std::min(h - 1, static_cast<int>(std::ceil(std::max({y[0], y[1], y[2]}))));
    for (int j = y0; j <= y1; ++j) {
      for (int i = x0; i <= x1; ++i) {
        const double px = i + 0.5, py = j + 0.5;
        const double w0 = ((x[1] - px) * (y[2] - py) - (x[2] - px) * (y[1] - py)) / area;
        const double w1 = ((x[2] - px) * (y[0] - py) - (x[0] - px) * (y[2] - py)) / area;
        const double w2 = 1 - w0 - w1;
        if (w0 < -1e-9 || w1 < -1e-9 || w2 < -1e-9) continue;
        const float d = static_cast<float>(w0 * z[0] + w1 * z[1] + w2 * z[2]);
        const std::size_t k = static_cast<std::size_t>(j) * w + i;
        if (d <= depth[k]) continue;
        depth[k] = d;
        normal[k] = (t.n[0] * static_cast<float>(w0) + t.n[1] * static_cast<float>(w1) +
                     t.n[2] * static_cast<float>(w2))
                        .normalized();
        material[k] = t.material;
        face[k] = t.face;
      }
    }
  }

  const QVector3D light =
      QVector3D(static_cast<float>(view.lightX), static_cast<float>(view.lightY),
                static_cast<float>(view.lightZ))
          .normalized();
  const QVector3D halfway = (light + QVector3D(0, 0, 1)).normalized();
  QImage img(size, QImage::Format_RGB32);
  for (int py = 0; py < size.height(); ++py) {
    for (int px = 0; px < size.width(); ++px) {
      double r = 0, g = 0, b = 0;
      for (int sy = 0; sy < ss; ++sy) {
        for (int sx = 0; sx < ss; ++sx) {
          const std::size_t k = static_cast<std::size_t>(py * ss + sy) * w + (px * ss + sx);
          if (material[k] < 0) {
            r += view.ground.r;
            g += view.ground.g;
            b += view.ground.b;
            continue;
          }
          const Material& m = materials[static_cast<std::size_t>(material[k])];
          QVector3D n = normal[k];
          if (n.z() < 0) n = -n;  // both sides of a face are lit alike
          const double diffuse = std::max(0.0f, QVector3D::dotProduct(n, light));
          const double shine =
              std::pow(std::max(0.0f, QVector3D::dotProduct(n, halfway)), m.shininess);
          const double lit = m.ambient + m.diffuse * diffuse;
          r += std::min(255.0, m.colour.r * lit + 255 * m.specular * shine);
          g += std::min(255.0, m.colour.g * lit + 255 * m.specular * shine);
          b += std::min(255.0, m.colour.b * lit + 255 * m.specular * shine);
        }
      }
      constexpr double n = ss * ss;
      img.setPixel(px, py,
                   qRgb(static_cast<int>(r / n + 0.5), static_cast<int>(g / n + 0.5),
                        static_cast<int>(b / n + 0.5)));
    }
  }

  // Outlines, one design pixel wide: on the nearer side wherever the face changes or the depth
  // jumps. At scale 2 a pixel is on the outline when the change lies one or two pixels away (the
  // depth thresholds grow with the distance).
  auto centre = [&](int px, int py) {
    return static_cast<std::size_t>(py * ss + ss / 2) * w + (px * ss + ss / 2);
  };
  constexpr float kSameDepth = 1.0f, kJump = 2.5f;
  for (int py = 0; py < size.height(); ++py) {
    for (int px = 0; px < size.width(); ++px) {
      const std::size_t k = centre(px, py);
      if (face[k] < 0 || !materials[static_cast<std::size_t>(material[k])].outlined) continue;
      bool edge = false;
      const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
      for (int reach = 1; reach <= view.scale && !edge; ++reach) {
        const float same = kSameDepth * static_cast<float>(reach);
        const float jump = kJump * static_cast<float>(reach);
        for (int d = 0; d < 4 && !edge; ++d) {
          const int qx = px + reach * dx[d], qy = py + reach * dy[d];
          if (qx < 0 || qy < 0 || qx >= size.width() || qy >= size.height()) continue;
          const std::size_t q = centre(qx, qy);
          if (face[q] < 0) {
            edge = true;
            continue;
          }
          const float dz = depth[k] - depth[q];
          if (face[q] != face[k])
            edge = dz > same || (std::abs(dz) <= same && face[k] < face[q]);
          else
            edge = dz > jump;
        }
      }
      if (edge) img.setPixel(px, py, qRgb(0, 0, 0));
    }
  }
  return img;
}

}  // namespace obt::artwork
