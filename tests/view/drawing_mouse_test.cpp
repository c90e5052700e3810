// The drawing driven as a user drives it. Mouse events enter Qt at the main window, as the window
// system's do, and Qt hands them to the canvas: the widget under the pointer, or the one that took
// the press while a button is held, with a move to where a press or release lands first. What the
// window then shows is read off its pixels: a seal's picture drawn at its place or not, and whether
// it stays once the pointer moves on over the drawing (installed). The hint line is read as an
// assistive technology reads it.
#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QWindow>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/designed_layout.h"
#include "designed_look.h"
#include "view_fixture.h"

namespace {

// A part as the user puts it on the drawing: its part-type button, then its chooser's button (none
// for the bare housing, shown at start); and the top-left corner of its drawing on the window, in
// twips.
struct Part {
  const char* typeButton;
  const char* chooser;
  const char* chooserButton;
  int left, top;
};
constexpr Part kBareHousing{nullptr, nullptr, nullptr, 3720, 2760};
constexpr Part kSmoothPlugOutside{"Command1", "Form2", "Command3", 3720, 2760};
constexpr Part kSmoothPlugInside{"Command1", "Form2", "Command4", 3720, 2760};
constexpr Part kShoulderedPlugOutside{"Command1", "Form2", "Command2", 3720, 2760};
constexpr Part kSmoothShaft{"Command2", "Form3", "Command1", 5520, 5080};  // the shaft piece
constexpr Part kShoulderedShaftOutside{"Command2", "Form3", "Command2", 3720, 2790};

enum class Kind { ORing, FlatGasket, LipSeal };

// The pictures of the seals these tests look for, by control.
const std::map<std::string, const char*> kSealPictures = {
    {"Image9", "oring_shaft_groove.jpg"},
    {"Image10", "oring_shaft_groove.jpg"},
    {"Image12", "oring_bore_groove.jpg"},
    {"Image13", "oring_bore_groove.jpg"},
    {"Image23", "oring_section.jpg"},
    {"Image29", "oring_section.jpg"},
    {"Image31", "gasket_patch_plug_outside.jpg"},
    {"Image36", "lip_seal_inner_top.jpg"},
};

class DrawingMouse : public ProgramFixture {
 protected:
  // --- The mouse, at a pixel of the canvas ---
  QPoint inWindow(QPoint canvasPixel) {
    return window().windowHandle()->mapFromGlobal(window().canvas()->mapToGlobal(canvasPixel));
  }
  void move(QPoint p) {
    QWindow* w = window().windowHandle();
    const QPoint at = inWindow(p);
    if (QRect(QPoint(0, 0), w->size()).contains(at)) return QTest::mouseMove(w, at);
    // Beyond the window, where QTest warns: the window system reports a drag there all the same.
    QTest::lastMouseTimestamp += 1;
    qt_handleMouseEvent(w, at, w->mapToGlobal(QPointF(at)), QTestPrivate::qtestMouseButtons,
                        Qt::NoButton, QEvent::MouseMove, Qt::NoModifier, QTest::lastMouseTimestamp);
  }
  void press(QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {}) {
    QTest::mousePress(window().windowHandle(), b, m, inWindow(p));
  }
  void release(QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {}) {
    QTest::mouseRelease(window().windowHandle(), b, m, inWindow(p));
  }

  // --- The windowed controls, by their names ---
  static QPushButton* buttonOf(const char* window, const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String(window) && w->isVisible())
        return w->findChild<QPushButton*>(QLatin1String(name));
    return nullptr;
  }
  static void click(const char* window, const char* button) {
    QPushButton* b = buttonOf(window, button);
    ASSERT_NE(b, nullptr) << window << "." << button;
    QTest::mouseClick(b, Qt::LeftButton);
  }
  void showPart(const Part& part) {
    if (!part.typeButton) return;
    click("Form1", part.typeButton);
    click(part.chooser, part.chooserButton);
  }
  void choose(Kind kind) {
    click("Form1", kind == Kind::ORing        ? "Command3"
                   : kind == Kind::FlatGasket ? "Command5"
                                              : "Command4");
  }

