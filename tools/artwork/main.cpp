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

#include "placement/zones.h"
#include "tools/artwork/artwork.h"

namespace {

using obt::artwork::Layer;

struct Preview {
  const char* name;
  std::vector<Layer> layers;  // back to front
  bool gasket = false;        // the flat gasket's strips of the drawing laid under its patches
};

std::vector<Preview> previews() {
  using obt::artwork::image34LeftOnImage7;
  using obt::artwork::image34LeftOnImage8;
  return {
      {"drawing_with_seals", {{"Image1"}, {"Image7"}, {"Image9"}, {"Image37"}, {"Image36"}}},
      {"bare_bore_grooves", {{"Image1"}, {"Image12"}, {"Image13"}}},
      {"bare_lip_seals", {{"Image1"}, {"Image39"}, {"Image38"}, {"Image37"}, {"Image36"}}},
      {"smooth_shaft", {{"Image1"}, {"Image13"}, {"Image12"}, {"Image6"}, {"Image9"}, {"Image10"}}},
      {"disc_outside",
       {{"Image1"},
        {"Image2"},
        {"Image13"},
        {"Image12"},
        {"Image26"},
        {"Image25"},
        {"Image30"},
        {"Image29"}}},
      {"disc_inside",
       {{"Image1"}, {"Image3"}, {"Image13"}, {"Image23"}, {"Image24"}, {"Image28"}, {"Image27"}}},
      {"plug_outside",
       {{"Image1"}, {"Image4"}, {"Image13"}, {"Image14"}, {"Image15"}, {"Image18"}}},
      {"plug_outside_gasket", {{"Image1"}, {"Image4"}, {"Image31"}}, true},
      {"plug_inside", {{"Image1"}, {"Image5"}, {"Image11"}, {"Image12"}, {"Image16"}, {"Image17"}}},
      {"plug_inside_gasket", {{"Image1"}, {"Image5"}, {"Image32"}}, true},
      {"shaft_outside",
       {{"Image1"},
        {"Image7"},
        {"Image19"},
        {"Image20"},
        {"Image21"},
        {"Image22"},
        {"Image9"},
        {"Image10"}}},
      {"shaft_outside_gasket",
       {{"Image1"}, {"Image7"}, {"Image33"}, {"Image34", image34LeftOnImage7()}},
       true},
      {"shaft_outside_lips",
       {{"Image1"}, {"Image7"}, {"Image39"}, {"Image38"}, {"Image37"}, {"Image36"}}},
      {"shaft_inside", {{"Image1"}, {"Image8"}, {"Image10"}, {"Image9"}, {"Image37"}, {"Image36"}}},
      {"shaft_inside_gasket",
       {{"Image1"}, {"Image8"}, {"Image35"}, {"Image34", image34LeftOnImage8()}},
       true},
  };
}

// The flat gasket's two strips on a drawing, as the program places them, in window twips.
std::vector<QRect> gasketStrips(std::string_view drawing) {
  const obt::GasketRow& g = *obt::drawingZones(*obt::controlByName(drawing))->gasket;
  const obt::ControlDesign& patch = obt::design(g.patch);
  const int left = g.stripsRightOfPatch ? patch.left + patch.width : g.left;
  const int width = obt::design(obt::Ctl::Shape4).width;
  return {{left, g.upperTop, width, g.height}, {left, g.lowerTop, width, g.height}};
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
    for (const Preview& v : previews()) {
      QImage img = obt::artwork::composite(out, v.layers);
      if (v.gasket) {
        // The strips lie under the patches: lay them, then the patches again on top.
        QPainter p(&img);
        p.translate(-obt::artwork::drawingArea().topLeft());
        for (const QRect& t : gasketStrips(v.layers[1].control)) {
          const QRect r(obt::px(t.x()), obt::px(t.y()), obt::px(t.width()), obt::px(t.height()));
          p.fillRect(r, QColor(0, 0, 255));
          p.fillRect(r, QBrush(Qt::black, Qt::CrossPattern));
          p.setPen(Qt::black);
          p.drawRect(r.adjusted(0, 0, -1, -1));
        }
        p.end();
        std::vector<Layer> patches(v.layers.begin() + 2, v.layers.end());
        const QImage top = obt::artwork::composite(out, patches);
        for (const Layer& l : patches) {
          const obt::artwork::Form1Picture pic = obt::artwork::form1Picture(l.control);
          const QRect r(obt::px(l.leftTwips < 0 ? pic.leftTwips : l.leftTwips), pic.top(),
                        pic.width, pic.height);
          QPainter q(&img);
          const QRect local = r.translated(-obt::artwork::drawingArea().topLeft());
          q.drawImage(local.topLeft(), top.copy(local));
        }
      }
      img.save(preview.filePath(QString("%1.png").arg(v.name)));
      enlarged(img, 3).save(preview.filePath(QString("%1_x3.png").arg(v.name)));
    }
    contactSheet(out).save(preview.filePath("contact_sheet.png"));
  }
  return 0;
}
