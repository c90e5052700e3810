/*
 * Answers the artwork generator's questions from the program's design tables: which pictures
 * exist, what file each shows and its pixel size. Lookups never return a failure; a name or role
 * the design lacks ends the generator through qFatal. Pixel sizes come from design twips, apart
 * from the picture boxes, whose sizes are the table kept here, and the window icons, which are
 * fixed at 32 pixels. assetFiles gathers every lookup into one list with each file once, in the
 * order Form1's images, picture boxes, Form1's icon, the analysis window's pictures, its icon,
 * then the plug and shaft choosers.
 */
#include "tools/artwork/design.h"

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <string>

#include "main_window/form1_design.h"
#include "placement/zones.h"

namespace obt::artwork {

namespace {

// The picture boxes show their pictures unscaled from their top-left corner: the pictures have
// sizes of their own, not the boxes'.
struct PictureBoxPicture {
  std::string_view box;
  QSize size;
};
// These are looked up by box name in pictureOf(PictureBox); a box missing from this table is fatal
// even when the widget table has it.
constexpr std::array kPictureBoxPictures{
    PictureBoxPicture{"Picture1", {100, 112}}, PictureBoxPicture{"Picture2", {100, 106}},
    PictureBoxPicture{"Picture3", {50, 87}},   PictureBoxPicture{"Picture4", {50, 88}},
    PictureBoxPicture{"Picture5", {60, 109}},
};

// The window icons hold a 32 and a 16 pixel image.
constexpr QSize kIconSize{32, 32};

// A picture control shows its picture at natural size: its size in twips is the picture's.
QSize naturalSize(int widthTwips, int heightTwips) {
  // Integer division truncates, so at 15 twips to the pixel, 1500 twips and 1510 twips both give
  // 100 pixels.
  return {widthTwips / kTwipsPerPixel, heightTwips / kTwipsPerPixel};
}

Ctl control(std::string_view name) {
  const std::optional<Ctl> c = controlByName(name);
  // This is fatal both for an unknown name and for a control that exists but is not an image.
  if (!c || !isImage(*c)) qFatal("no picture control %s in the design", std::string(name).c_str());
  return *c;
}

// Where the flat gasket puts Image34 on a drawing, as the program does.
int fillerLeft(Ctl drawing) {
  const DrawingZones* zones = drawingZones(drawing);
  // Three cases are fatal: a drawing with no zones, one with no gasket, and one whose gasket
  // placement moves no filler.
  const std::optional<int> left =
      zones && zones->gasket ? gasketPlacement(*zones->gasket).fillerLeft : std::nullopt;
  if (!left) qFatal("the flat gasket moves no filler on Image%d", imageNumber(drawing));
  return *left;
}

}  // namespace

Form1Picture form1Picture(Ctl c) {
  if (!isImage(c)) qFatal("control %d is no picture of the drawing", index(c));
  const ControlDesign& d = design(c);
  // Width and height are already pixels, from placed::, while left and top stay in twips;
  // Form1Picture converts them when asked.
  return {d.name, d.picture, d.left, d.top, placed::width(c), placed::height(c)};
}

Form1Picture form1Picture(std::string_view name) {
  return form1Picture(control(name));
}

QRect placeOf(Ctl c, std::optional<int> leftTwips) {
  const Form1Picture p = form1Picture(c);
  // leftTwips replaces only the left edge; top, width and height stay the design's.
  return {px(leftTwips.value_or(p.leftTwips)), p.top(), p.width, p.height};
}

int image34LeftOnImage7() {
  return fillerLeft(Ctl::Image7);
}

int image34LeftOnImage8() {
  return fillerLeft(Ctl::Image8);
}

QRect drawingArea() {
  const ControlDesign& d = design(Ctl::Shape1);
  return {px(d.left), px(d.top), px(d.width), px(d.height)};
}

AssetFile pictureOf(Ctl image) {
  const Form1Picture p = form1Picture(image);
  return {p.file, {p.width, p.height}};
}

AssetFile pictureOf(PictureBox box) {
  const auto* w = std::ranges::find(kForm1Widgets, box.name, &WidgetDesign::name);
  const auto* p = std::ranges::find(kPictureBoxPictures, box.name, &PictureBoxPicture::box);
  // The box must be in both tables, and the widget must be of PictureBox kind.
  if (w == kForm1Widgets.end() || w->kind != WidgetKind::PictureBox ||
      p == kPictureBoxPictures.end())
    qFatal("no picture box %s in the design", std::string(box.name).c_str());
  return {w->picture, p->size};
}

AssetFile pictureOf(Form4Role role) {
  const Form4Control& c = form4Control(role);
  // The returned control must carry the requested role and name a picture, otherwise generation
  // stops.
  if (c.role != role || c.picture.empty()) qFatal("no picture of role %d in Form4", int(role));
  return {c.picture, naturalSize(c.width, c.height)};
}

AssetFile pictureOf(ChooserKind kind, Command button) {
  // The first row whose button matches is used. qFatal does not return, so no value follows it.
  for (const ChooserRow& row : chooserDesign(kind).rows)
    if (row.button == button)
      return {row.picture, naturalSize(row.pictureWidth, row.pictureHeight)};
  qFatal("no %s in the chooser", std::string(name(button)).c_str());
}

std::vector<AssetFile> assetFiles() {
  std::vector<AssetFile> out;
  auto add = [&out](const AssetFile& a) {
    // Files are matched by name. A repeat at the same size is skipped and keeps the first
    // occurrence's place; a repeat at another size is fatal.
    const auto same = std::ranges::find(out, a.file, &AssetFile::file);
    if (same == out.end())
      out.push_back(a);
    else if (same->size != a.size)
      qFatal("%s is shown at two sizes", std::string(a.file).c_str());
  };
  for (int i = 0; i < kControlCount; ++i)
    if (const Ctl c = static_cast<Ctl>(i); isImage(c) && !design(c).picture.empty())
      add(pictureOf(c));
  for (const PictureBoxPicture& p : kPictureBoxPictures) add(pictureOf(PictureBox{p.box}));
  add({kForm1Icon, kIconSize});
  for (const Form4Control& c : kForm4Controls)
    if (!c.picture.empty()) add(pictureOf(c.role));
  add({kForm4Icon, kIconSize});
  for (ChooserKind kind : {ChooserKind::Plug, ChooserKind::Shaft})
    for (const ChooserRow& row : chooserDesign(kind).rows) add(pictureOf(kind, row.button));
  return out;
}

}  // namespace obt::artwork
