// Each overlay, laid at its design place on the drawing it belongs to, continues that drawing:
// the outlines that run into its edges go on inside it, and the colours on both sides of its
// edges match where the seal does not reach them.
#include <gtest/gtest.h>

#include "tests/artwork/artwork_test_support.h"

namespace obt::artwork::test {
namespace {

enum class Side { Left, Right, Top, Bottom };

struct Seam {
  Side side;
  bool linesRunIn;         // every outline that meets this edge from outside goes on inside
  double colourMatch = 0;  // share of the edge whose colour goes on across it (0: not checked)
};

struct Pair {
  const char* name;
  std::vector<Placed> beneath;  // back to front
  Placed overlay;
  std::vector<Seam> seams;
};

const Pair kPairs[] = {
    {"Image12OnImage1",
     {{"Image1"}},
     {"Image12"},
     {{Side::Left, true, 0.9},
      {Side::Right, true, 0.9},
      {Side::Top, true, 0.95},
      {Side::Bottom, true, 0.95}}},
    {"Image13OnImage2",
     {{"Image1"}, {"Image2"}},
     {"Image13"},
     {{Side::Left, true, 0.9}, {Side::Right, true, 0.9}, {Side::Top, true, 0.95}}},
    {"Image9OnImage7",
     {{"Image1"}, {"Image7"}},
     {"Image9"},
     {{Side::Left, true, 0.85}, {Side::Right, true, 0.85}}},
    {"Image10OnImage8",
     {{"Image1"}, {"Image8"}},
     {"Image10"},
     {{Side::Left, true, 0.85}, {Side::Right, true, 0.85}}},
    {"Image9OnImage6", {{"Image1"}, {"Image6"}}, {"Image9"}, {{Side::Left, true, 0.8}}},
    {"Image11OnImage5",
     {{"Image1"}, {"Image5"}},
     {"Image11"},
     {{Side::Left, true, 0.85}, {Side::Right, true, 0.85}}},
    {"Image18OnImage4",
     {{"Image1"}, {"Image4"}},
     {"Image18"},
     {{Side::Left, true, 0.85}, {Side::Right, true, 0.85}}},
    {"Image14OnImage4",
     {{"Image1"}, {"Image4"}},
     {"Image14"},
     {{Side::Left, true}, {Side::Top, true}, {Side::Bottom, true, 0.8}}},
    {"Image15OnImage4",
     {{"Image1"}, {"Image4"}},
     {"Image15"},
     {{Side::Left, true, 0.8}, {Side::Top, true, 0.8}}},
    {"Image16OnImage5",
     {{"Image1"}, {"Image5"}},
     {"Image16"},
     {{Side::Right, true}, {Side::Top, true}, {Side::Bottom, true, 0.8}}},
    {"Image17OnImage5",
     {{"Image1"}, {"Image5"}},
     {"Image17"},
     {{Side::Right, true, 0.8}, {Side::Bottom, true}, {Side::Top, true, 0.8}}},
    {"Image22OnImage7",
     {{"Image1"}, {"Image7"}},
     {"Image22"},
     {{Side::Top, true, 0.9}, {Side::Right, true, 0.7}}},
    // One picture serves every O-ring section: its lavender top row may cut a face line.
    {"Image23OnImage3",
     {{"Image1"}, {"Image3"}},
     {"Image23"},
     {{Side::Top, false, 0.9}, {Side::Right, true, 0.9}}},
    {"Image31OnImage4", {{"Image1"}, {"Image4"}}, {"Image31"}, {{Side::Left, true, 0.95}}},
    {"Image32OnImage5", {{"Image1"}, {"Image5"}}, {"Image32"}, {{Side::Right, true, 0.95}}},
    {"Image33OnImage7",
     {{"Image1"}, {"Image7"}},
     {"Image33"},
     {{Side::Right, true, 0.95}, {Side::Top, true, 0.95}}},
    {"Image34OnImage7",
     {{"Image1"}, {"Image7"}},
     {"Image34", image34LeftOnImage7()},
     {{Side::Left, true, 0.95}, {Side::Top, true}, {Side::Bottom, true}}},
    {"Image35OnImage8",
     {{"Image1"}, {"Image8"}},
     {"Image35"},
     {{Side::Left, true, 0.95}, {Side::Top, true, 0.95}}},
    {"Image34OnImage8",
     {{"Image1"}, {"Image8"}},
     {"Image34", image34LeftOnImage8()},
     {{Side::Right, true, 0.95}, {Side::Top, true}, {Side::Bottom, true}}},
    // Its bottom row is the shaft's edge all along, across the shoulder's face too.
    {"Image36OnImage8",
     {{"Image1"}, {"Image8"}},
     {"Image36"},
     {{Side::Right, true}, {Side::Bottom, false, 0.95}}},
    {"Image36OnImage7",
     {{"Image1"}, {"Image7"}},
     {"Image36"},
     {{Side::Left, true}, {Side::Right, true}, {Side::Bottom, true, 0.95}}},
    {"Image37OnImage8",
     {{"Image1"}, {"Image8"}},
     {"Image37"},
     {{Side::Right, true, 0.9}, {Side::Bottom, true}}},
    {"Image38OnImage7",
     {{"Image1"}, {"Image7"}},
     {"Image38"},
     {{Side::Left, true}, {Side::Bottom, true, 0.95}}},
    {"Image39OnImage7",
     {{"Image1"}, {"Image7"}},
     {"Image39"},
     {{Side::Left, true}, {Side::Bottom, true}}},
};

void PrintTo(const Pair& p, std::ostream* os) {
  *os << p.name;
}

// Walks one edge of the overlay: `inside` is the overlay's own pixel on the edge, `outside` and
// `further` the drawing's two pixels beyond it.
struct EdgePixel {
  QPoint inside;
  QPoint outside;
  QPoint further;
};

std::vector<EdgePixel> edge(QRect r, Side side) {
  std::vector<EdgePixel> out;
  const bool vertical = side == Side::Left || side == Side::Right;
  const QPoint step = side == Side::Left    ? QPoint(-1, 0)
                      : side == Side::Right ? QPoint(1, 0)
                      : side == Side::Top   ? QPoint(0, -1)
                                            : QPoint(0, 1);
  const int n = vertical ? r.height() : r.width();
  for (int i = 0; i < n; ++i) {
    QPoint in = side == Side::Left    ? QPoint(r.left(), r.top() + i)
                : side == Side::Right ? QPoint(r.right(), r.top() + i)
                : side == Side::Top   ? QPoint(r.left() + i, r.top())
                                      : QPoint(r.left() + i, r.bottom());
    out.push_back({in, in + step, in + 2 * step});
  }
  return out;
}

class OverlayOnDrawing : public testing::TestWithParam<Pair> {};

TEST_P(OverlayOnDrawing, ContinuesTheDrawingAcrossItsEdges) {
  const Pair& pair = GetParam();
  std::vector<Placed> layers = pair.beneath;
  const QImage drawing = window(layers);
  layers.push_back(pair.overlay);
  const QImage shown = window(layers);
  const QRect r = windowRect(pair.overlay);
  const char* sides[] = {"left", "right", "top", "bottom"};
  for (const Seam& seam : pair.seams) {
    const char* side = sides[static_cast<int>(seam.side)];
    int matching = 0, total = 0;
    for (const EdgePixel& e : edge(r, seam.side)) {
      const QRgb in = shown.pixel(e.inside), out = drawing.pixel(e.outside);
      ++total;
      matching += distance(in, {qRed(out), qGreen(out), qBlue(out)}) <= 28;
      // An outline of the drawing that runs up to the edge (not one that runs along it).
      if (seam.linesRunIn && isBlack(out) && isBlack(drawing.pixel(e.further))) {
        EXPECT_TRUE(isBlack(in)) << pair.name << ": the outline at " << e.outside.x() << ","
                                 << e.outside.y() << " stops at the " << side
                                 << " edge; inside it is " << describe(in);
      }
    }
    if (seam.colourMatch > 0) {
      EXPECT_GE(static_cast<double>(matching) / total, seam.colourMatch)
          << pair.name << ": colours do not go on across the " << side << " edge";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Overlays, OverlayOnDrawing, testing::ValuesIn(kPairs),
                         [](const testing::TestParamInfo<Pair>& info) { return info.param.name; });

// The outlines that must cross the seams are really there: each pair's drawing has black lines
// reaching the checked edges, or the checks above would prove nothing.
TEST(OverlayOnDrawing, BoreOutlinesReachTheBoreGroovesEdges) {
  const QImage drawing = window({{"Image1"}});
  const QRect r = windowRect({"Image12"});
  int crossings = 0;
  for (const EdgePixel& e : edge(r, Side::Left))
    crossings += isBlack(drawing.pixel(e.outside)) && isBlack(drawing.pixel(e.further));
  EXPECT_EQ(crossings, 2);  // the bore's upper and lower outlines
}

// Image19 to Image30 show one picture, drawn apart from any drawing: nothing but their places in
// the design table puts them on the housing. Each pair is one O-ring cut by the section at the top
// and at the bottom, pressed against one line of the housing the generator draws: the bore's
// edge, or the housing's inner or outer face.
enum class Line { BoreTop, BoreBottom, InnerFace, OuterFace };

struct RingSection {
  const char* control;
  const char* otherSection;  // the same ring's section on the other side of the bore
  Line line;
  int gap;  // pixels between the ring and the line: 0 when it lies on it
};

const RingSection kRingSections[] = {
    {"Image19", "Image20", Line::BoreBottom, 0},
    {"Image20", "Image19", Line::BoreTop, 1},
    {"Image21", "Image22", Line::BoreBottom, 0},
    {"Image22", "Image21", Line::BoreTop, 1},
    {"Image23", "Image24", Line::InnerFace, 0},
    {"Image24", "Image23", Line::InnerFace, 0},
    {"Image25", "Image26", Line::OuterFace, 0},
    {"Image26", "Image25", Line::OuterFace, 0},
    // The collar-face rings sit in a groove of the part, one pixel short of the housing's face.
    {"Image27", "Image28", Line::InnerFace, 2},
    {"Image28", "Image27", Line::InnerFace, 2},
    {"Image29", "Image30", Line::OuterFace, 0},
    {"Image30", "Image29", Line::OuterFace, 0},
};

void PrintTo(const RingSection& r, std::ostream* os) {
  *os << r.control;
}

// The ring in its picture laid at the control's design place, in window pixels: every pixel that
// is not the wall's lavender around it.
QRect ringOnWindow(std::string_view control) {
  const QImage img = loadAsset(form1Picture(control).file).convertToFormat(QImage::Format_RGB32);
  QRect ring;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (distance(img.pixel(x, y), kWallLavender) > 40) ring |= QRect(x, y, 1, 1);
  return ring.translated(windowRect({control}).topLeft());
}

class RingSectionOnTheHousing : public testing::TestWithParam<RingSection> {};

TEST_P(RingSectionOnTheHousing, PressesAgainstItsLineOppositeItsOtherSection) {
  const RingSection& r = GetParam();
  const QRect ring = ringOnWindow(r.control), other = ringOnWindow(r.otherSection);
  ASSERT_FALSE(ring.isEmpty());
  // From the ring's nearest pixel to the line, counted towards the line: negative when the ring
  // crosses it. The bore-circle rings are offered on the shafts' drawings, whose bore is the
  // housing's own; the face rings do not depend on the bore's rows.
  using namespace housing;
  int gap = 0;
  switch (r.line) {
    case Line::BoreTop:
      gap = kBoreTopY - ring.bottom();
      break;
    case Line::BoreBottom:
      gap = ring.top() - kBoreBottomY;
      break;
    case Line::InnerFace:
      gap = ring.left() >= kInnerFaceX ? ring.left() - kInnerFaceX : kInnerFaceX - ring.right();
      break;
    case Line::OuterFace:
      gap = ring.right() <= kOuterFaceX ? kOuterFaceX - ring.right() : ring.left() - kOuterFaceX;
      break;
  }
  EXPECT_EQ(gap, r.gap) << r.control << "'s ring lies at " << ring.x() << "," << ring.y() << " "
                        << ring.width() << "x" << ring.height();
  // One ring: both sections in the same columns, mirror images about the bore's axis (to a
  // pixel: one picture serves the upper and the lower section).
  EXPECT_EQ(ring.left(), other.left()) << r.control << " and " << r.otherSection;
  EXPECT_LE(std::abs(ring.top() + other.bottom() - kMirrorSum), 1)
      << r.control << " and " << r.otherSection << " are not mirror images about the bore's axis";
}

INSTANTIATE_TEST_SUITE_P(Overlays, RingSectionOnTheHousing, testing::ValuesIn(kRingSections),
                         [](const testing::TestParamInfo<RingSection>& info) {
                           return std::string(info.param.control);
                         });

}  // namespace
}  // namespace obt::artwork::test
