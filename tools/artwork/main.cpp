// obturance_artwork OUTDIR [--preview DIR]
// Draws every picture and icon of the program into OUTDIR. With --preview it also lays the
// overlays on their drawings, as the program shows them, and writes the results as PNG files
// (1:1 and enlarged three times) into DIR, to be looked at.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <vector>

#include "main_window/look_view.h"
#include "placement/zones.h"
#include "tools/artwork/artwork.h"

namespace {

using obt::Ctl;
using obt::artwork::Layer;

struct Preview {
  const char* name;
  std::vector<Layer> layers;  // back to front
};

std::vector<Preview> previews() {
  using enum Ctl;
  return {
      {"drawing_with_seals", {{Image1}, {Image7}, {Image9}, {Image37}, {Image36}}},
      {"bare_bore_grooves", {{Image1}, {Image12}, {Image13}}},
      {"bare_lip_seals", {{Image1}, {Image39}, {Image38}, {Image37}, {Image36}}},
      {"smooth_shaft", {{Image1}, {Image13}, {Image12}, {Image6}, {Image9}, {Image10}}},
      {"disc_outside",
       {{Image1}, {Image2}, {Image13}, {Image12}, {Image26}, {Image25}, {Image30}, {Image29}}},
      {"disc_inside", {{Image1}, {Image3}, {Image13}, {Image23}, {Image24}, {Image28}, {Image27}}},
      {"plug_outside", {{Image1}, {Image4}, {Image13}, {Image14}, {Image15}, {Image18}}},
      {"plug_inside", {{Image1}, {Image5}, {Image11}, {Image12}, {Image16}, {Image17}}},
      {"shaft_outside",
       {{Image1}, {Image7}, {Image19}, {Image20}, {Image21}, {Image22}, {Image9}, {Image10}}},
      {"shaft_outside_lips", {{Image1}, {Image7}, {Image39}, {Image38}, {Image37}, {Image36}}},
      {"shaft_inside", {{Image1}, {Image8}, {Image10}, {Image9}, {Image37}, {Image36}}},
  };
}

// The drawings shown with the flat gasket on them.
struct GasketPreview {
  const char* name;
  Ctl drawing;
};
constexpr GasketPreview kGasketPreviews[] = {
    {"plug_outside_gasket", Ctl::Image4},
    {"plug_inside_gasket", Ctl::Image5},
    {"shaft_outside_gasket", Ctl::Image7},
    {"shaft_inside_gasket", Ctl::Image8},
};

// A strip of the flat gasket, its shape moved to `left`, `top` and `height` (window twips) and
// painted as the program paints it.
void paintStrip(QPainter& p, Ctl shape, int left, int top, int height) {
  const obt::ControlDesign& d = obt::design(shape);
  const QRect r = obt::pxRect(left, top, d.width, height);
  p.fillRect(r, obt::toQColor(d.backColour));
  if (d.hatch != obt::Hatch::None) p.fillRect(r, obt::hatchBrush(d.hatch));
  p.setPen(QPen(obt::toQColor(d.foreColour), d.borderPixels));
  p.drawRect(r.adjusted(0, 0, -1, -1));
}

// The drawing with the flat gasket as the program shows it: its two strips over the drawing,
// under its patch and filler.
QImage withGasket(const QString& dir, Ctl drawing) {
  const obt::GasketRow& g = *obt::drawingZones(drawing)->gasket;
  const obt::GasketPlacement at = obt::gasketPlacement(g);
  std::vector<Layer> patches{{g.patch}};
  if (at.fillerLeft) patches.push_back({Ctl::Image34, at.fillerLeft});
  const std::vector<Layer> layers{{Ctl::Image1}, {drawing}};
  QImage img = obt::artwork::composite(dir, layers);
  const QImage top = obt::artwork::composite(dir, patches);
  const QPoint origin = obt::artwork::drawingArea().topLeft();
  QPainter p(&img);
  p.translate(-origin);
  paintStrip(p, Ctl::Shape4, at.stripsLeft, at.upperTop, at.height);
  paintStrip(p, Ctl::Shape5, at.stripsLeft, at.lowerTop, at.height);
  p.resetTransform();
  for (const Layer& l : patches) {
    const QRect local = obt::artwork::placeOf(l.control, l.leftTwips).translated(-origin);
    p.drawImage(local.topLeft(), top.copy(local));
  }
  return img;
}

QImage enlarged(const QImage& img, int k) {
  return img.scaled(img.size() * k, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Every asset side by side, enlarged, on grey.
QImage contactSheet(const QString& dir) {
  const QStringList files = QDir(dir).entryList({"*.jpg", "*.ico"}, QDir::Files, QDir::Name);
  std::vector<QImage> pictures;
  for (const QString& f : files) {
    QImage img(QDir(dir).filePath(f));
    if (img.width() <= 120 && img.height() <= 130) pictures.push_back(enlarged(img, 3));
  }
  QImage sheet(1900, 1250, QImage::Format_RGB32);
  sheet.fill(QColor(90, 90, 90));
  QPainter p(&sheet);
  int x = 8, y = 8, rowHeight = 0;
  for (const QImage& img : pictures) {
    if (x + img.width() > sheet.width()) {
      x = 8;
      y += rowHeight + 8;
      rowHeight = 0;
    }
    p.drawImage(x, y, img);
    x += img.width() + 8;
    rowHeight = std::max(rowHeight, img.height());
  }
  return sheet;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 2 && !(args.size() == 4 && args[2] == "--preview")) {
    std::fprintf(stderr, "usage: obturance_artwork OUTDIR [--preview DIR]\n");
    return 2;
  }
  const QString out = args[1];
  if (const QString error = obt::artwork::writeAll(out); !error.isEmpty()) {
    std::fprintf(stderr, "obturance_artwork: %s\n", qPrintable(error));
    return 1;
  }
  if (args.size() == 4) {
    const QDir preview(args[3]);
    QDir().mkpath(preview.path());
    auto save = [&preview](const char* name, const QImage& img) {
      img.save(preview.filePath(QString("%1.png").arg(name)));
      enlarged(img, 3).save(preview.filePath(QString("%1_x3.png").arg(name)));
    };
    for (const Preview& v : previews()) save(v.name, obt::artwork::composite(out, v.layers));
    for (const GasketPreview& v : kGasketPreviews) save(v.name, withGasket(out, v.drawing));
    contactSheet(out).save(preview.filePath("contact_sheet.png"));
  }
  return 0;
}
