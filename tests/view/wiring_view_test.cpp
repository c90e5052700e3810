// Every button of every window, every menu item and every verdict box, driven as a hand drives them
// on the real widgets: a press then a release on the control acts once, as the program's entry
// does with its event; a press, a movement off the control and a release elsewhere do nothing; a
// press alone does nothing until its release. Every window asked to close is that window closed.
// The whole of every model is compared with a program of the core that is handed the same events
// at its one entry.
#include <QMenuBar>
#include <ostream>

#include "check/form4_window.h"
#include "support/busy_states.h"
#include "support/model_snapshot.h"
#include "view_fixture.h"

using test_support::BusyState;
using test_support::ModelSnapshot;

namespace {

struct Control {
  const char* name;
  BusyState from;
  obt::UserEvent event;  // what a click on it is
};
void PrintTo(const Control& c, std::ostream* os) {
  *os << c.name;
}

class Wiring : public ProgramFixture, public ::testing::WithParamInterface<Control> {
 protected:
  Wiring() { both.onWholePixels(); }

  ModelSnapshot onScreen() { return test_support::snapshotOf(view.program(), port.boxes); }
  ModelSnapshot ofTheCore() { return test_support::snapshotOf(core, corePort.boxes); }

  // The widget that a click on which makes the event, and the point of it clicked.
  std::pair<QWidget*, QPoint> widgetOf(const obt::UserEvent& e) {
    if (const auto* m = std::get_if<obt::MenuClicked>(&e)) {
      QMenuBar* bar = window().menuBar();
      return {bar, bar->actionGeometry(window().menuItem(m->item)).center()};
    }
    if (const auto* v = std::get_if<obt::VerdictBoxClicked>(&e)) {
      const char* boxes[] = {"Label5", "Label6", "Label7"};
      QWidget* box = view.form4Window()->control(boxes[static_cast<int>(v->box)]);
      return {box, box->rect().center()};
    }
    const auto& b = std::get<obt::ButtonClicked>(e);
    QWidget* button = b.form == obt::Form::Form1
                          ? static_cast<QWidget*>(window().button(b.button))
                          : view.chooserWindow(*obt::chooserKind(b.form))->button(b.button);
    return {button, button->rect().center()};
  }

  RecordingPort corePort;
  obt::Program core{corePort};
  // The user's acts played on the widgets and handed to the core's program alike.
  test_support::UserActs both{[this](const obt::UserEvent& e) {
    play(e);
    core.handle(e);
  }};
};

using Clicks = Wiring;
using Closes = Wiring;

TEST_P(Clicks, APressAndAReleaseOnTheControlActOnce) {
  const Control& c = GetParam();
  test_support::reach(both, c.from);
  ASSERT_EQ(test_support::differences(ofTheCore(), onScreen()), "")
      << "the windows took the acts that reach the state otherwise than the program's entry";
  const ModelSnapshot before = onScreen();
  const auto [w, at] = widgetOf(c.event);
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->isVisible());

  // Pressed, then moved off the control and released there: nothing.
  const QPoint off(w->width() + 20, w->height() + 20);
  QTest::mousePress(w, Qt::LeftButton, {}, at);
  QTest::mouseMove(w, off);
  QTest::mouseRelease(w, Qt::LeftButton, {}, off);
  QCoreApplication::processEvents();
  EXPECT_SNAPSHOT(before, onScreen());

  // Pressed: nothing until the release, then what the event does, once.
  QTest::mousePress(w, Qt::LeftButton, {}, at);
  QCoreApplication::processEvents();
  EXPECT_SNAPSHOT(before, onScreen());
  QTest::mouseRelease(w, Qt::LeftButton, {}, at);
  QCoreApplication::processEvents();
  core.handle(c.event);
  EXPECT_SNAPSHOT(ofTheCore(), onScreen());
}

