// What assistive technologies are told about the main window: names of the windowed controls and
// the drawing's painted labels as static texts.
#include <QAccessible>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <vector>

#include "designed_look.h"
#include "view_fixture.h"

using obt::Ctl;

namespace {

QAccessibleInterface* iface(QObject* o) {
  return QAccessible::queryAccessibleInterface(o);
}

// The accessible Name turned into a std::string, so it compares directly with the UTF-8 literals
// the tests expect.
std::string name(QAccessibleInterface* i) {
  return i->text(QAccessible::Name).toStdString();
}

// The static texts among the canvas's children, in order.
std::vector<std::string> drawingTexts(QAccessibleInterface* canvas) {
  // The canvas's children are walked in child order, and only those with the StaticText role are
  // kept, so the hint line leads and the result marks follow.
  std::vector<std::string> texts;
  for (int i = 0; i < canvas->childCount(); ++i)
    if (canvas->child(i)->role() == QAccessible::StaticText)
      texts.push_back(name(canvas->child(i)));
  return texts;
}

using Texts = std::vector<std::string>;

}  // namespace

// The hint line, then the marks of a check as they come and go.
TEST_F(ProgramFixture, DrawingLabelsAreStaticTextsOnlyWhileShown) {
  // Every later read goes through this interface, so the test stops here if the canvas has none.
  QAccessibleInterface* canvas = iface(window().canvas());
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(drawingTexts(canvas), Texts{"Choisir un type de joint."});

  // A check with no seal adds two marks after the hint line, and the hint itself stays.
  user.check();  // the bare housing: it leaks
  EXPECT_EQ(drawingTexts(canvas),
            (Texts{"Choisir un type de joint.", "Fuites", "Montage non valide"}));

  // The install first chooses the seal's kind, which turns the hint into the O-ring's; a passing
  // check then shows only "Montage OK" and drops the failure marks.
  user.part(Ctl::Image2);  // a sealed plug passes
  user.install(obt::SealPosition::HousingFaceOuter, Ctl::Image2);
  user.check();
  EXPECT_EQ(drawingTexts(canvas),
            (Texts{"Cliquer pour installer un joint torique.", "Montage OK"}));
  // Clearing removes the result mark but leaves the hint of the kind still chosen.
  user.reset();
  EXPECT_EQ(drawingTexts(canvas), (Texts{"Cliquer pour installer un joint torique."}));
}

TEST_F(ProgramFixture, DrawingLabelsSitInTheCanvasTreeWhereTheyArePainted) {
  user.part(Ctl::Image2);
  user.install(obt::SealPosition::HousingFaceOuter, Ctl::Image2);
  user.check();
  ASSERT_TRUE(model().visible(Ctl::Label8));
  QAccessibleInterface* canvas = iface(window().canvas());
  // Each child must map back to its own index and name the canvas as its parent, so a walk down
  // the tree and back up agrees.
  for (int i = 0; i < canvas->childCount(); ++i) {
    QAccessibleInterface* child = canvas->child(i);
    SCOPED_TRACE(name(child));
    EXPECT_EQ(canvas->indexOfChild(child), i);
    EXPECT_EQ(child->parent(), canvas);
  }
  // The places where the labels are painted, given in design twips and turned into canvas pixels
  // by designed::pixelRect.
  const struct {
    const char* text;
    QRect design;
  } rows[] = {
      {"Cliquer pour installer un joint torique.", designed::pixelRect(3240, 3720, 3615, 255)},
      {"Montage OK", designed::pixelRect(8640, 2880, 2055, 495)}};
  for (const auto& row : rows) {
    // childAt works in screen coordinates, so the canvas-local rectangle is moved to global before
    // its centre is hit-tested; the found label must cover exactly that rectangle.
    const QRect onScreen(window().canvas()->mapToGlobal(row.design.topLeft()), row.design.size());
    QAccessibleInterface* hit = canvas->childAt(onScreen.center().x(), onScreen.center().y());
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(name(hit), row.text);
    EXPECT_EQ(hit->rect(), onScreen);
    EXPECT_FALSE(hit->state().invisible);
  }
}

TEST_F(ProgramFixture, ButtonsMenuItemsAndFieldsHaveAccessibleNames) {
  const char* buttons[] = {
      "Bouchon (montage statique)", "Arbre (montage dynamique)", "Torique", "A lèvre", "Plat",
      "Vérifier le montage"};
  // The buttons are counted from 1 so that a failure names the control as Command1 to Command6.
  for (int n = 1; n <= 6; ++n) {
    QAccessibleInterface* b = iface(window().button(kCommands[n - 1]));
    EXPECT_EQ(b->role(), QAccessible::Button);
    EXPECT_EQ(name(b), buttons[n - 1]) << "Command" << n;
  }
  // A field is named by the label it is the buddy of.
  const char* fields[] = {"Pression dans le système [bar]:", "Pression hors du système [bar] :",
                          "Vitesse de translation [m/s] :", "Vitesse de rotation [tr/min] :",
                          "Diamètre de l'alésage [mm] :"};
  // Each field's expected name is its buddy label's caption, not its own text.
  for (int n = 1; n <= 5; ++n) {
    QAccessibleInterface* f = iface(window().field(kTextFields[n - 1]));
    EXPECT_EQ(f->role(), QAccessible::EditableText);
    EXPECT_EQ(name(f), fields[n - 1]) << "Text" << n;
  }
  QAccessibleInterface* menu = iface(window().menuBar());
  std::vector<std::string> items;
  // Every child of the menu bar must be a menu item, and they are kept in order.
  for (int i = 0; i < menu->childCount(); ++i) {
    EXPECT_EQ(menu->child(i)->role(), QAccessible::MenuItem);
    items.push_back(name(menu->child(i)));
  }
  EXPECT_EQ(items, (Texts{"Tout effacer", "Vérifier le montage", "A propos"}));
  // The pictures must only carry some name; their exact texts are not checked here.
  for (const char* picture : {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5"})
    EXPECT_FALSE(name(iface(window().findChild<QWidget*>(QString::fromLatin1(picture)))).empty())
        << picture;
}