  // --- What the window shows ---
  // Whether a seal's picture is drawn at its design place (a margin left out, where a strip or a
  // neighbour may lie over its edge).
  bool drawn(const char* overlay) {
    const designed::Placed& d = designed::placed(overlay);
    const QRect r = designed::pixelRect(d.left, d.top, d.width, d.height);
    const QImage picture = designed::asset(kSealPictures.at(overlay));
    EXPECT_EQ(picture.size(), r.size()) << overlay;
    const QRect inside = QRect(QPoint(0, 0), r.size()).adjusted(2, 2, -2, -2);
    return designed::shot(window().canvas(), inside.translated(r.topLeft())) ==
           picture.copy(inside);
  }
  // The hint line, as assistive technologies read it.
  std::string hint() {
    QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(window().canvas());
    const QPoint centre =
        window().canvas()->mapToGlobal(designed::pixelRect(3240, 3720, 3615, 255).center());
    QAccessibleInterface* label = canvas->childAt(centre.x(), centre.y());
    return label ? label->text(QAccessible::Name).toStdString() : std::string();
  }
};

// The canvas pixel where the pointer lies at (x, y) twips of a part's drawing, 15 twips to the
// pixel. The point must fall on a whole pixel, so that the probe is exactly the twips it names.
constexpr QPoint pixelOf(const Part& part, int x, int y) {
  const int left = part.left + x, top = part.top + y;
  if (left % 15 != 0 || top % 15 != 0) throw std::invalid_argument("between two pixels");
  return {left / 15, top / 15};
}

// A place on each drawing outside every zone: the pointer moved there leaves only what is
// installed.
constexpr QPoint awayOn(const Part& part) {
  return part.left == kSmoothShaft.left ? pixelOf(part, 180, 920) : pixelOf(part, 105, 105);
}

// --- Points one pixel either side of zone edges ---

enum class Gesture {
  Hover,    // the pointer moves there
  Click,    // a click there (a move, a press, a release); then the window is looked at
  Install,  // a click there, then the pointer moves on over the drawing, away from every zone
};

struct Seen {
  const char* overlay;
  bool drawn;
};

struct EdgeCase {
  const char* name;
  Part part;
  Kind kind;
  Gesture gesture;
  int x, y;  // twips relative to the drawing
  std::vector<Seen> seen;
};

using enum Kind;
using enum Gesture;

