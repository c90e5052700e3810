#include "tools/artwork/design.h"

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <string>

#include "check/form4.h"
#include "main_window/controls.h"
#include "main_window/form1_design.h"
#include "part_choice/chooser.h"

namespace obt::artwork {

namespace {

// The picture boxes show their pictures unscaled from their top-left corner: the pictures have
// sizes of their own, not the boxes'.
struct PictureBoxPicture {
  std::string_view box;
  QSize size;
};
constexpr std::array kPictureBoxPictures{
    PictureBoxPicture{"Picture1", {100, 112}}, PictureBoxPicture{"Picture2", {100, 106}},
    PictureBoxPicture{"Picture3", {50, 87}},   PictureBoxPicture{"Picture4", {50, 88}},
    PictureBoxPicture{"Picture5", {60, 109}},
};

// The window icons hold a 32 and a 16 pixel image.
constexpr QSize kIconSize{32, 32};

// A picture control shows its picture at natural size: its size in twips is the picture's.
QSize naturalSize(int widthTwips, int heightTwips) {
  return {widthTwips / kTwipsPerPixel, heightTwips / kTwipsPerPixel};
}

Ctl control(std::string_view name) {
  const std::optional<Ctl> c = controlByName(name);
  if (!c || !isImage(*c)) qFatal("no picture control %s in the design", std::string(name).c_str());
  return *c;
}

}  // namespace

Form1Picture form1Picture(std::string_view name) {
  const ControlDesign& d = design(control(name));
  const QSize size = naturalSize(d.width, d.height);
  return {d.name, d.picture, d.left, d.top, size.width(), size.height()};
}

int image34LeftOnImage7() {
  return design(Ctl::Image33).left - design(Ctl::Image34).width;
}

int image34LeftOnImage8() {
  return design(Ctl::Image35).left + design(Ctl::Image35).width;
}

QRect drawingArea() {
  const ControlDesign& d = design(Ctl::Shape1);
  return {px(d.left), px(d.top), px(d.width), px(d.height)};
}

std::vector<AssetFile> assetFiles() {
  std::vector<AssetFile> out;
  auto add = [&out](std::string_view file, QSize size) {
    if (!file.empty() &&
        std::ranges::none_of(out, [&](const AssetFile& a) { return a.file == file; }))
      out.push_back({file, size});
  };
  for (int n = 1; n <= 39; ++n) {
    const ControlDesign& d = design(image(n));
    add(d.picture, naturalSize(d.width, d.height));
  }
  for (const PictureBoxPicture& p : kPictureBoxPictures) {
    const auto* w = std::ranges::find(kForm1Widgets, p.box, &WidgetDesign::name);
    if (w == kForm1Widgets.end()) qFatal("no picture box %s in the design", p.box.data());
    add(w->picture, p.size);
  }
  add(kForm1Icon, kIconSize);
  for (const Form4Control& c : kForm4Controls) add(c.picture, naturalSize(c.width, c.height));
  add(kForm4Icon, kIconSize);
  for (ChooserKind kind : {ChooserKind::Plug, ChooserKind::Shaft})
    for (const ChooserRow& row : chooserDesign(kind).rows)
      add(row.picture, naturalSize(row.pictureWidth, row.pictureHeight));
  return out;
}

}  // namespace obt::artwork
