// The pointer on a screen of twice the density. The window system reports the pointer in device
// pixels, so it lands on half logical pixels: 7.5 twips apart. The drawing takes the pointer where
// it is, so that a point 7.5 twips inside a zone is inside it and 7.5 twips outside is outside,
// on either side of the zone's edge. The events enter Qt at the main window, as the window
// system's do, and what the drawing then shows is read off its pixels.
#include <QPushButton>
#include <QWindow>
#include <ostream>
#include <vector>

#include "view/designed_look.h"
#include "view/view_fixture.h"

namespace {

enum class Kind { ORing, LipSeal };
enum class Gesture {
  Hover,    // the pointer moves there
  Install,  // a click there, then the pointer moves away over the drawing, out of every zone
};

struct Part {
  const char* typeButton;  // none for the bare housing shown at start
  const char* chooserButton;
  int left, top;  // the drawing's corner on the window, twips
};
constexpr Part kBareHousing{nullptr, nullptr, 3720, 2760};
constexpr Part kSmoothShaft{"Command2", "Command1", 5520, 5080};  // the shaft piece Image6

// A seal's picture and its place on the window, twips.
struct Overlay {
  const char* file;  // at twice the resolution
  int left, top, width, height;
};
constexpr Overlay kImage9{"oring_shaft_groove@2x.jpg", 8160, 5040, 180, 2700};
constexpr Overlay kImage10{"oring_shaft_groove@2x.jpg", 7080, 5040, 180, 2700};
constexpr Overlay kImage12{"oring_bore_groove@2x.jpg", 8040, 4840, 270, 3150};
constexpr Overlay kImage13{"oring_bore_groove@2x.jpg", 7080, 4840, 270, 3150};
constexpr Overlay kImage36{"lip_seal_inner_top@2x.jpg", 7030, 4360, 840, 735};

struct Seen {
  Overlay overlay;
  bool drawn;
};

struct HalfPixelCase {
  const char* name;
  Part part;
  Kind kind;
  Gesture gesture;
  double x, y;            // logical pixels of the canvas: window twips / 15
  double twipsX, twipsY;  // the same point in twips relative to the drawing, as the design reads it
  std::vector<Seen> seen;
};

using enum Kind;
using enum Gesture;

// Each point lies half a pixel from a zone's edge, which falls on a whole pixel where the point
// is 7.5 twips from it.
// clang-format off
const HalfPixelCase kCases[] = {
  // The bare housing's halves meet at X 3975 (pixel 513): the inner half is left of it, the outer
  // half right of it, and the edge itself in neither.
  {"InnerHalfBesideTheSplit",   kBareHousing, ORing, Hover, 512.5, 384.5, 3967.5, 3007.5, {{kImage13, true},  {kImage12, false}}},
  {"OuterHalfBesideTheSplit",   kBareHousing, ORing, Hover, 513.5, 384.5, 3982.5, 3007.5, {{kImage13, false}, {kImage12, true}}},
  // The inner half starts after X 3300 (pixel 468).
  {"LeftOfTheInnerHalf",        kBareHousing, ORing, Hover, 467.5, 384.5, 3292.5, 3007.5, {{kImage13, false}}},
  {"InsideTheInnerHalf",        kBareHousing, ORing, Hover, 468.5, 384.5, 3307.5, 3007.5, {{kImage13, true}}},
  // The lip seal's hover zone starts below Y 1800 (pixel 304).
  {"AboveTheLipSealZone",       kBareHousing, LipSeal, Hover, 480.5, 303.5, 3487.5, 1792.5, {{kImage36, false}}},
  {"InsideTheLipSealZone",      kBareHousing, LipSeal, Hover, 480.5, 304.5, 3487.5, 1807.5, {{kImage36, true}}},
  // The upper edge row, which a press installs on the bare housing, starts below Y 2000.
  {"PressAboveTheUpperEdgeRow", kBareHousing, ORing, Install, 520.5, 316.5, 4087.5, 1987.5, {{kImage12, false}}},
  {"PressInTheUpperEdgeRow",    kBareHousing, ORing, Install, 520.5, 317.5, 4087.5, 2002.5, {{kImage12, true}}},
  // The shaft piece splits at X 2190 (pixel 514), which belongs to the outer groove.
  {"ShaftLeftOfTheSplit",       kSmoothShaft, ORing, Hover, 513.5, 420.5, 2182.5, 1227.5, {{kImage10, true},  {kImage9, false}}},
  {"ShaftRightOfTheSplit",      kSmoothShaft, ORing, Hover, 514.5, 420.5, 2197.5, 1227.5, {{kImage10, false}, {kImage9, true}}},
};
// clang-format on

void PrintTo(const HalfPixelCase& c, std::ostream* os) {
  *os << c.name;
}

class HalfPixelPointer : public ProgramFixture,
                         public ::testing::WithParamInterface<HalfPixelCase> {
 protected:
  // One mouse event as the window system hands it to Qt at the main window, at a point of the
  // canvas in logical pixels; the buttons held follow the presses and releases.
  void mouse(QEvent::Type type, QPointF canvasPoint, Qt::MouseButton button = Qt::NoButton) {
    QWindow* w = window().windowHandle();
    const QPointF local = canvasPoint + QPointF(window().canvas()->mapTo(&window(), QPoint(0, 0)));
    Qt::MouseButtons& held = QTestPrivate::qtestMouseButtons;
    if (type == QEvent::MouseButtonPress) held |= button;
    if (type == QEvent::MouseButtonRelease) held &= ~button;
    QTest::lastMouseTimestamp += 20;
    qt_handleMouseEvent(w, local, w->mapToGlobal(local), held, button, type, Qt::NoModifier,
                        QTest::lastMouseTimestamp);
    // The next press is a click of its own, not the second of a double click.
    if (type == QEvent::MouseButtonRelease)
      QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    QCoreApplication::processEvents();
  }

  void click(const char* button) {
    QPushButton* b = window().findChild<QPushButton*>(QLatin1String(button));
    ASSERT_NE(b, nullptr) << button;
    QTest::mouseClick(b, Qt::LeftButton);
  }
  void showPart(const Part& part) {
    if (!part.typeButton) return;
    click(part.typeButton);
    obt::ChooserWindow* shafts = view.chooserWindow(obt::ChooserKind::Shaft);
    ASSERT_NE(shafts, nullptr);
    QTest::mouseClick(shafts->findChild<QPushButton*>(QLatin1String(part.chooserButton)),
                      Qt::LeftButton);
  }

  // Whether the seal's picture is drawn, at twice the resolution, at its place (a margin left
  // out, where a neighbour may lie over its edge).
  bool drawn(const Overlay& o) {
    const QImage shot = grabCanvas().convertToFormat(QImage::Format_RGB32);
    const QImage picture = designed::asset(o.file);
    const QRect place(2 * designed::pixels(o.left), 2 * designed::pixels(o.top),
                      2 * designed::pixels(o.width), 2 * designed::pixels(o.height));
    EXPECT_EQ(picture.size(), place.size()) << o.file;
    const QRect inside = QRect(QPoint(0, 0), place.size()).adjusted(4, 4, -4, -4);
    return shot.copy(inside.translated(place.topLeft())) == picture.copy(inside);
  }
};

TEST_P(HalfPixelPointer, SevenAndAHalfTwipsFromAZoneEdge) {
  const HalfPixelCase& c = GetParam();
  ASSERT_EQ(window().devicePixelRatio(), 2.0);
  // The point is where the case says, in the design's twips.
  ASSERT_EQ(c.x * 15, c.part.left + c.twipsX);
  ASSERT_EQ(c.y * 15, c.part.top + c.twipsY);
  showPart(c.part);
  click(c.kind == ORing ? "Command3" : "Command4");

  const QPointF at(c.x, c.y);
  mouse(QEvent::MouseMove, at);
  if (c.gesture == Install) {
    mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton);
    // Out of every zone: only what is installed stays.
    mouse(QEvent::MouseMove, QPointF(255.5, 191.5));
  }
  for (const Seen& s : c.seen) EXPECT_EQ(drawn(s.overlay), s.drawn) << s.overlay.left;
  EXPECT_TRUE(port.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(HiDpi, HalfPixelPointer, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<HalfPixelCase>& i) {
                           return i.param.name;
                         });

}  // namespace
