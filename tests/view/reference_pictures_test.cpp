// Reference pictures of every window. Each state is reached as a user reaches it, by real input
// on the real widgets; then each window it shows is taken whole (the main window with its menu
// bar) and compared pixel for pixel with a committed picture of tests/references/, named for what
// it shows and the density it was taken at: @1x in view_tests, @2x in hidpi_view_tests. The
// states show every control and every look at least once: the design state, each drawing with
// each kind of seal, previews, the flat gasket and the collar-face grooves, each verdict with its
// marks and its analysis, fields enabled, disabled and with selected text, a button held down,
// the two choosers, and the windows' icons.
//
// A difference fails the test and leaves, under the build's tests/references/, the picture taken
// and a picture of the difference (the reference pale, the differing pixels magenta). After a
// deliberate change of the look, `make references` takes every picture anew: with
// OBTURANCE_WRITE_REFERENCES set, a picture that differs from its reference, or has none, is
// written in its place.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QStyleHints>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "view_fixture.h"

using namespace obt;

namespace {

// The screen's density: the design's in view_tests, twice it in hidpi_view_tests (Qt reads the
// scale factor once, when the application starts).
#ifdef OBTURANCE_TEST_SCALE_FACTOR
constexpr int kDensity = 2;
#else
constexpr int kDensity = 1;
#endif

// The user's acts, played as real input on the real widgets. Pointer positions are canvas
// pixels, which the pointer events carry as window twips.
class User {
 public:
  User(std::function<void(const UserEvent&)> play, ProgramView& view)
      : play_(std::move(play)), view_(view) {}

  void plug(Command variant) {
    click(Form::Form1, Command::Command1);
    click(Form::Form2, variant);
  }
  void shaft(Command variant) {
    click(Form::Form1, Command::Command2);
    click(Form::Form3, variant);
  }
  void oRings() { click(Form::Form1, Command::Command3); }
  void flatGaskets() { click(Form::Form1, Command::Command5); }
  void lipSeals() { click(Form::Form1, Command::Command4); }
  void hover(int x, int y) { play_(PointerMoved{twips(x), twips(y), 0}); }
  // Points there and presses once: the seal of the place shows.
  void press(int x, int y) {
    hover(x, y);
    play_(PointerPressed{twips(x), twips(y)});
    play_(PointerReleased{twips(x), twips(y), 0});
  }
  // Points there and clicks twice without moving: the press shows the seal, the second click
  // lands on its picture and installs it.
  void install(int x, int y) {
    press(x, y);
    play_(PointerPressed{twips(x), twips(y)});
    play_(PointerReleased{twips(x), twips(y), 0});
  }
  void type(TextField field, const char* text) { play_(TextChanged{field, text}); }
  void check() { click(Form::Form1, Command::Command6); }
  // The mouse button held down on a button, not released.
  void holdDown(Command button) {
    QTest::mousePress(view_.form1Window().button(button), Qt::LeftButton);
  }
  void holdDown(ChooserKind chooser, Command button) {
    QTest::mousePress(view_.chooserWindow(chooser)->button(button), Qt::LeftButton);
  }
  // Keys in the field that has the focus: Shift with the left arrow, `n` times.
  void selectLeftwards(TextField field, int n) {
    for (int i = 0; i < n; ++i)
      QTest::keyClick(view_.form1Window().field(field), Qt::Key_Left, Qt::ShiftModifier);
  }

 private:
  static float twips(int pixels) { return static_cast<float>(pixels * kTwipsPerPixel); }
  void click(Form form, Command button) { play_(ButtonClicked{form, button}); }

