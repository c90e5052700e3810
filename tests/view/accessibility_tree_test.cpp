// What an assistive technology finds in each of the four windows: every control by its role, its
// name and whether it is shown, reachable from its window through the accessibility tree; and the
// menu items it presses, which answer at once.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <string>
#include <vector>

#include "check/form4_window.h"
#include "core/designed_texts.h"
#include "part_choice/chooser_window.h"
#include "view_fixture.h"

namespace {

using Role = QAccessible::Role;

std::string nameOf(QAccessibleInterface* i) {
  return i->text(QAccessible::Name).toStdString();
}

// A control as an assistive technology finds it: the application's tree holds it, by the path
// that leads down to it through its window.
QAccessibleInterface* reachable(QWidget* window, const char* control) {
  const QString name = QString::fromUtf8(control);
  QObject* o = window->objectName() == name ? window : window->findChild<QObject*>(name);
  if (!o) return nullptr;
  QAccessibleInterface* top = QAccessible::queryAccessibleInterface(qApp);
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
  for (QAccessibleInterface* at = i; at && at != top; at = at->parent()) {
    QAccessibleInterface* parent = at->parent();
    if (!parent || parent->child(parent->indexOfChild(at)) != at) return nullptr;
  }
  return i;
}

struct Expected {
  const char* control;
  Role role;
  std::string name;
};

// Each control is found, with its role and name; shown or not, as the window is.
void expectControls(QWidget* window, const std::vector<Expected>& controls, bool shown) {
  for (const Expected& e : controls) {
    SCOPED_TRACE(e.control);
    QAccessibleInterface* i = reachable(window, e.control);
    ASSERT_NE(i, nullptr) << "not in the accessibility tree";
    EXPECT_EQ(i->role(), e.role);
    EXPECT_EQ(nameOf(i), e.name);
    EXPECT_EQ(i->state().invisible, !shown);
  }
}

// The drawing's painted labels, by name, among the canvas's children.
std::vector<std::string> paintedLabels(obt::Form1Window& w) {
  QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(w.canvas());
  std::vector<std::string> names;
  for (int n = 0; n < canvas->childCount(); ++n) {
    QAccessibleInterface* c = canvas->child(n);
    if (c->object()) continue;
    EXPECT_EQ(c->role(), QAccessible::StaticText) << nameOf(c);
    EXPECT_FALSE(c->state().invisible) << nameOf(c);
    names.push_back(nameOf(c));
  }
  return names;
}

QAccessibleInterface* paintedLabel(obt::Form1Window& w, const std::string& name) {
  QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(w.canvas());
  for (int n = 0; n < canvas->childCount(); ++n)
    if (!canvas->child(n)->object() && nameOf(canvas->child(n)) == name) return canvas->child(n);
  return nullptr;
}

using Names = std::vector<std::string>;

class AccessibilityTree : public ProgramFixture {
 protected:
  void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
  void type(obt::TextField field, const char* text) {
    window().field(field)->selectAll();
    QTest::keyClicks(window().field(field), QString::fromUtf8(text));
  }
  void check() { click(window().button(obt::Command::Command6)); }
  // A click on the drawing, at a pixel of the main window's client area.
  void clickDrawing(int x, int y) {
    QTest::mouseMove(window().canvas(), {x, y});
    QTest::mouseClick(window().canvas(), Qt::LeftButton, {}, {x, y});
  }
  void chooseShaft(obt::Command variant) {
    click(window().button(obt::Command::Command2));  // Arbre (montage dynamique)
    ASSERT_NE(view.chooserWindow(obt::ChooserKind::Shaft), nullptr);
    click(view.chooserWindow(obt::ChooserKind::Shaft)->button(variant));
  }
};

TEST_F(AccessibilityTree, MainWindowControls) {
  const std::string caption = "Obturance" + std::string(130, ' ') + "Auteur : l'équipe Obturance";
  // clang-format off
  const std::vector<Expected> controls = {
    {"Form1",    QAccessible::Window,       caption},
    {"Frame1",   QAccessible::Grouping,     "Choix du type de pièce contenue"},
    {"Frame2",   QAccessible::Grouping,     "Cahier des charges"},
    {"Frame3",   QAccessible::Grouping,     "Ajouter un joint"},
    {"Picture1", QAccessible::Graphic,      "Bouchon : montage statique"},
    {"Picture2", QAccessible::Graphic,      "Arbre : montage dynamique"},
    {"Picture3", QAccessible::Graphic,      "Joint torique"},
    {"Picture4", QAccessible::Graphic,      "Joint plat"},
    {"Picture5", QAccessible::Graphic,      "Joint à lèvre"},
    {"Command1", QAccessible::Button,       "Bouchon (montage statique)"},
    {"Command2", QAccessible::Button,       "Arbre (montage dynamique)"},
    {"Command3", QAccessible::Button,       "Torique"},
    {"Command4", QAccessible::Button,       "A lèvre"},
    {"Command5", QAccessible::Button,       "Plat"},
    {"Command6", QAccessible::Button,       "Vérifier le montage"},
    {"Label1",   QAccessible::StaticText,   "Pression dans le système [bar]:"},
    {"Label2",   QAccessible::StaticText,   "Pression hors du système [bar] :"},
    {"Label3",   QAccessible::StaticText,   "Vitesse de translation [m/s] :"},
    {"Label4",   QAccessible::StaticText,   "Vitesse de rotation [tr/min] :"},
    {"Label5",   QAccessible::StaticText,   "Diamètre de l'alésage [mm] :"},
    // A field is named by the caption beside it; its text is its value.
    {"Text1",    QAccessible::EditableText, "Pression dans le système [bar]:"},
    {"Text2",    QAccessible::EditableText, "Pression hors du système [bar] :"},
    {"Text3",    QAccessible::EditableText, "Vitesse de translation [m/s] :"},
    {"Text4",    QAccessible::EditableText, "Vitesse de rotation [tr/min] :"},
    {"Text5",    QAccessible::EditableText, "Diamètre de l'alésage [mm] :"},
    // The rule between the pressures and the speeds says nothing of its own.
    {"Line1",    QAccessible::Separator,    ""},
  };
  // clang-format on
  expectControls(&window(), controls, true);
  const char* values[] = {"0", "0", "0", "0", "50"};
  for (int n = 1; n <= 5; ++n)
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window().field(kTextFields[n - 1]))
                  ->text(QAccessible::Value)
                  .toStdString(),
              values[n - 1])
        << "Text" << n;

  QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(window().menuBar());
  ASSERT_EQ(menu->parent(), QAccessible::queryAccessibleInterface(&window()));
  EXPECT_EQ(menu->role(), QAccessible::MenuBar);
  Names items;
  for (int n = 0; n < menu->childCount(); ++n) {
    QAccessibleInterface* item = menu->child(n);
    EXPECT_EQ(item->role(), QAccessible::MenuItem);
    EXPECT_FALSE(item->state().invisible);
    EXPECT_FALSE(item->state().disabled);
    ASSERT_NE(item->actionInterface(), nullptr);
    EXPECT_EQ(item->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::pressAction()});
    items.push_back(nameOf(item));
  }
  EXPECT_EQ(items, (Names{"Tout effacer", "Vérifier le montage", "A propos"}));
}

