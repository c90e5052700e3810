// The program's real message boxes: title, text, icon and button, each shown modal over windows
// that already show what the handler did before the box came up.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <string_view>
#include <vector>

#include "app/program_view.h"
#include "check/form4_window.h"
#include "core/designed_texts.h"
#include "designed_look.h"
#include "main_window/drawing_canvas_view.h"
#include "main_window/form1_window.h"
#include "part_choice/chooser_window.h"

namespace {

struct SeenBox {
  std::string title, text;
  QMessageBox::Icon icon;
  QMessageBox::StandardButtons buttons;
  int buttonCount;
  bool modal;
  bool screenUpToDate;  // the main window showed the model as it stood
  bool analysisWindowShown;
};

class RealMessageBoxes : public ::testing::Test {
 protected:
  RealMessageBoxes() { view.start(); }
  obt::Form1Window& window() { return view.form1Window(); }

  // Runs an act and reads every message box it brings up, closing each with its OK button as soon
  // as it is up, so that the act returns.
  std::vector<SeenBox> boxesDuring(const std::function<void()>& act) {
    std::vector<SeenBox> seen;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      QCoreApplication::processEvents();  // repaints the handler asked for before the box
      obt::Form4Window* analysis = view.form4Window();
      seen.push_back({box->windowTitle().toStdString(), box->text().toStdString(), box->icon(),
                      box->standardButtons(), static_cast<int>(box->buttons().size()),
                      box->isModal(), screenShowsTheModel(),
                      analysis != nullptr && analysis->isVisible()});
      if (QAbstractButton* ok = box->button(QMessageBox::Ok))
        ok->click();
      else
        box->reject();
    });
    timer.start();
    act();
    timer.stop();
    return seen;
  }

  // The main window's drawing on screen is what a full repaint of the model draws. Qt may defer a
  // repaint by a few event-loop turns (a window just activated, for one), so the screen has a
  // fifth of a second to catch up.
  bool screenShowsTheModel() {
    QWidget* canvas = window().canvas();
    const QPoint at = canvas->mapTo(&window(), QPoint(0, 0));
    const QImage expected = designed::shot(canvas);
    QElapsedTimer waited;
    waited.start();
    for (;;) {
      const QImage onScreen =
          window()
              .windowHandle()
              ->screen()
              ->grabWindow(window().winId(), at.x(), at.y(), canvas->width(), canvas->height())
              .toImage()
              .convertToFormat(QImage::Format_RGB32);
      if (onScreen == expected) return true;
      if (waited.elapsed() > 200) return false;
      QThread::msleep(5);
      QCoreApplication::processEvents();
    }
  }

  obt::ProgramView view;  // no port given: the boxes are real
};

// A box of the program: its title, text and icon, an OK button alone, modal.
void expectBox(const SeenBox& b, std::string_view title, std::string_view text,
               QMessageBox::Icon icon) {
  EXPECT_EQ(b.title, title);
  EXPECT_EQ(b.text, text);
  EXPECT_EQ(b.icon, icon);
  EXPECT_EQ(b.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  EXPECT_EQ(b.buttonCount, 1);
  EXPECT_TRUE(b.modal);
}

TEST_F(RealMessageBoxes, AboutBoxEachTimeTheSame) {
  for (int i = 0; i < 2; ++i) {
    const std::vector<SeenBox> boxes = boxesDuring([&] {
      window().menuItem(obt::Menu::apro)->trigger();
      QCoreApplication::processEvents();  // the item's handler runs from the event loop
    });
    ASSERT_EQ(boxes.size(), 1u);
    const SeenBox& b = boxes[0];
    expectBox(b, "A propos",
              "Logiciel d'aide à la conception d'une solution d'obturance. Réalisé par l'équipe "
              "Obturance.",
              QMessageBox::Information);
  }
  EXPECT_EQ(view.form4Window(), nullptr);
}

// The analysis window is up before the error box, as the opening stage left it.
TEST_F(RealMessageBoxes, ErrorBoxOfTheCheckWithAStopIcon) {
  window().field(obt::TextField::Text3)->setText(QStringLiteral("1,5"));
  const std::vector<SeenBox> boxes = boxesDuring(
      [&] { QTest::mouseClick(window().button(obt::Command::Command6), Qt::LeftButton); });
  ASSERT_EQ(boxes.size(), 1u);
  const SeenBox& b = boxes[0];
  expectBox(b, designed::kInputErrorTitle, designed::kInputError, QMessageBox::Critical);
  EXPECT_TRUE(b.analysisWindowShown);
  EXPECT_TRUE(b.screenUpToDate);
}

// The hint for the lip seal is on the screen while the warning is up.
TEST_F(RealMessageBoxes, LipSealWarningOnAPlug) {
  QTest::mouseClick(window().button(obt::Command::Command1), Qt::LeftButton);
  ASSERT_NE(view.chooserWindow(obt::ChooserKind::Plug), nullptr);
  QTest::mouseClick(view.chooserWindow(obt::ChooserKind::Plug)->button(obt::Command::Command1),
                    Qt::LeftButton);
  const std::vector<SeenBox> boxes = boxesDuring(
      [&] { QTest::mouseClick(window().button(obt::Command::Command4), Qt::LeftButton); });
  ASSERT_EQ(boxes.size(), 1u);
  const SeenBox& b = boxes[0];
  expectBox(b, "Joint à lèvre",
            "Il n'est pas recommandé d'installer un joint à lèvre sur un montage statique (avec "
            "des bouchons)",
            QMessageBox::Information);
  EXPECT_TRUE(b.screenUpToDate);
  EXPECT_EQ(window().canvas()->labelText(obt::Ctl::Label6).toStdString(), designed::kHintLipSeal);
}

// A press on the upper row of the inner lip-seal zone of the bare housing shows the flag it wrote,
// with the lip seal already drawn; the press goes on once the box is closed.
TEST_F(RealMessageBoxes, LipSealPressOnTheBareHousingShowsItsFlag) {
  QTest::mouseClick(window().button(obt::Command::Command4),
                    Qt::LeftButton);  // A lèvre, no box on the housing
  const QPoint upperRow(designed::pixels(3720 + 3600), designed::pixels(2760 + 2000));
  const std::vector<SeenBox> boxes =
      boxesDuring([&] { QTest::mousePress(window().canvas(), Qt::LeftButton, {}, upperRow); });
  QTest::mouseRelease(window().canvas(), Qt::LeftButton, {}, upperRow);
  ASSERT_EQ(boxes.size(), 1u);
  const SeenBox& b = boxes[0];
  expectBox(b, "Obturance", "1", QMessageBox::NoIcon);
  EXPECT_TRUE(b.screenUpToDate);
  EXPECT_TRUE(view.program().form1().visible(obt::Ctl::Image36));
}

}  // namespace