  std::function<void(const UserEvent&)> play_;
  ProgramView& view_;
};

// What a picture is taken of: a window, or the icons of the windows that have one.
enum class Take { Form1, Form2, Form3, Form4, WindowIcons };

// Density 1 takes every picture; density 2, whose pictures weigh four times as much, takes those
// that show, between them, every drawing, seal picture, hatching and suggestion picture, each
// window and each kind of mark.
enum class Densities { One, Both };

struct Picture {
  Take of;
  const char* name;  // the file's name before its density
  Densities at = Densities::One;
  bool takenHere() const { return kDensity == 1 || at == Densities::Both; }
};

struct State {
  const char* name;
  std::function<void(User&)> reach;
  std::vector<Picture> pictures;
  bool takenHere() const {
    return std::ranges::any_of(pictures, [](const Picture& p) { return p.takenHere(); });
  }
};

void PrintTo(const State& s, std::ostream* os) {
  *os << s.name;
}

constexpr Densities kBoth = Densities::Both;
constexpr Command kFirst = Command::Command1, kSecond = Command::Command2,
                  kThird = Command::Command3, kFourth = Command::Command4;

// Canvas pixels where the seals of the drawings show and install, found as a user finds them.
// The bore crosses the housing's right wall: its inner half runs from column 469 to 512, its
// outer half from 514 to 559. A ring's upper section lies about row 325 (on the shouldered
// shafts 328), its lower one about row 520, the faces' rings about row 310, the grooves of the
// parts in the bore about row 400.
// clang-format off
const std::vector<State> kStates = {
  {"form1_design_state", [](User&) {}, {{Take::Form1, "form1_design_state", kBoth}}},
  {"form1_check_button_held", [](User& u) {
     u.type(TextField::Text1, "12.5");
     u.holdDown(Command::Command6);
   }, {{Take::Form1, "form1_check_button_held"}}},
  {"form1_text_selected", [](User& u) {
     u.type(TextField::Text1, "12.5");
     u.selectLeftwards(TextField::Text1, 2);
   }, {{Take::Form1, "form1_text_selected"}}},

  {"drawing_bare_housing_lip_seals", [](User& u) {
     u.lipSeals();
     u.press(480, 520);  // the inner end, installed by the press
     u.hover(540, 420);  // the outer end, previewed
   }, {{Take::Form1, "drawing_bare_housing_lip_seal_installed_and_previewed", kBoth}}},
  {"drawing_bare_housing_orings", [](User& u) {
     u.oRings();
     u.press(480, 325);
     u.press(545, 325);
   }, {{Take::Form1, "drawing_bare_housing_bore_orings"}}},

  {"drawing_smooth_plug_outside_orings", [](User& u) {
     u.plug(kThird);
     u.oRings();
     u.install(480, 325);  // bore, inner half
     u.install(545, 325);  // bore, outer half
     u.install(552, 310);  // the housing's outer face
   }, {{Take::Form1, "drawing_smooth_plug_outside_orings", kBoth}}},
  {"drawing_smooth_plug_outside_flat_gasket", [](User& u) {
     u.plug(kThird);
     u.flatGaskets();
     u.press(540, 400);
   }, {{Take::Form1, "drawing_smooth_plug_outside_flat_gasket", kBoth}}},
  {"drawing_smooth_plug_inside_orings", [](User& u) {
     u.plug(kFourth);
     u.oRings();
     u.install(480, 325);
     u.install(545, 325);
     u.install(474, 310);  // the housing's inner face
   }, {{Take::Form1, "drawing_smooth_plug_inside_orings", kBoth}}},
  {"drawing_smooth_plug_inside_flat_gasket", [](User& u) {
     u.plug(kFourth);
     u.flatGaskets();
     u.press(430, 384);
   }, {{Take::Form1, "drawing_smooth_plug_inside_flat_gasket", kBoth}}},
  {"drawing_shouldered_plug_outside_orings", [](User& u) {
     u.plug(kSecond);
     u.oRings();
     u.install(565, 310);  // the collar's face, with its groove
     u.install(552, 310);  // the housing's outer face
     u.install(480, 325);  // bore, inner half
     u.install(552, 327);  // the outer corner
     u.install(548, 400);  // the spigot's groove
   }, {{Take::Form1, "drawing_shouldered_plug_outside_orings_and_collar_groove", kBoth}}},
  {"drawing_shouldered_plug_outside_flat_gasket", [](User& u) {
     u.plug(kSecond);
     u.flatGaskets();
     u.press(548, 384);  // installed by the press
   }, {{Take::Form1, "drawing_shouldered_plug_outside_flat_gasket", kBoth}}},
  {"drawing_shouldered_plug_inside_orings", [](User& u) {
     u.plug(kFirst);
     u.oRings();
     u.install(474, 327);  // the inner corner
     u.install(545, 325);  // bore, outer half
     u.install(474, 310);  // the housing's inner face
     u.install(478, 400);  // the spigot's groove
   }, {{Take::Form1, "drawing_shouldered_plug_inside_orings", kBoth}}},
  {"drawing_shouldered_plug_inside_flat_gasket", [](User& u) {
     u.plug(kFirst);
     u.flatGaskets();
     u.press(430, 384);
   }, {{Take::Form1, "drawing_shouldered_plug_inside_flat_gasket", kBoth}}},

  {"drawing_smooth_shaft_orings", [](User& u) {
     u.shaft(kFirst);
     u.oRings();
     u.install(478, 400);  // the shaft's groove, inner half
     u.install(548, 400);  // the shaft's groove, outer half
     u.install(480, 325);  // bore, inner half, above the shaft
     u.install(545, 325);  // bore, outer half
   }, {{Take::Form1, "drawing_smooth_shaft_orings", kBoth}}},
  {"drawing_smooth_shaft_lip_seals", [](User& u) {
     u.shaft(kFirst);
     u.lipSeals();
     u.press(480, 520);  // the inner end, installed by the press
     u.hover(540, 530);  // the outer end, previewed beside the shaft
   }, {{Take::Form1, "drawing_smooth_shaft_lip_seal_installed_and_previewed"}}},
  {"drawing_shouldered_shaft_outside_orings", [](User& u) {
     u.shaft(kSecond);
     u.oRings();
     u.install(485, 328);  // two circles in the bore, inner half
     u.install(540, 328);  // two circles in the bore, outer half
     u.install(478, 400);  // the shaft's groove, inner half
     u.install(548, 400);  // the shaft's groove, outer half
     u.install(565, 310);  // the shoulder's face, with its groove
     u.install(552, 310);  // the housing's outer face
   }, {{Take::Form1, "drawing_shouldered_shaft_outside_orings_and_collar_groove", kBoth}}},
  {"drawing_shouldered_shaft_outside_flat_gasket", [](User& u) {
     u.shaft(kSecond);
     u.flatGaskets();
     u.install(570, 400);  // the click lands on the moved shoulder
   }, {{Take::Form1, "drawing_shouldered_shaft_outside_flat_gasket", kBoth}}},
  {"drawing_shouldered_shaft_outside_lip_seals", [](User& u) {
     u.shaft(kSecond);
     u.lipSeals();
     u.install(480, 525);  // the inner end
     u.hover(540, 420);    // the outer end, previewed
   }, {{Take::Form1, "drawing_shouldered_shaft_outside_lip_seal_installed_and_previewed"}}},
  {"drawing_shouldered_shaft_inside_orings", [](User& u) {
     u.shaft(kThird);
     u.oRings();
     u.install(474, 310);  // the housing's inner face
     u.install(462, 310);  // the shoulder's face, with its groove
     u.install(485, 328);
     u.install(540, 328);
     u.install(478, 400);
     u.install(548, 400);
   }, {{Take::Form1, "drawing_shouldered_shaft_inside_orings_and_collar_groove", kBoth}}},
  {"drawing_shouldered_shaft_inside_flat_gasket", [](User& u) {
     u.shaft(kThird);
     u.flatGaskets();
     u.install(467, 386);  // the click lands on the filler strip
   }, {{Take::Form1, "drawing_shouldered_shaft_inside_flat_gasket", kBoth}}},
  {"drawing_shouldered_shaft_inside_lip_seals", [](User& u) {
     u.shaft(kThird);
     u.lipSeals();
     u.install(480, 525);
     u.hover(540, 420);
   }, {{Take::Form1, "drawing_shouldered_shaft_inside_lip_seal_installed_and_previewed"}}},

  // The verdicts, each with the main window's marks and the analysis window.
  {"check_ok", [](User& u) {
     u.shaft(kSecond);
     u.lipSeals();
     u.install(470, 308);
     u.type(TextField::Text1, "10");
     u.check();
   }, {{Take::Form1, "verdict_assembly_ok", kBoth}, {Take::Form4, "analysis_all_well", kBoth}}},
  {"check_rules_broken", [](User& u) {
     u.plug(kSecond);
     u.oRings();
     u.install(550, 327);  // the outer corner
     u.install(546, 400);  // the spigot's groove: the two face each other
     u.type(TextField::Text1, "100");
     u.check();
   }, {{Take::Form1, "verdict_assembly_invalid", kBoth},
       {Take::Form4, "analysis_two_seals_face_to_face", kBoth}}},
  {"check_leaks_outward", [](User& u) {
     u.shaft(kThird);
     u.oRings();
     u.install(546, 400);
     u.type(TextField::Text1, "150");
     u.check();
   }, {{Take::Form1, "verdict_leaks_outward", kBoth},
       {Take::Form4, "analysis_quad_ring_suggested", kBoth}}},
  {"check_leaks_inward", [](User& u) {
     u.shaft(kSecond);
     u.lipSeals();
     u.install(470, 308);
     u.type(TextField::Text2, "10");
     u.check();
   }, {{Take::Form1, "verdict_leaks_inward"},
       {Take::Form4, "analysis_lip_seal_wrong_way", kBoth}}},
  {"check_leaks_both_ways", [](User& u) { u.check(); },
   {{Take::Form1, "verdict_leaks_both_ways", kBoth}, {Take::Form4, "analysis_no_seal", kBoth},
    {Take::WindowIcons, "window_icons", kBoth}}},
  {"check_flat_gasket_on_shaft", [](User& u) {
     u.shaft(kThird);
     u.flatGaskets();
     u.install(467, 386);
     u.check();
   }, {{Take::Form4, "analysis_flat_gasket_on_moving_shaft", kBoth}}},
  {"check_lip_seal_suggested", [](User& u) {
     u.shaft(kSecond);
     u.oRings();
     u.install(546, 400);
     u.type(TextField::Text1, "250");
     u.check();
   }, {{Take::Form4, "analysis_lip_seal_suggested", kBoth}}},

  {"chooser_plug", [](User& u) {
     u.plug(kThird);
     u.shaft(kFirst);
     u.plug(kFirst);
   }, {{Take::Form2, "chooser_plug", kBoth}}},
  {"chooser_shaft_button_held", [](User& u) {
     u.shaft(kSecond);
     u.holdDown(ChooserKind::Shaft, kThird);
   }, {{Take::Form3, "chooser_shaft_button_held", kBoth}}},
};
// clang-format on

std::vector<State> statesAtThisDensity() {
  std::vector<State> states;
  std::ranges::copy_if(kStates, std::back_inserter(states), &State::takenHere);
  return states;
}

std::string fileName(const char* name) {
  return std::string(name) + "@" + std::to_string(kDensity) + "x.png";
}

QString path(const char* dir, const std::string& file) {
  return QString::fromUtf8(dir) + QLatin1Char('/') + QString::fromStdString(file);
}

bool writing() {
  return std::getenv("OBTURANCE_WRITE_REFERENCES") != nullptr;
}

// The window icons at both sizes a title bar and a task bar show, side by side on the button face:
// the main window's, then the analysis window's.
QImage windowIcons(const std::vector<QIcon>& icons, qreal ratio) {
  const int sizes[] = {16, 32};
  QImage img(QSize(4 + static_cast<int>(icons.size()) * (16 + 4 + 32 + 4), 40) * ratio,
             QImage::Format_RGB32);
  img.setDevicePixelRatio(ratio);
  img.fill(QColor(240, 240, 240));
  QPainter p(&img);
  int x = 4;
  for (const QIcon& icon : icons)
    for (int size : sizes) {
      p.drawPixmap(x, 4, icon.pixmap(QSize(size, size), ratio));
      x += size + 4;
    }
  return img;
}

// Compares a picture with its reference, pixel for pixel; on a difference writes the picture and
// the difference beside the build and says where they are.
::testing::AssertionResult sameAsReference(const QImage& taken, const char* name) {
  const std::string file = fileName(name);
  const QString reference = path(OBTURANCE_REFERENCES_DIR, file);
  const QImage expected = QImage(reference).convertToFormat(QImage::Format_RGB32);
  if (writing()) {
    if (expected != taken.convertToFormat(QImage::Format_RGB32)) {
      QImageWriter writer(reference, "png");
      writer.setQuality(0);  // the smallest file
      if (!writer.write(taken))
        return ::testing::AssertionFailure() << "cannot write " << reference.toStdString();
      std::printf("wrote %s\n", reference.toStdString().c_str());
    }
    return ::testing::AssertionSuccess();
  }
  QDir().mkpath(QStringLiteral(OBTURANCE_REFERENCES_OUT));
  const QString shot = path(OBTURANCE_REFERENCES_OUT, file);
  if (expected.isNull()) {
    taken.save(shot);
    return ::testing::AssertionFailure()
           << file << ": no reference in " << OBTURANCE_REFERENCES_DIR
           << " (make references takes them); the picture taken: " << shot.toStdString();
  }
  const QImage img = taken.convertToFormat(QImage::Format_RGB32);
  if (img.size() != expected.size()) {
    img.save(shot);
    return ::testing::AssertionFailure()
           << file << ": the picture taken is " << img.width() << " x " << img.height()
           << " pixels, the reference " << expected.width() << " x " << expected.height()
           << "; the picture taken: " << shot.toStdString();
  }
  // The reference pale, each differing pixel magenta.
  QImage diff(img.size(), QImage::Format_RGB32);
  QRect box;
  long count = 0;
  for (int y = 0; y < img.height(); ++y) {
    const QRgb* got = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    const QRgb* want = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
    QRgb* out = reinterpret_cast<QRgb*>(diff.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      if (got[x] != want[x]) {
        ++count;
        box |= QRect(x, y, 1, 1);
        out[x] = qRgb(255, 0, 255);
      } else {
        const int pale = 191 + qGray(want[x]) / 4;
        out[x] = qRgb(pale, pale, pale);
      }
    }
  }
  QString diffFile = shot;
  diffFile.replace(QStringLiteral(".png"), QStringLiteral(".diff.png"));
  if (count == 0) {
    // What an earlier run that failed left is of no more use.
    QFile::remove(shot);
    QFile::remove(diffFile);
    return ::testing::AssertionSuccess();
  }
  img.save(shot);
  diff.save(diffFile);
  return ::testing::AssertionFailure()
         << file << ": " << count << " pixels differ, within x " << box.left() << " to "
         << box.right() << ", y " << box.top() << " to " << box.bottom() << " (" << box.width()
         << " x " << box.height() << " device pixels); the picture taken: " << shot.toStdString()
         << ", the difference: " << diffFile.toStdString()
         << ", the reference: " << reference.toStdString();
}

class ReferencePictures : public ProgramFixture, public ::testing::WithParamInterface<State> {
 protected:
  // A blinking text cursor would make a picture depend on the moment it is taken: it stays on,
  // as on a desktop whose cursor does not blink.
  ReferencePictures() : flashTime_(QGuiApplication::styleHints()->cursorFlashTime()) {
    QGuiApplication::styleHints()->setCursorFlashTime(0);
  }
  ~ReferencePictures() override { QGuiApplication::styleHints()->setCursorFlashTime(flashTime_); }