// clang-format off
const EdgeCase kEdges[] = {
  // The bare housing with O-rings: a movement previews the bore groove of the half under the
  // pointer over its whole band; a press installs it, but only over the edge rows.
  {"HousingInnerHalfLeftBound",   kBareHousing, ORing, Hover,   3300, 3000, {{"Image13", false}}},
  {"HousingInnerHalfLeftInside",  kBareHousing, ORing, Hover,   3315, 3000, {{"Image13", true}}},
  {"HousingInnerHalfRightInside", kBareHousing, ORing, Hover,   3960, 3000, {{"Image13", true}, {"Image12", false}}},
  {"HousingBetweenTheHalves",     kBareHousing, ORing, Hover,   3975, 3000, {{"Image13", false}, {"Image12", false}}},
  {"HousingOuterHalfLeftInside",  kBareHousing, ORing, Hover,   3990, 3000, {{"Image13", false}, {"Image12", true}}},
  {"HousingBandBottomInside",     kBareHousing, ORing, Hover,   3780, 5160, {{"Image13", true}}},
  {"HousingBandBottomOutside",    kBareHousing, ORing, Hover,   3780, 5175, {{"Image13", false}}},
  {"HousingUpperRowTopOutside",   kBareHousing, ORing, Install, 4080, 1995, {{"Image12", false}}},
  {"HousingUpperRowTopInside",    kBareHousing, ORing, Install, 4080, 2010, {{"Image12", true}}},
  {"HousingUpperRowBottomInside", kBareHousing, ORing, Install, 4080, 2265, {{"Image12", true}}},
  {"HousingUpperRowBottomBound",  kBareHousing, ORing, Install, 4080, 2280, {{"Image12", false}}},
  {"HousingLowerRowTopBound",     kBareHousing, ORing, Install, 4080, 4965, {{"Image12", false}}},
  {"HousingLowerRowTopInside",    kBareHousing, ORing, Install, 4080, 4980, {{"Image12", true}}},
  // The bare housing with lip seals: the hover zone's ends, and the top of the press zone's lower
  // row, where the press reaches the drawing above the previewed picture.
  {"LipHoverTopBound",            kBareHousing, LipSeal, Hover,   3780, 1800, {{"Image36", false}}},
  {"LipHoverTopInside",           kBareHousing, LipSeal, Hover,   3780, 1815, {{"Image36", true}}},
  {"LipHoverBottomInside",        kBareHousing, LipSeal, Hover,   3780, 5295, {{"Image36", true}}},
  {"LipHoverBottomOutside",       kBareHousing, LipSeal, Hover,   3780, 5310, {{"Image36", false}}},
  {"LipLowerRowTopBound",         kBareHousing, LipSeal, Install, 3780, 4965, {{"Image36", false}}},
  {"LipLowerRowTopInside",        kBareHousing, LipSeal, Install, 3780, 4980, {{"Image36", true}}},
  // The shaft piece: split at X 2190, which belongs to the outer groove; a movement previews
  // only between X 1100 and 3500, a press places anywhere.
  {"ShaftSplitLeft",              kSmoothShaft, ORing, Hover, 2175, 1220, {{"Image10", true}, {"Image9", false}}},
  {"ShaftSplitOnTheBound",        kSmoothShaft, ORing, Hover, 2190, 1220, {{"Image10", false}, {"Image9", true}}},
  {"ShaftHoverLeftBoundOutside",  kSmoothShaft, ORing, Hover, 1095, 1220, {{"Image10", false}}},
  {"ShaftHoverLeftBoundInside",   kSmoothShaft, ORing, Hover, 1110, 1220, {{"Image10", true}}},
  {"ShaftPressBeyondLeftBound",   kSmoothShaft, ORing, Click, 1095, 1220, {{"Image10", true}}},
  {"ShaftHoverRightBoundInside",  kSmoothShaft, ORing, Hover, 3495, 1220, {{"Image9", true}}},
  {"ShaftHoverRightBoundOutside", kSmoothShaft, ORing, Hover, 3510, 1220, {{"Image9", false}}},
  {"ShaftPressBeyondRightBound",  kSmoothShaft, ORing, Click, 3510, 1220, {{"Image9", true}}},
  // The shouldered shaft's outer collar face: previewed up to X 5500, pressed beyond.
  {"CollarHoverRightInside",      kShoulderedShaftOutside, ORing, Hover, 5490, 3000, {{"Image29", true}}},
  {"CollarHoverRightOutside",     kShoulderedShaftOutside, ORing, Hover, 5505, 3000, {{"Image29", false}}},
  {"CollarPressBeyondTheHover",   kShoulderedShaftOutside, ORing, Click, 5505, 3000, {{"Image29", true}}},
  {"CollarRowsTopBound",          kShoulderedShaftOutside, ORing, Hover, 5280, 1575, {{"Image29", false}}},
  {"CollarRowsTopInside",         kShoulderedShaftOutside, ORing, Hover, 5280, 1590, {{"Image29", true}}},
  // The smooth plug's inner housing face, split from the bore at X 3900.
  {"HousingFaceRightInside",      kSmoothPlugInside, ORing, Hover, 3885, 990, {{"Image23", true}}},
  {"HousingFaceRightBound",       kSmoothPlugInside, ORing, Hover, 3900, 990, {{"Image23", false}}},
  // The flat gasket on the shouldered plug, which a press installs.
  {"GasketLeftOutside",           kShoulderedPlugOutside, FlatGasket, Install, 3990, 3000, {{"Image31", false}}},
  {"GasketLeftInside",            kShoulderedPlugOutside, FlatGasket, Install, 4005, 3000, {{"Image31", true}}},
  {"GasketBottomInside",          kShoulderedPlugOutside, FlatGasket, Hover,   4500, 5745, {{"Image31", true}}},
  {"GasketBottomOutside",         kShoulderedPlugOutside, FlatGasket, Hover,   4500, 5760, {{"Image31", false}}},
};
// clang-format on

