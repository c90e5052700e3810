#include <QAction>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "check/form4_window.h"
#include "view_fixture.h"

using obt::Ctl;
using obt::px;

TEST_F(ProgramFixture, MainWindowOpensAtItsDesignPlaceAndSize) {
  EXPECT_EQ(window().canvas()->mapToGlobal(QPoint(0, 0)), QPoint(15, 49));
  EXPECT_EQ(window().canvas()->size(), QSize(769, 687));
  EXPECT_EQ(window().minimumSize(), window().maximumSize());
  const Qt::WindowFlags flags = window().windowFlags();
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_EQ(window().windowTitle().toStdString(),
            "Obturance" + std::string(130, ' ') + "Auteur : l'équipe Obturance");
  EXPECT_EQ(view.form4Window(), nullptr);
  EXPECT_EQ(window().focusWidget(), window().field(1));
}

TEST_F(ProgramFixture, WidgetsShowTheDesignTextsAndPlaces) {
  struct Row {
    const char* name;
    const char* text;
    QRect pixels;  // relative to the parent (frame or window)
  };
  const Row rows[] = {
      {"Frame1", "Choix du type de pièce contenue", {48, 0, 281, 169}},
      {"Frame2", "Cahier des charges", {488, 0, 249, 169}},
      {"Frame3", "Ajouter un joint", {40, 192, 113, 473}},
      {"Command1", "Bouchon (montage statique)", {8, 128, 121, 33}},
      {"Command2", "Arbre (montage dynamique)", {152, 128, 121, 33}},
      {"Command3", "Torique", {24, 128, 65, 25}},
      {"Command4", "A lèvre", {24, 424, 65, 25}},
      {"Command5", "Plat", {24, 264, 65, 25}},
      {"Command6", "Vérifier le montage", {352, 32, 113, 113}},
      {"Label1", "Pression dans le système [bar]:", {8, 24, 169, 17}},
      {"Label5", "Diamètre de l'alésage [mm] :", {8, 144, 153, 17}},
      {"Text1", "0", {184, 24, 57, 19}},
      {"Text5", "50", {184, 144, 57, 19}},
      {"Picture5", "", {26, 304, 63, 113}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    auto* w = window().findChild<QWidget*>(QString::fromLatin1(r.name));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->geometry(), r.pixels);
    QString text;
    if (auto* b = qobject_cast<QPushButton*>(w)) text = b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w)) text = e->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) text = g->title();
    EXPECT_EQ(text.toStdString(), r.text);
  }
  QStringList menu;
  for (QAction* a : window().menuBar()->actions()) menu << a->text();
  EXPECT_EQ(menu, QStringList({"Tout effacer", "Vérifier le montage", "A propos"}));
}

TEST_F(ProgramFixture, FieldsKeepTheDefaultDialogFontInsideTheirComicFrame) {
  const std::string dialogFace = QFontInfo(obt::defaultDialogFont()).family().toStdString();
  const std::string comicFace = QFontInfo(obt::toQFont(obt::kComic8)).family().toStdString();
  ASSERT_NE(dialogFace, comicFace);
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(QFontInfo(window().field(n)->font()).family().toStdString(), dialogFace);
    EXPECT_EQ(window().field(n)->font().pixelSize(), obt::defaultDialogFont().pixelSize());
  }
  auto* label1 = window().findChild<QLabel*>(QStringLiteral("Label1"));
  ASSERT_NE(label1, nullptr);
  EXPECT_EQ(QFontInfo(label1->font()).family().toStdString(), comicFace);
}

TEST_F(ProgramFixture, TabOrderFollowsTheDesign) {
  const char* order[] = {"Text1",    "Text2",    "Text3",    "Text4",    "Command1", "Command2",
                         "Picture1", "Picture2", "Command3", "Command5", "Text5",    "Picture3",
                         "Picture4", "Picture5", "Command4", "Command6"};
  QWidget* w = window().field(1);
  for (const char* name : order) {
    ASSERT_EQ(w->objectName().toStdString(), name);
    w = w->nextInFocusChain();
    while (w->focusPolicy() == Qt::NoFocus || !(w->focusPolicy() & Qt::TabFocus))
      w = w->nextInFocusChain();
  }
}