  QImage take(Take what) {
    QWidget* w = nullptr;
    switch (what) {
      case Take::Form1:
        w = &window();
        break;
      case Take::Form2:
        w = view.chooserWindow(ChooserKind::Plug);
        break;
      case Take::Form3:
        w = view.chooserWindow(ChooserKind::Shaft);
        break;
      case Take::Form4:
        w = view.form4Window();
        break;
      case Take::WindowIcons:
        if (!view.form4Window()) return {};
        return windowIcons({window().windowIcon(), view.form4Window()->windowIcon()},
                           window().devicePixelRatioF());
    }
    if (!w || !w->isVisible()) return {};
    return w->grab().toImage();
  }

 private:
  int flashTime_;
};

TEST_P(ReferencePictures, EveryWindowLooksAsItsReference) {
  const State& state = GetParam();
  User user([this](const UserEvent& e) { play(e); }, view);
  state.reach(user);
  QCoreApplication::processEvents();
  for (const Picture& picture : state.pictures) {
    if (!picture.takenHere()) continue;
    const QImage img = take(picture.of);
    ASSERT_FALSE(img.isNull()) << picture.name << ": the window is not shown";
    ASSERT_EQ(img.devicePixelRatio(), kDensity) << picture.name;
    EXPECT_TRUE(sameAsReference(img, picture.name));
  }
}

std::string testName(const ::testing::TestParamInfo<State>& info) {
  std::string name;
  bool upper = true;
  for (const char* c = info.param.name; *c; ++c) {
    if (*c == '_') {
      upper = true;
    } else {
      name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
      upper = false;
    }
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(States, ReferencePictures, ::testing::ValuesIn(statesAtThisDensity()),
                         testName);

// Every picture of the folder at this density is one that a state takes: none is left over from a
// state that was dropped or renamed. Taking the references anew removes those left over.
TEST(ReferencePictureFiles, EachIsTakenByAState) {
  std::set<std::string> taken;
  for (const State& s : kStates)
    for (const Picture& p : s.pictures)
      if (p.takenHere()) taken.insert(fileName(p.name));
  QDir dir(QStringLiteral(OBTURANCE_REFERENCES_DIR));
  const QString suffix = QStringLiteral("@%1x.png").arg(kDensity);
  for (const QString& f : dir.entryList(QDir::Files)) {
    if (!f.endsWith(suffix) || taken.contains(f.toStdString())) continue;
    if (writing()) {
      dir.remove(f);
      std::printf("removed %s\n", dir.filePath(f).toStdString().c_str());
    } else {
      ADD_FAILURE() << dir.filePath(f).toStdString() << " is taken by no state";
    }
  }
}

}  // namespace
