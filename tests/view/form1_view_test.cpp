/*
 * Tests the main window against its design, through the ProgramFixture. The window's placement,
 * fixed size and title are checked first. The kWidgets table gives each control's container, twip
 * rectangle, starting text and font, and designed::pixelRect converts the rectangles to pixels.
 * Further tests read rendered pixels, button caption wrapping and the tab order. The rest drive
 * the program: menu items, the check button, typing into the model, and the analysis window's
 * lifecycle. Message boxes are read from port.boxes. Some menu handlers run from the event loop,
 * so those tests call processEvents after trigger before looking at the result.
 */
#include <QAction>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>
#include <string_view>

#include "check/form4_window.h"
#include "designed_look.h"
#include "view_fixture.h"

using obt::Ctl;
using obt::px;

TEST_F(ProgramFixture, MainWindowOpensAtItsDesignPlaceAndSize) {
  EXPECT_EQ(window().canvas()->mapToGlobal(QPoint(0, 0)), QPoint(15, 49));
  EXPECT_EQ(window().canvas()->size(), QSize(769, 687));
  // Equal minimum and maximum sizes are what keep the window from being resized, together with the
  // missing maximize button.
  EXPECT_EQ(window().minimumSize(), window().maximumSize());
  const Qt::WindowFlags flags = window().windowFlags();
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  // The title is the program name, then 130 spaces, then the author line, all in one string.
  EXPECT_EQ(window().windowTitle().toStdString(),
            "Obturance" + std::string(130, ' ') + "Auteur : l'équipe Obturance");
  // The analysis window is created only by a check, so it is absent at start.
  EXPECT_EQ(view.form4Window(), nullptr);
  EXPECT_EQ(window().focusWidget(), window().field(obt::TextField::Text1));
}

namespace {

// Picks which widget class the loop below casts to when it reads the text.
enum class Kind { Frame, PictureBox, Button, Caption, Field };

struct WidgetRow {
  const char* name;
  const char* container;  // a frame, or null for the window
  Kind kind;
  // Converted to pixels by designed::pixelRect before being compared with the widget's geometry.
  int left, top, width, height;  // twips within the container
  // For picture boxes this column names the asset file, and designed::asset loads it in the
  // picture test.
  const char* text;              // caption or text at start; a picture box's asset file
  // Every row that does not name a font gets this one: all rows except the fields and Command6.
  designed::Face face = designed::kComic8;
};

// clang-format off
const WidgetRow kWidgets[] = {
  {"Frame1",   nullptr,  Kind::Frame,      720,  0,    4215, 2535, "Choix du type de pièce contenue"},
  {"Picture1", "Frame1", Kind::PictureBox, 240,  240,  1575, 1695, "picture_plug.jpg"},
  {"Picture2", "Frame1", Kind::PictureBox, 2400, 240,  1575, 1695, "picture_shaft.jpg"},
  {"Command1", "Frame1", Kind::Button,     120,  1920, 1815, 495,  "Bouchon (montage statique)"},
  {"Command2", "Frame1", Kind::Button,     2280, 1920, 1815, 495,  "Arbre (montage dynamique)"},
  {"Frame2",   nullptr,  Kind::Frame,      7320, 0,    3735, 2535, "Cahier des charges"},
  {"Label1",   "Frame2", Kind::Caption,    120,  360,  2535, 255,  "Pression dans le système [bar]:"},
  {"Text1",    "Frame2", Kind::Field,      2760, 360,  855,  285,  "0", designed::kDialog},
  {"Label2",   "Frame2", Kind::Caption,    120,  720,  2535, 255,  "Pression hors du système [bar] :"},
  {"Text2",    "Frame2", Kind::Field,      2760, 720,  855,  285,  "0", designed::kDialog},
  {"Label3",   "Frame2", Kind::Caption,    120,  1440, 2295, 375,  "Vitesse de translation [m/s] :"},
  {"Text3",    "Frame2", Kind::Field,      2760, 1440, 855,  285,  "0", designed::kDialog},
  {"Label4",   "Frame2", Kind::Caption,    120,  1800, 2295, 255,  "Vitesse de rotation [tr/min] :"},
  {"Text4",    "Frame2", Kind::Field,      2760, 1800, 855,  285,  "0", designed::kDialog},
  {"Label5",   "Frame2", Kind::Caption,    120,  2160, 2295, 255,  "Diamètre de l'alésage [mm] :"},
  {"Text5",    "Frame2", Kind::Field,      2760, 2160, 855,  285,  "50", designed::kDialog},
  {"Frame3",   nullptr,  Kind::Frame,      600,  2880, 1695, 7095, "Ajouter un joint"},
  {"Picture3", "Frame3", Kind::PictureBox, 480,  480,  800,  1335, "picture_oring.jpg"},
  {"Command3", "Frame3", Kind::Button,     360,  1920, 975,  375,  "Torique"},
  {"Picture4", "Frame3", Kind::PictureBox, 480,  2520, 800,  1335, "picture_flat_gasket.jpg"},
  {"Command5", "Frame3", Kind::Button,     360,  3960, 975,  375,  "Plat"},
  {"Picture5", "Frame3", Kind::PictureBox, 390,  4560, 950,  1695, "picture_lip_seal.jpg"},
  {"Command4", "Frame3", Kind::Button,     360,  6360, 975,  375,  "A lèvre"},
  {"Command6", nullptr,  Kind::Button,     5280, 480,  1695, 1695, "Vérifier le montage", designed::kFelix14},
};
// clang-format on

}  // namespace