// The hint line and the result marks, which the canvas paints, are static texts while shown; a
// mark that goes is no longer among them, and tells whoever still holds it that it is hidden.
TEST_F(AccessibilityTree, PaintedLabelsArePresentOnlyWhileShown) {
  EXPECT_EQ(paintedLabels(window()), Names{std::string(designed::kHintAtStart)});
  click(window().button(obt::Command::Command3));  // Torique
  EXPECT_EQ(paintedLabels(window()), Names{std::string(designed::kHintORing)});

  check();  // no seal: leaks and an invalid assembly
  EXPECT_EQ(paintedLabels(window()),
            (Names{std::string(designed::kHintORing), "Fuites", "Montage non valide"}));
  QAccessibleInterface* leaks = paintedLabel(window(), "Fuites");
  QAccessibleInterface* invalid = paintedLabel(window(), "Montage non valide");
  ASSERT_NE(leaks, nullptr);
  ASSERT_NE(invalid, nullptr);

  click(window().button(obt::Command::Command4));  // A lèvre, on the bare housing: no warning
  clickDrawing(470, 520);  // the lip seal at the inner end, lower row: installed at once
  type(obt::TextField::Text1, "10");
  check();
  EXPECT_EQ(paintedLabels(window()), (Names{std::string(designed::kHintLipSeal), "Montage OK"}));
  EXPECT_TRUE(leaks->state().invisible);
  EXPECT_TRUE(invalid->state().invisible);
  QAccessibleInterface* ok = paintedLabel(window(), "Montage OK");
  ASSERT_NE(ok, nullptr);

  window().menuItem(obt::Menu::eff)->trigger();  // Tout effacer
  QCoreApplication::processEvents();
  EXPECT_EQ(paintedLabels(window()), Names{std::string(designed::kHintLipSeal)});
  EXPECT_TRUE(ok->state().invisible);
}

