#pragma once
// A running program on the offscreen platform, with message boxes recorded instead of shown.
#include <gtest/gtest.h>

#include <QCursor>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "app/program_view.h"
#include "check/form4_window.h"
#include "core/recording_port.h"
#include "main_window/drawing_canvas_view.h"
#include "main_window/form1_window.h"
#include "main_window/look_view.h"
#include "part_choice/chooser_window.h"
#include "support/user_acts.h"

// Form1's fields and buttons in their number order, Text1 .. Text5 and Command1 .. Command6.
inline constexpr obt::TextField kTextFields[] = {obt::TextField::Text1, obt::TextField::Text2,
                                                 obt::TextField::Text3, obt::TextField::Text4,
                                                 obt::TextField::Text5};
inline constexpr obt::Command kCommands[] = {obt::Command::Command1, obt::Command::Command2,
                                             obt::Command::Command3, obt::Command::Command4,
                                             obt::Command::Command5, obt::Command::Command6};

class ProgramFixture : public ::testing::Test {
 protected:
  ProgramFixture() {
    view.start();
    // Each test starts with no button held and the pointer beside the drawing, where nothing hears
    // it: Qt reports no movement to where the pointer already is, and QTest reports a button that
    // an earlier test left down as held.
    QTestPrivate::qtestMouseButtons = Qt::NoButton;
    QCursor::setPos(window().canvas()->mapToGlobal(QPoint(0, 0)));
    QCoreApplication::processEvents();
    user.onWholePixels();
  }
  const obt::Form1& model() { return view.program().form1(); }
  const obt::Program& program() { return view.program(); }
  obt::Form1Window& window() { return view.form1Window(); }
  QImage grabCanvas() { return window().canvas()->grab().toImage(); }
  // The canvas pixel of a point given in window twips.
  QColor pixelAtTwips(const QImage& img, int x, int y) {
    return img.pixelColor(obt::px(x), obt::px(y));
  }

  // Makes a user event with the real input a user makes on the real widgets: the mouse on the
  // canvas, a button, the menu bar, keys in a field, a window's close box.
  void play(const obt::UserEvent& event) { std::visit(Player{*this}, event); }

  RecordingPort port;
  obt::ProgramView view{&port};
  // A user's acts, played as real input on the widgets.
  test_support::UserActs user{[this](const obt::UserEvent& e) { play(e); }};

 private:
  struct Player {
    ProgramFixture& f;
    QWidget* canvas() const { return f.window().canvas(); }
    static QPoint pixel(float x, float y) {
      return {static_cast<int>(x) / obt::kTwipsPerPixel, static_cast<int>(y) / obt::kTwipsPerPixel};
    }
    void operator()(const obt::PointerPressed& e) const {
      QTest::mousePress(canvas(), Qt::LeftButton, {}, pixel(e.x, e.y));
    }
    void operator()(const obt::PointerMoved& e) const {
      const QPoint at = pixel(e.x, e.y);
      const Qt::MouseButtons held = e.held ? Qt::LeftButton : Qt::NoButton;
      QMouseEvent move(QEvent::MouseMove, at, canvas()->mapToGlobal(at), Qt::NoButton, held,
                       Qt::NoModifier);
      QCoreApplication::sendEvent(canvas(), &move);
    }
    void operator()(const obt::PointerReleased& e) const {
      QTest::mouseRelease(canvas(), Qt::LeftButton, {}, pixel(e.x, e.y));
    }
    void operator()(const obt::MenuClicked& e) const {
      QMenuBar* bar = f.window().menuBar();
      QTest::mouseClick(bar, Qt::LeftButton, {},
                        bar->actionGeometry(f.window().menuItem(e.item)).center());
      QCoreApplication::processEvents();
    }
    void operator()(const obt::ButtonClicked& e) const {
      QPushButton* b = nullptr;
      if (e.form == obt::Form::Form1) b = f.window().button(e.button);
      if (const std::optional<obt::ChooserKind> kind = obt::chooserKind(e.form))
        if (obt::ChooserWindow* w = f.view.chooserWindow(*kind)) b = w->button(e.button);
      ASSERT_NE(b, nullptr) << obt::describe(e) << ": no such button on screen";
      QTest::mouseClick(b, Qt::LeftButton);
    }
    void operator()(const obt::TextChanged& e) const {
      QLineEdit* field = f.window().field(e.field);
      field->selectAll();
      if (e.text.empty())
        QTest::keyClick(field, Qt::Key_Backspace);
      else
        QTest::keyClicks(field, QString::fromStdString(e.text));
    }
    void operator()(const obt::VerdictBoxClicked& e) const {
      obt::Form4Window* w = f.view.form4Window();
      ASSERT_NE(w, nullptr) << obt::describe(e) << ": no analysis window";
      const char* boxes[] = {"Label5", "Label6", "Label7"};  // the three boxes, in their order
      QTest::mouseClick(w->control(boxes[static_cast<int>(e.box)]), Qt::LeftButton);
    }
    void operator()(const obt::WindowClosed& e) const {
      QWidget* w = &f.window();
      if (e.form == obt::Form::Form4) w = f.view.form4Window();
      if (const std::optional<obt::ChooserKind> kind = obt::chooserKind(e.form))
        w = f.view.chooserWindow(*kind);
      ASSERT_NE(w, nullptr) << obt::describe(e) << ": no such window";
      w->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  };
};