// Every windowed control in its frame (or on the window), at its place and size, with its caption
// or text and its font.
TEST_F(ProgramFixture, WidgetsShowTheDesignTextsPlacesAndFonts) {
  for (const WidgetRow& r : kWidgets) {
    SCOPED_TRACE(r.name);
    auto* w = window().findChild<QWidget*>(QString::fromLatin1(r.name));
    ASSERT_NE(w, nullptr);
    // A null container means the drawing canvas, not the top-level window itself.
    QWidget* container = r.container
                             ? window().findChild<QWidget*>(QString::fromLatin1(r.container))
                             : window().canvas();
    EXPECT_EQ(w->parentWidget(), container);
    EXPECT_EQ(w->geometry(), designed::pixelRect(r.left, r.top, r.width, r.height));
    EXPECT_TRUE(w->isVisible());
    QString text;
    switch (r.kind) {
      case Kind::Frame:
        text = qobject_cast<QGroupBox*>(w)->title();
        break;
      case Kind::Button:
        text = qobject_cast<QPushButton*>(w)->text();
        break;
      case Kind::Caption:
        text = qobject_cast<QLabel*>(w)->text();
        break;
      case Kind::Field:
        text = qobject_cast<QLineEdit*>(w)->text();
        // Fields must start enabled; the reset later disables some of them.
        EXPECT_TRUE(w->isEnabled());
        break;
      case Kind::PictureBox:
        // Picture boxes have no caption, so continue skips both the text and the font checks.
        // Their pictures are compared in the next test.
        continue;
    }
    EXPECT_EQ(text.toStdString(), r.text);
    designed::expectFace(w->font(), r.face, r.name);
  }
  QStringList menu;
  for (QAction* a : window().menuBar()->actions()) menu << a->text();
  // The menu bar's items, compared in order.
  EXPECT_EQ(menu, QStringList({"Tout effacer", "Vérifier le montage", "A propos"}));
}

// A picture box shows its picture at its natural size from the top-left corner of its interior.
TEST_F(ProgramFixture, PictureBoxesShowTheirPicturesFromTheTopLeft) {
  const struct {
    const char* name;
    QSize size;  // the picture's, in pixels
  } boxes[] = {{"Picture1", {100, 112}},
               {"Picture2", {100, 106}},
               {"Picture3", {50, 87}},
               {"Picture4", {50, 88}},
               {"Picture5", {60, 109}}};
  for (const auto& b : boxes) {
    SCOPED_TRACE(b.name);
    auto* box = window().findChild<QLabel*>(QString::fromLatin1(b.name));
    ASSERT_NE(box, nullptr);
    // The box's row in kWidgets supplies the asset file name from its text column.
    const WidgetRow& row = *std::ranges::find_if(
        kWidgets, [&](const WidgetRow& r) { return std::string_view(r.name) == b.name; });
    const QImage picture = designed::asset(row.text);
    ASSERT_EQ(picture.size(), b.size);
    const QRect inside = box->contentsRect();
    // The picture's rectangle is clipped to the box interior. A picture bigger than its box is
    // then compared only where it shows, using the same-sized top-left part of the picture.
    const QRect drawn = QRect(inside.topLeft(), picture.size()).intersected(inside);
    EXPECT_EQ(designed::shot(box, drawn), picture.copy(QRect(QPoint(0, 0), drawn.size())));
  }
}