TEST_F(AccessibilityTree, AnalysisWindowControls) {
  chooseShaft(obt::Command::Command2);             // shouldered outside
  click(window().button(obt::Command::Command3));  // Torique
  clickDrawing(546, 400);                          // an O-ring in the shaft's outer groove
  clickDrawing(546, 400);                          // installed
  type(obt::TextField::Text1, "150");
  check();
  obt::Form4Window* analysis = view.form4Window();
  ASSERT_NE(analysis, nullptr);
  // clang-format off
  const std::vector<Expected> controls = {
    {"Form4",  QAccessible::Window,     "Analyse du montage"},
    {"Label1", QAccessible::StaticText, "Vitesse maximale de glissement [m/s] :"},
    {"Label2", QAccessible::StaticText, "0"},
    {"Label3", QAccessible::StaticText, "Différence de pression int à ext [bars] :"},
    {"Label4", QAccessible::StaticText, "150"},
    {"Label5", QAccessible::StaticText, std::string(designed::kRulesOk)},
    {"Label6", QAccessible::StaticText, std::string(designed::kPressureLeaks)},
    {"Label7", QAccessible::StaticText, std::string(designed::kAdviceQuad)},
    {"Image1", QAccessible::Graphic,    std::string(designed::kAdviceQuad)},
  };
  // clang-format on
  expectControls(analysis, controls, true);
  const std::vector<Expected> lipPicture = {
      {"Image2", QAccessible::Graphic, std::string(designed::kAdviceLip)}};
  expectControls(analysis, lipPicture, false);

  // Now the lip seal is advised: its picture is shown, the quad ring's hidden.
  type(obt::TextField::Text1, "250");
  check();
  ASSERT_EQ(view.form4Window(), analysis);
  expectControls(analysis, lipPicture, true);
  expectControls(analysis, {controls.back()}, false);
  EXPECT_EQ(nameOf(QAccessible::queryAccessibleInterface(analysis->control("Label7"))),
            designed::kAdviceLip);
}