void PrintTo(const EdgeCase& c, std::ostream* os) {
  *os << c.name;
}

class ZoneEdges : public DrawingMouse, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(ZoneEdges, OnePixelEitherSide) {
  const EdgeCase& c = GetParam();
  showPart(c.part);
  choose(c.kind);
  const QPoint p = pixelOf(c.part, c.x, c.y);
  move(p);
  if (c.gesture != Hover) {
    press(p);
    release(p);
  }
  if (c.gesture == Install) move(awayOn(c.part));
  for (const Seen& s : c.seen) EXPECT_EQ(drawn(s.overlay), s.drawn) << s.overlay;
  EXPECT_TRUE(port.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Drawing, ZoneEdges, ::testing::ValuesIn(kEdges),
                         [](const ::testing::TestParamInfo<EdgeCase>& i) { return i.param.name; });

// --- Every mouse button places alike ---

// On the bare housing a press on the outer half's upper edge row installs the bore groove's
// O-rings at once: they stay when the pointer moves on. A movement alone would only preview them.
TEST_F(DrawingMouse, EveryButtonPlacesAlike) {
  const struct {
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
  } presses[] = {{Qt::LeftButton, {}},
                 {Qt::RightButton, {}},
                 {Qt::MiddleButton, {}},
                 {Qt::LeftButton, Qt::ShiftModifier}};
  choose(ORing);
  EXPECT_EQ(hint(), "Cliquer pour installer un joint torique.");
  QAction* reset = window().findChild<QAction*>(QStringLiteral("eff"));
  ASSERT_NE(reset, nullptr);
  const QPoint upperEdgeRow = pixelOf(kBareHousing, 4080, 2115);
  for (const auto& p : presses) {
    SCOPED_TRACE(::testing::Message() << p.button << " with " << p.modifiers);
    reset->trigger();
    QCoreApplication::processEvents();  // the item's handler runs from the event loop
    ASSERT_FALSE(drawn("Image12"));
    move(upperEdgeRow);
    press(upperEdgeRow, p.button, p.modifiers);
    release(upperEdgeRow, p.button, p.modifiers);
    move(awayOn(kBareHousing));
    EXPECT_TRUE(drawn("Image12"));
  }
  EXPECT_EQ(hint(), "Cliquer pour installer un joint torique.");
}

// The lip seal's upper row on the bare housing tells "1" when pressed. Its preview covers that row:
// once a movement has shown it, a press there lands on the picture, which a click installs without
// a word. The press reaches the drawing when the pointer rested there while the kind was chosen
// from the keyboard.
TEST_F(DrawingMouse, TheLipSealsUpperRowTellsOneToAPressThatReachesTheDrawing) {
  const QPoint upperRow = pixelOf(kBareHousing, 3780, 1815);
  move(upperRow);
  QPushButton* lipSeal = buttonOf("Form1", "Command4");
  ASSERT_NE(lipSeal, nullptr);
  lipSeal->setFocus();
  QTest::keyClick(lipSeal, Qt::Key_Space);
  EXPECT_EQ(hint(), "Cliquer pour installer un joint à lèvre.");
  EXPECT_FALSE(drawn("Image36"));
  press(upperRow);
  release(upperRow);
  ASSERT_EQ(port.boxes.size(), 1u);
  EXPECT_EQ(port.boxes[0], (RecordedBox{"1", "Obturance", obt::MsgIcon::None}));
  move(awayOn(kBareHousing));
  EXPECT_TRUE(drawn("Image36"));

  window().findChild<QAction*>(QStringLiteral("eff"))->trigger();
  QCoreApplication::processEvents();  // the item's handler runs from the event loop
  move(upperRow);
  EXPECT_TRUE(drawn("Image36"));
  press(upperRow);
  release(upperRow);
  move(awayOn(kBareHousing));
  EXPECT_TRUE(drawn("Image36"));
  EXPECT_EQ(port.boxes.size(), 1u);
}

// A double click where the seal's picture appears. On the smooth plug a press in the inner half's
// upper edge row shows the bore groove's O-rings and installs nothing; the picture then lies under
// the pointer, and the second click of the double click lands on it and installs it. The press
// reaches the drawing because the pointer rested there while the kind was chosen from the
// keyboard, so that no movement had shown the picture first.
TEST_F(DrawingMouse, TheSecondClickOfADoubleClickInstallsTheSealTheFirstShowed) {
  showPart(kSmoothPlugOutside);
  const QPoint onTheRow = pixelOf(kSmoothPlugOutside, 3480, 2160);
  move(onTheRow);
  QPushButton* oRing = buttonOf("Form1", "Command3");
  ASSERT_NE(oRing, nullptr);
  oRing->setFocus();
  QTest::keyClick(oRing, Qt::Key_Space);
  EXPECT_FALSE(drawn("Image13"));

  QTest::mouseDClick(window().windowHandle(), Qt::LeftButton, {}, inWindow(onTheRow));
  move(awayOn(kSmoothPlugOutside));
  EXPECT_TRUE(drawn("Image13"));
  EXPECT_TRUE(port.boxes.empty());
}

// --- Paths of the pointer: what holds it, what makes a click ---

enum class Op { Move, Press, Release, ReleaseUnheard, Look };
struct Step {
  Op op;
  QPoint at{};
  Qt::MouseButton button = Qt::LeftButton;
  bool drawn = false;             // Look: whether the seal's picture is drawn
  const char* overlay = nullptr;  // Look: the seal looked at, if not the case's
};
Step moveTo(QPoint p) {
  return {Op::Move, p};
}
Step pressAt(QPoint p, Qt::MouseButton b = Qt::LeftButton) {
  return {Op::Press, p, b};
}
Step releaseAt(QPoint p, Qt::MouseButton b = Qt::LeftButton) {
  return {Op::Release, p, b};
}
// The button comes up outside the window, where the window does not hear it: nothing tells the
// program until the pointer comes back.
Step releaseUnheard(Qt::MouseButton b = Qt::LeftButton) {
  return {Op::ReleaseUnheard, {}, b};
}
Step look(bool drawn, const char* overlay = nullptr) {
  return {Op::Look, {}, Qt::NoButton, drawn, overlay};
}

struct PathCase {
  const char* name;
  Part part;
  const char* overlay;  // the seal looked at
  std::vector<Step> steps;
};

// On the smooth plug (outside) a movement over the inner half's band previews the bore groove's
// O-rings, Image13, and a press there writes nothing: only a click on the shown picture installs
// them. Image13 then takes the pointer where it lies over the drawing.
constexpr QPoint kBand = pixelOf(kSmoothPlugOutside, 3780, 3000);
constexpr QPoint kOnPicture = pixelOf(kSmoothPlugOutside, 3480, 3240);
constexpr QPoint kAway = awayOn(kSmoothPlugOutside);
constexpr QPoint kAwayToo = kAway + QPoint(3, 0);
// The outer half's band, which previews Image12 there.
constexpr QPoint kPlugOuterBand = pixelOf(kSmoothPlugOutside, 4080, 3000);
// Beyond the window's right edge: a drag goes on there while the button is held.
constexpr QPoint kOutsideTheWindow{800, 300};
// On the bare housing: the outer half's band previews Image12; below the band, Image12 lies over
// the drawing.
constexpr QPoint kOuterBand = pixelOf(kBareHousing, 4080, 3000);
constexpr QPoint kBelowTheOuterBand = pixelOf(kBareHousing, 4380, 5190);

// clang-format off
const PathCase kPaths[] = {
  {"AReleaseAPixelAwayOnThePictureClicks", kSmoothPlugOutside, "Image13",
   {moveTo(kBand), look(true), moveTo(kOnPicture), pressAt(kOnPicture),
    releaseAt(kOnPicture + QPoint(1, 0)), moveTo(kAway), look(true)}},
  {"ADragOffThePictureAndBackClicks", kSmoothPlugOutside, "Image13",
   {moveTo(kBand), moveTo(kOnPicture), pressAt(kOnPicture, Qt::MiddleButton), moveTo(kAway),
    look(true), moveTo(kOnPicture), releaseAt(kOnPicture, Qt::MiddleButton), moveTo(kAway),
    look(true)}},
  {"AReleaseOffThePictureDoesNotClick", kSmoothPlugOutside, "Image13",
   {moveTo(kBand), moveTo(kOnPicture), pressAt(kOnPicture), releaseAt(kAway), look(true),
    moveTo(kAwayToo), look(false)}},
  {"APressOnTheDrawingReleasedOnThePictureDoesNotClick", kSmoothPlugOutside, "Image13",
   {moveTo(kBand), pressAt(kBand), moveTo(kOnPicture), releaseAt(kOnPicture), moveTo(kAway),
    look(false)}},
  {"AReleaseWhileAnotherButtonIsHeldDoesNotClick", kSmoothPlugOutside, "Image13",
   {moveTo(kBand), moveTo(kOnPicture), pressAt(kOnPicture), pressAt(kOnPicture, Qt::RightButton),
    releaseAt(kOnPicture), moveTo(kAway), look(true), releaseAt(kAway, Qt::RightButton),
    moveTo(kAwayToo), look(false)}},
  {"TheLastReleaseClicks", kSmoothPlugOutside, "Image13",
   {moveTo(kBand), moveTo(kOnPicture), pressAt(kOnPicture), pressAt(kOnPicture, Qt::MiddleButton),
    releaseAt(kOnPicture, Qt::MiddleButton), moveTo(kAway), look(true), moveTo(kOnPicture),
    releaseAt(kOnPicture), moveTo(kAway), look(true)}},
  // A release the window never hears (the button came up outside it) ends the hold all the same:
  // the next movement goes to what lies under the pointer, wherever it comes back.
  {"AReleaseOutsideTheWindowEndsTheHoldAtTheNextMove", kSmoothPlugOutside, "Image13",
   {moveTo(kBand), moveTo(kOnPicture), pressAt(kOnPicture), moveTo(kOutsideTheWindow),
    releaseUnheard(), moveTo(kAway), look(false)}},
  {"AReleaseOutsideTheWindowEndsTheHoldWhereverThePointerComesBack", kSmoothPlugOutside, "Image13",
   {moveTo(kBand), moveTo(kOnPicture), pressAt(kOnPicture), moveTo(kOutsideTheWindow),
    releaseUnheard(), moveTo(kPlugOuterBand), look(false), look(true, "Image12")}},
  {"ThePressedDrawingHearsEveryMoveWhileHeld", kBareHousing, "Image12",
   {moveTo(kAway), pressAt(kAway), moveTo(kOuterBand), look(true), moveTo(kBelowTheOuterBand),
    look(false), releaseAt(kBelowTheOuterBand), moveTo(kOuterBand), look(true),
    moveTo(kBelowTheOuterBand), look(true)}},
};
// clang-format on

void PrintTo(const PathCase& c, std::ostream* os) {
  *os << c.name;
}

class PointerPaths : public DrawingMouse, public ::testing::WithParamInterface<PathCase> {};

TEST_P(PointerPaths, WhatTheWindowShows) {
  const PathCase& c = GetParam();
  showPart(c.part);
  choose(ORing);
  int n = 0;
  for (const Step& s : c.steps) {
    ++n;
    switch (s.op) {
      case Op::Move:
        move(s.at);
        break;
      case Op::Press:
        press(s.at, s.button);
        break;
      case Op::Release:
        release(s.at, s.button);
        break;
      case Op::ReleaseUnheard:
        QTestPrivate::qtestMouseButtons.setFlag(s.button, false);
        break;
      case Op::Look:
        EXPECT_EQ(drawn(s.overlay ? s.overlay : c.overlay), s.drawn) << "step " << n;
        break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Drawing, PointerPaths, ::testing::ValuesIn(kPaths),
                         [](const ::testing::TestParamInfo<PathCase>& i) { return i.param.name; });

}  // namespace