// The fields are white, the captions lie on their frame's face; the frames' captions and the
// separator line between the pressures and the speeds are drawn.
TEST_F(ProgramFixture, FieldsCaptionsFramesAndTheSeparatorOnScreen) {
  for (int n = 1; n <= 5; ++n) {
    QLineEdit* field = window().field(kTextFields[n - 1]);
    const QImage img = designed::shot(field);
    // A single interior point must be the window background colour, which shows the field is
    // painted white.
    EXPECT_EQ(img.pixelColor(field->width() * 3 / 4, field->height() / 2),
              designed::kWindowBackground)
        << "Text" << n;
  }
  for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5"}) {
    auto* label = window().findChild<QLabel*>(QString::fromLatin1(name));
    const QImage img = designed::shot(label);
    // Two pixels in from the bottom-right corner, the label must show the button-face colour, so
    // it does not paint a background of its own.
    EXPECT_EQ(img.pixelColor(label->width() - 2, label->height() - 2), designed::kButtonFace)
        << name;
    int ink = 0;
    // Counts dark pixels (grey below 100). More than 30 shows the caption was actually drawn.
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) ink += qGray(img.pixel(x, y)) < 100;
    EXPECT_GT(ink, 30) << name;
  }
  for (const char* name : {"Frame1", "Frame2", "Frame3"}) {
    auto* frame = window().findChild<QGroupBox*>(QString::fromLatin1(name));
    // Only the top 12 rows and first 40 columns are scanned, where a group box draws its title.
    const QImage img = designed::shot(frame, QRect(0, 0, frame->width(), 12));
    int ink = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < 40; ++x) ink += qGray(img.pixel(x, y)) < 100;
    EXPECT_GT(ink, 10) << name << ": its caption";
  }
  // Line1, from (120, 1200) to (3600, 1200) in Frame2: one black pixel row.
  auto* frame2 = window().findChild<QWidget*>(QStringLiteral("Frame2"));
  const QImage img = designed::shot(frame2);
  // Row 80 must be black at the three sampled columns 8, 124 and 239. Rows 79 and 81, and column
  // 242, must not be, so the line is one pixel thick and stops short of column 242.
  for (int x : {8, 124, 239}) EXPECT_EQ(img.pixelColor(x, 80), QColor(Qt::black)) << x;
  EXPECT_NE(img.pixelColor(124, 79), QColor(Qt::black));
  EXPECT_NE(img.pixelColor(124, 81), QColor(Qt::black));
  EXPECT_NE(img.pixelColor(242, 80), QColor(Qt::black));
}

// A button's caption is centred, and wraps onto more lines where it is too long for one.
TEST_F(ProgramFixture, ButtonCaptionsAreCentredAndWrap) {
  const struct {
    int n;
    int lines;
  } buttons[] = {{1, 2}, {2, 2}, {3, 1}, {4, 1}, {5, 1}, {6, 2}};
  for (const auto& b : buttons) {
    SCOPED_TRACE("Command" + std::to_string(b.n));
    QPushButton* button = window().button(kCommands[b.n - 1]);
    const QImage img = designed::shot(button);
    // The ink of the caption, inside the button's edges.
    const QRect inside = button->rect().adjusted(4, 4, -4, -4);
    // The bounds start past the opposite edges, so the first dark pixel sets all four. If right
    // stays at -1, no ink was found and the assert stops the case.
    int left = img.width(), right = -1, top = img.height(), bottom = -1;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
      for (int x = inside.left(); x <= inside.right(); ++x)
        if (qGray(img.pixel(x, y)) < 128) {
          left = std::min(left, x), right = std::max(right, x);
          top = std::min(top, y), bottom = std::max(bottom, y);
        }
    ASSERT_GE(right, 0);
    // Centred means the ink's left and right margins match within 6 pixels, and likewise top and
    // bottom.
    EXPECT_NEAR(left, img.width() - 1 - right, 6);
    EXPECT_NEAR(top, img.height() - 1 - bottom, 6);
    const int lineHeight = QFontMetrics(button->font()).height();
    // Ink taller than one font line means the caption wrapped; shorter means it stayed on one
    // line.
    if (b.lines > 1)
      EXPECT_GT(bottom - top, lineHeight);
    else
      EXPECT_LT(bottom - top, lineHeight);
  }
}

TEST_F(ProgramFixture, TabOrderFollowsTheDesign) {
  // Picture boxes are part of this order, so they must accept Tab focus.
  const char* order[] = {"Text1",    "Text2",    "Text3",    "Text4",    "Command1", "Command2",
                         "Picture1", "Picture2", "Command3", "Command5", "Text5",    "Picture3",
                         "Picture4", "Picture5", "Command4", "Command6"};
  QWidget* w = window().field(obt::TextField::Text1);
  for (const char* name : order) {
    ASSERT_EQ(w->objectName().toStdString(), name);
    w = w->nextInFocusChain();
    // Widgets that cannot take Tab focus, such as labels and frames, are skipped so that only Tab
    // stops are compared.
    while (w->focusPolicy() == Qt::NoFocus || !(w->focusPolicy() & Qt::TabFocus))
      w = w->nextInFocusChain();
  }
}