TEST_F(AccessibilityTree, ChooserControls) {
  // clang-format off
  const std::vector<Expected> plugs = {
    {"Form2",    QAccessible::Window,  "Bouchon"},
    {"Image4",   QAccessible::Graphic, "Bouchon épaulé à l'intérieur"},
    {"Command1", QAccessible::Button,  "Bouchon épaulé à l'intérieur"},
    {"Image6",   QAccessible::Graphic, "Bouchon épaulé à l'extérieur"},
    {"Command2", QAccessible::Button,  "Bouchon épaulé à l'extérieur"},
    {"Image7",   QAccessible::Graphic, "Bouchon lisse à l'extérieur"},
    {"Command3", QAccessible::Button,  "Bouchon lisse à l'extérieur"},
    {"Image1",   QAccessible::Graphic, "Bouchon lisse à l'intérieur"},
    {"Command4", QAccessible::Button,  "Bouchon lisse à l'intérieur"},
  };
  const std::vector<Expected> shafts = {
    {"Form3",    QAccessible::Window,  "Arbre"},
    {"Image2",   QAccessible::Graphic, "Arbre lisse"},
    {"Command1", QAccessible::Button,  "Arbre lisse"},
    {"Image3",   QAccessible::Graphic, "Arbre épaulé à l'extérieur"},
    {"Command2", QAccessible::Button,  "Arbre épaulé à l'extérieur"},
    {"Image5",   QAccessible::Graphic, "Arbre épaulé à l'intérieur"},
    {"Command3", QAccessible::Button,  "Arbre épaulé à l'intérieur"},
  };
  // clang-format on
  click(window().button(obt::Command::Command1));  // Bouchon: shown
  ASSERT_NE(view.chooserWindow(obt::ChooserKind::Plug), nullptr);
  expectControls(view.chooserWindow(obt::ChooserKind::Plug), plugs, true);
  click(window().button(obt::Command::Command2));  // Arbre: shown, and Bouchon hidden
  ASSERT_NE(view.chooserWindow(obt::ChooserKind::Shaft), nullptr);
  expectControls(view.chooserWindow(obt::ChooserKind::Shaft), shafts, true);
  expectControls(view.chooserWindow(obt::ChooserKind::Plug), plugs, false);
}

// An assistive technology that presses a menu item waits for the press to return. It returns at
// once, as a push button's does: the item's handler, and the message box it may show, come after.
TEST(AccessibleMenuItems, APressAnswersBeforeTheHandlerRuns) {
  obt::ProgramView view;  // real message boxes
  view.start();
  QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(view.form1Window().menuBar());
  const auto item = [&](const std::string& name) -> QAccessibleActionInterface* {
    for (int n = 0; n < menu->childCount(); ++n)
      if (nameOf(menu->child(n)) == name) return menu->child(n)->actionInterface();
    return nullptr;
  };
  // Dismisses each box as soon as it is up, noting its title.
  std::vector<std::string> boxes;
  QTimer dismiss;
  dismiss.setInterval(5);
  QObject::connect(&dismiss, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      boxes.push_back(box->windowTitle().toStdString());
      box->button(QMessageBox::Ok)->click();
    }
  });
  dismiss.start();

  QAccessibleActionInterface* about = item("A propos");
  ASSERT_NE(about, nullptr);
  about->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(boxes.empty());
  QCoreApplication::processEvents();
  EXPECT_EQ(boxes, Names{"A propos"});

  // The check with a field that is not a number: its error box, after the press returned.
  view.form1Window().field(obt::TextField::Text2)->setText(QStringLiteral("x"));
  boxes.clear();
  QAccessibleActionInterface* check = item("Vérifier le montage");
  ASSERT_NE(check, nullptr);
  check->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(view.program().form4IfExists(), nullptr);
  QCoreApplication::processEvents();
  EXPECT_EQ(boxes, Names{std::string(designed::kInputErrorTitle)});
  ASSERT_NE(view.form4Window(), nullptr);
  EXPECT_TRUE(view.form4Window()->isVisible());

  QAccessibleActionInterface* reset = item("Tout effacer");
  ASSERT_NE(reset, nullptr);
  view.form1Window().field(obt::TextField::Text3)->setText(QStringLiteral("4"));
  reset->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(view.form1Window().field(obt::TextField::Text3)->text(), "4");
  QCoreApplication::processEvents();
  EXPECT_EQ(view.form1Window().field(obt::TextField::Text3)->text(), "0");
}

}  // namespace