// A window asked to close, as its close box does: what the program's entry does with its close.
TEST_P(Closes, AWindowAskedToCloseIsThatWindowClosed) {
  const Control& c = GetParam();
  test_support::reach(both, c.from);
  ASSERT_EQ(test_support::differences(ofTheCore(), onScreen()), "");
  both.send(c.event);
  EXPECT_SNAPSHOT(ofTheCore(), onScreen());
}

obt::UserEvent button(obt::Form form, obt::Command c) {
  return obt::ButtonClicked{form, c};
}

using enum obt::Command;
using obt::Form;
const BusyState kShaft = BusyState::Shaft, kPlug = BusyState::Plug;

INSTANTIATE_TEST_SUITE_P(
    EveryControl, Clicks,
    ::testing::Values(
        Control{"ToutEffacerOnTheShaft", kShaft, obt::MenuClicked{obt::Menu::eff}},
        Control{"ToutEffacerOnThePlug", kPlug, obt::MenuClicked{obt::Menu::eff}},
        Control{"VerifierLeMontageMenuOnTheShaft", kShaft, obt::MenuClicked{obt::Menu::test}},
        Control{"VerifierLeMontageMenuOnThePlug", kPlug, obt::MenuClicked{obt::Menu::test}},
        Control{"AProposOnTheShaft", kShaft, obt::MenuClicked{obt::Menu::apro}},
        Control{"AProposOnThePlug", kPlug, obt::MenuClicked{obt::Menu::apro}},
        Control{"Form1Command1OnTheShaft", kShaft, button(Form::Form1, Command1)},
        Control{"Form1Command1OnThePlug", kPlug, button(Form::Form1, Command1)},
        Control{"Form1Command2OnTheShaft", kShaft, button(Form::Form1, Command2)},
        Control{"Form1Command2OnThePlug", kPlug, button(Form::Form1, Command2)},
        Control{"Form1Command3OnTheShaft", kShaft, button(Form::Form1, Command3)},
        Control{"Form1Command3OnThePlug", kPlug, button(Form::Form1, Command3)},
        Control{"Form1Command4OnTheShaft", kShaft, button(Form::Form1, Command4)},
        Control{"Form1Command4OnThePlug", kPlug, button(Form::Form1, Command4)},
        Control{"Form1Command5OnTheShaft", kShaft, button(Form::Form1, Command5)},
        Control{"Form1Command5OnThePlug", kPlug, button(Form::Form1, Command5)},
        Control{"Form1Command6OnTheShaft", kShaft, button(Form::Form1, Command6)},
        Control{"Form1Command6OnThePlug", kPlug, button(Form::Form1, Command6)},
        Control{"Form2Command1", kPlug, button(Form::Form2, Command1)},
        Control{"Form2Command2", kPlug, button(Form::Form2, Command2)},
        Control{"Form2Command3", kPlug, button(Form::Form2, Command3)},
        Control{"Form2Command4", kPlug, button(Form::Form2, Command4)},
        Control{"Form3Command1", kShaft, button(Form::Form3, Command1)},
        Control{"Form3Command2", kShaft, button(Form::Form3, Command2)},
        Control{"Form3Command3", kShaft, button(Form::Form3, Command3)},
        Control{"RulesVerdict", kShaft, obt::VerdictBoxClicked{obt::VerdictBox::RulesVerdict}},
        Control{"ResistanceVerdict", kShaft,
                obt::VerdictBoxClicked{obt::VerdictBox::ResistanceVerdict}},
        Control{"ImprovementProposal", kShaft,
                obt::VerdictBoxClicked{obt::VerdictBox::ImprovementProposal}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

INSTANTIATE_TEST_SUITE_P(
    EveryWindow, Closes,
    ::testing::Values(Control{"Form1", kShaft, obt::WindowClosed{Form::Form1}},
                      Control{"Form2", kPlug, obt::WindowClosed{Form::Form2}},
                      Control{"Form3", kShaft, obt::WindowClosed{Form::Form3}},
                      Control{"Form4OnTheShaft", kShaft, obt::WindowClosed{Form::Form4}},
                      Control{"Form4OnThePlug", kPlug, obt::WindowClosed{Form::Form4}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