TEST_F(ProgramFixture, MenuItemsAndCheckButtonReachTheirHandlers) {
  window().menuItem(obt::Menu::apro)->trigger();  // A propos
  EXPECT_TRUE(port.boxes.empty());                // its handler runs from the event loop
  QCoreApplication::processEvents();
  ASSERT_EQ(port.boxes.size(), 1u);
  EXPECT_EQ(port.boxes[0].title, "A propos");

  // The check button creates the analysis window and marks the program's form 4 as shown.
  QTest::mouseClick(window().button(obt::Command::Command6),
                    Qt::LeftButton);  // Vérifier le montage
  ASSERT_NE(view.form4Window(), nullptr);
  EXPECT_TRUE(view.form4Window()->isVisible());
  EXPECT_TRUE(program().form4IfExists()->shown);

  // Sends the change straight to the program, without going through the widget.
  view.send(obt::TextChanged{obt::TextField::Text3, "4"});
  window().menuItem(obt::Menu::eff)->trigger();  // Tout effacer
  QCoreApplication::processEvents();
  EXPECT_EQ(window().field(obt::TextField::Text3)->text(), "0");
  EXPECT_FALSE(window().field(obt::TextField::Text3)->isEnabled());
  // The reset disables Text3 and Text5 as well as writing "0".
  EXPECT_FALSE(window().field(obt::TextField::Text5)->isEnabled());

  view.send(obt::TextChanged{obt::TextField::Text1, "3"});
  window().menuItem(obt::Menu::test)->trigger();  // Vérifier le montage from the menu
  QCoreApplication::processEvents();
  // Label4 shows Text1 minus Text2, here 3 − 0 = "3". This shows the menu item runs the same check
  // as Command6.
  EXPECT_EQ(view.form4Window()->control("Label4")->text(), "3");
}

TEST_F(ProgramFixture, TypingGoesToTheModelAndAFailingCheckShowsTheErrorBox) {
  window().field(obt::TextField::Text1)->clear();
  QTest::keyClicks(window().field(obt::TextField::Text1), "1,5");
  // The model holds the text exactly as typed. The comma in "1,5" is only rejected when the check
  // reads it.
  EXPECT_EQ(model().field(obt::TextField::Text1).text, "1,5");
  QTest::mouseClick(window().button(obt::Command::Command6), Qt::LeftButton);
  ASSERT_EQ(port.boxes.size(), 1u);
  EXPECT_EQ(port.boxes[0].title, "Erreur");
  EXPECT_EQ(port.boxes[0].icon, obt::MsgIcon::Stop);
}

TEST_F(ProgramFixture, ClosingTheAnalysisWindowDiscardsIt) {
  view.send(obt::TextChanged{obt::TextField::Text4, "1000"});
  QTest::mouseClick(window().button(obt::Command::Command6), Qt::LeftButton);
  // The QPointer goes null once the window is deleted, which is how the test sees the window was
  // discarded.
  QPointer<obt::Form4Window> first = view.form4Window();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->geometry(), QRect(15, 317, 371, 264));
  EXPECT_EQ(first->windowTitle(), "Analyse du montage");
  first->close();
  // The deletion after close is deferred, so pending DeferredDelete events are flushed before the
  // QPointer is tested.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(first);
  // The program also drops its form 4. The next check builds a fresh window from the current
  // values, which is why Label2 shows the new value.
  EXPECT_EQ(program().form4IfExists(), nullptr);
  view.send(obt::TextChanged{obt::TextField::Text4, "0"});
  QTest::mouseClick(window().button(obt::Command::Command6), Qt::LeftButton);
  ASSERT_NE(view.form4Window(), nullptr);
  EXPECT_EQ(view.form4Window()->control("Label2")->text(), "0");
  EXPECT_EQ(view.form4Window()->control("Label7")->text(), "Aucune proposition d'amélioration.");
}

TEST_F(ProgramFixture, DrawingAreaAndHintLineAtTheirDesignPixels) {
  // px converts twips to canvas pixels. Shape1's left edge is at px(2760) and its top at px(2640).
  const QImage img = grabCanvas();
  // Shape1: a 2-pixel black border, white inside.
  EXPECT_EQ(img.pixelColor(px(2760) + 40, px(2640)), QColor(Qt::black));
  EXPECT_EQ(img.pixelColor(px(2760) + 40, px(2640) + 1), QColor(Qt::black));
  EXPECT_EQ(img.pixelColor(px(2760) + 40, px(2640) + 2), QColor(Qt::white));
  // Left of Shape1 lies the grey form background, not the white drawing area.
  EXPECT_EQ(img.pixelColor(px(2760) - 1, 300), QColor(240, 240, 240));
  // Label6: the grey band across the white drawing area, up to its right edge.
  EXPECT_EQ(img.pixelColor(px(3240) + 1, px(3720) + 1), QColor(240, 240, 240));
  EXPECT_EQ(img.pixelColor(px(3240) + 240, px(3720) + 1), QColor(240, 240, 240));
  // The band ends exactly at px(3240): one pixel further left, the drawing area is white.
  EXPECT_EQ(img.pixelColor(px(3240) - 1, px(3720) + 1), QColor(Qt::white));
}
