// What an assistive technology is told as the windows change: the hint line's new text, a result
// mark that appears or goes, a verdict box's or a value's new text, a suggestion picture shown.
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "check/form4_window.h"
#include "core/designed_texts.h"
#include "part_choice/chooser_window.h"
#include "view/view_fixture.h"

namespace {

struct Told {
  QAccessible::Event type;
  QPointer<QObject> object;  // none for what the canvas paints
  QAccessibleInterface* parent;
  QAccessible::Role role;
  std::string name;
  bool operator==(const Told&) const = default;
};

void PrintTo(const Told& t, std::ostream* os) {
  *os << "event 0x" << std::hex << int(t.type) << std::dec << " on "
      << (t.object ? t.object->objectName().toStdString() : std::string("a painted label"))
      << " (role 0x" << std::hex << int(t.role) << std::dec << ") \"" << t.name << '"';
}

std::vector<Told>* told = nullptr;

void record(QAccessibleEvent* e) {
  if (!told) return;
  QAccessibleInterface* i = e->accessibleInterface();
  if (!i) return;
  told->push_back(
      {e->type(), e->object(), i->parent(), i->role(), i->text(QAccessible::Name).toStdString()});
}

class AccessibilityEvents : public ProgramFixture {
 protected:
  void SetUp() override {
    told = &events;
    previous = QAccessible::installUpdateHandler(record);
  }
  void TearDown() override {
    QAccessible::installUpdateHandler(previous);
    told = nullptr;
  }

  void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
  void check() { click(window().button(obt::Command::Command6)); }
  void type(obt::TextField field, const char* text) {
    window().field(field)->selectAll();
    QTest::keyClicks(window().field(field), QString::fromUtf8(text));
  }
  void clickDrawing(int x, int y) {
    QTest::mouseMove(window().canvas(), {x, y});
    QTest::mouseClick(window().canvas(), Qt::LeftButton, {}, {x, y});
  }

  // What was told of the labels the canvas paints (they have no object of their own).
  std::vector<Told> ofPaintedLabels() {
    QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(window().canvas());
    std::vector<Told> out;
    for (const Told& t : events)
      if (!t.object && t.parent == canvas) out.push_back(t);
    return out;
  }
  // What was told of one widget.
  std::vector<Told> of(QObject* o) {
    std::vector<Told> out;
    for (const Told& t : events)
      if (t.object == o) out.push_back(t);
    return out;
  }
  Told painted(QAccessible::Event type, std::string_view name) {
    return {type, nullptr, QAccessible::queryAccessibleInterface(window().canvas()),
            QAccessible::StaticText, std::string(name)};
  }
  static Told named(QAccessible::Event type, QObject* o, std::string_view name) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
    return {type, o, i->parent(), i->role(), std::string(name)};
  }

  std::vector<Told> events;
  QAccessible::UpdateHandler previous = nullptr;
};

// Sorted by name, for sets of labels told of in one go.
std::vector<Told> byName(std::vector<Told> v) {
  std::sort(v.begin(), v.end(), [](const Told& a, const Told& b) { return a.name < b.name; });
  return v;
}

TEST_F(AccessibilityEvents, TheHintLineAnnouncesItsNewText) {
  click(window().button(obt::Command::Command3));  // Torique
  EXPECT_EQ(ofPaintedLabels(),
            std::vector<Told>{painted(QAccessible::NameChanged, designed::kHintORing)});
  events.clear();
  click(window().button(obt::Command::Command5));  // Plat
  EXPECT_EQ(ofPaintedLabels(),
            std::vector<Told>{painted(QAccessible::NameChanged, designed::kHintFlatGasket)});
  events.clear();
  click(
      window().button(obt::Command::Command5));  // the same again: the hint stays, nothing to tell
  EXPECT_EQ(ofPaintedLabels(), std::vector<Told>{});
}

TEST_F(AccessibilityEvents, AResultMarkAnnouncesThatItAppearsAndThatItGoes) {
  check();  // no seal: leaks and an invalid assembly
  EXPECT_EQ(byName(ofPaintedLabels()),
            (std::vector<Told>{painted(QAccessible::ObjectCreated, "Fuites"),
                               painted(QAccessible::ObjectCreated, "Montage non valide")}));

  click(window().button(obt::Command::Command4));  // A lèvre, on the bare housing
  clickDrawing(470, 520);                          // the lip seal, installed at once
  type(obt::TextField::Text1, "10");
  events.clear();
  check();  // now a valid assembly
  EXPECT_EQ(byName(ofPaintedLabels()),
            (std::vector<Told>{painted(QAccessible::ObjectDestroyed, "Fuites"),
                               painted(QAccessible::ObjectCreated, "Montage OK"),
                               painted(QAccessible::ObjectDestroyed, "Montage non valide")}));

  events.clear();
  window().menuItem(obt::Menu::eff)->trigger();  // Tout effacer
  QCoreApplication::processEvents();
  EXPECT_EQ(ofPaintedLabels(),
            std::vector<Told>{painted(QAccessible::ObjectDestroyed, "Montage OK")});
}

// A check that changes what the analysis window says tells each changed box and value, and the
// suggestion picture it shows.
TEST_F(AccessibilityEvents, TheAnalysisWindowAnnouncesWhatACheckChanges) {
  check();  // the bare housing: no seal
  QPointer<obt::Form4Window> analysis = view.form4Window();
  ASSERT_NE(analysis, nullptr);
  ASSERT_EQ(analysis->control("Label6")->text().toStdString(), designed::kNoSeal);

  // The smooth shaft, turning, with an O-ring in the bore beside it: it slides too fast.
  click(window().button(obt::Command::Command2));
  ASSERT_NE(view.chooserWindow(obt::ChooserKind::Shaft), nullptr);
  click(view.chooserWindow(obt::ChooserKind::Shaft)->button(obt::Command::Command1));
  click(window().button(obt::Command::Command3));
  clickDrawing(540, 330);
  clickDrawing(540, 330);
  type(obt::TextField::Text1, "50");
  type(obt::TextField::Text4, "1000");
  events.clear();
  check();
  ASSERT_EQ(view.form4Window(), analysis);

  const struct {
    QObject* widget;
    std::string_view text;
  } changed[] = {
      {analysis->control("Label2"), "2.61791666666667"},
      {analysis->control("Label4"), "50"},
      {analysis->control("Label6"), designed::kSlidingSpeedHigh},
      {analysis->control("Label7"), designed::kAdviceLip},
  };
  for (const auto& c : changed) {
    SCOPED_TRACE(c.widget->objectName().toStdString());
    EXPECT_EQ(of(c.widget), std::vector<Told>{named(QAccessible::NameChanged, c.widget, c.text)});
  }
  EXPECT_EQ(of(analysis->control("Label5")), std::vector<Told>{});  // still the same text
  EXPECT_EQ(of(analysis->control("Image2")),
            std::vector<Told>{
                named(QAccessible::ObjectShow, analysis->control("Image2"), designed::kAdviceLip)});
  EXPECT_EQ(of(analysis->control("Image1")), std::vector<Told>{});
}

}  // namespace