TEST_F(ProgramFixture, MenuItemsAndCheckButtonReachTheirHandlers) {
  window().menuItem(2)->trigger();  // A propos
  ASSERT_EQ(port.boxes.size(), 1u);
  EXPECT_EQ(port.boxes[0].title, "A propos");

  QTest::mouseClick(window().button(6), Qt::LeftButton);  // Vérifier le montage
  ASSERT_NE(view.form4Window(), nullptr);
  EXPECT_TRUE(view.form4Window()->isVisible());
  EXPECT_TRUE(program().form4IfExists()->shown);

  view.run([](obt::Program& p) { p.setText(3, "4"); });
  window().menuItem(0)->trigger();  // Tout effacer
  EXPECT_EQ(window().field(3)->text(), "0");
  EXPECT_FALSE(window().field(3)->isEnabled());
  EXPECT_FALSE(window().field(5)->isEnabled());

  view.run([](obt::Program& p) { p.setText(4, "1000"); });
  window().menuItem(1)->trigger();  // Vérifier le montage from the menu
  EXPECT_EQ(view.form4Window()->label(2)->text(), "2.61791666666667");
}

TEST_F(ProgramFixture, TypingGoesToTheModelAndAFailingCheckShowsTheErrorBox) {
  window().field(1)->clear();
  QTest::keyClicks(window().field(1), "1,5");
  EXPECT_EQ(model().TextN(1).text, "1,5");
  QTest::mouseClick(window().button(6), Qt::LeftButton);
  ASSERT_EQ(port.boxes.size(), 1u);
  EXPECT_EQ(port.boxes[0].title, "Erreur");
  EXPECT_EQ(port.boxes[0].icon, obt::MsgIcon::Stop);
}

TEST_F(ProgramFixture, ClosingTheAnalysisWindowDiscardsIt) {
  view.run([](obt::Program& p) { p.setText(4, "1000"); });
  QTest::mouseClick(window().button(6), Qt::LeftButton);
  QPointer<obt::Form4Window> first = view.form4Window();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->geometry(), QRect(15, 317, 371, 264));
  EXPECT_EQ(first->windowTitle(), "Analyse du montage");
  first->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(first);
  EXPECT_EQ(program().form4IfExists(), nullptr);
  view.run([](obt::Program& p) { p.setText(4, "0"); });
  QTest::mouseClick(window().button(6), Qt::LeftButton);
  ASSERT_NE(view.form4Window(), nullptr);
  EXPECT_EQ(view.form4Window()->label(2)->text(), "0");
  EXPECT_EQ(view.form4Window()->label(7)->text(), "Aucune proposition d'amélioration.");
}

TEST_F(ProgramFixture, DrawingAreaAndHintLineAtTheirDesignPixels) {
  const QImage img = grabCanvas();
  // Shape1: a 2-pixel black border, white inside.
  EXPECT_EQ(img.pixelColor(px(2760) + 40, px(2640)), QColor(Qt::black));
  EXPECT_EQ(img.pixelColor(px(2760) + 40, px(2640) + 1), QColor(Qt::black));
  EXPECT_EQ(img.pixelColor(px(2760) + 40, px(2640) + 2), QColor(Qt::white));
  EXPECT_EQ(img.pixelColor(px(2760) - 1, 300), QColor(240, 240, 240));
  // Label6: the grey band across the white drawing area, up to its right edge.
  EXPECT_EQ(img.pixelColor(px(3240) + 1, px(3720) + 1), QColor(240, 240, 240));
  EXPECT_EQ(img.pixelColor(px(3240) + 240, px(3720) + 1), QColor(240, 240, 240));
  EXPECT_EQ(img.pixelColor(px(3240) - 1, px(3720) + 1), QColor(Qt::white));
}
