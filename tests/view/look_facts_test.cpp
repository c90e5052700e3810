// The look of the windows as the eye sees it, read off their pixels: the fields' text and edges
// enabled and disabled, the check button's capitals, the etched frames and their captions, the
// separator line, a pressed button's caption, the analysis window's values and boxes, the hint
// band. Where a text is checked, the test draws it itself in the face that shows the design's font,
// and the ink on screen must match it wherever it lies: its size, its amount and its darkest shade.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <map>
#include <vector>

#include "designed_look.h"
#include "view_fixture.h"

namespace {

const QColor kBlack(0, 0, 0), kWhite(255, 255, 255);
// The classic scheme's edges and the grey of disabled text.
const QColor kEdgeShadow(160, 160, 160), kEdgeDarkShadow(105, 105, 105), kEdgeLight(227, 227, 227),
    kDisabledText(109, 109, 109);

QImage rgb(const QImage& img) {
  return img.convertToFormat(QImage::Format_RGB32);
}

// The smallest rectangle of `within` holding every pixel that passes the test; null when none.
QRect inkBox(const QImage& img, const QRect& within, const std::function<bool(QRgb)>& ink) {
  QRect box;
  for (int y = within.top(); y <= within.bottom(); ++y)
    for (int x = within.left(); x <= within.right(); ++x)
      if (ink(img.pixel(x, y))) box |= QRect(x, y, 1, 1);
  return box;
}
std::function<bool(QRgb)> notColour(const QColor& background) {
  return [bg = background.rgb()](QRgb p) { return (p & 0xFFFFFF) != (bg & 0xFFFFFF); };
}

// The colour most pixels of an image have.
QColor commonest(const QImage& img) {
  std::map<QRgb, int> count;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) ++count[img.pixel(x, y)];
  return QColor(std::ranges::max_element(count, {}, [](const auto& c) { return c.second; })->first);
}

// A line of text as the test draws it, cropped to its ink.
QImage textInk(const QString& text, const designed::Face& face, const QColor& pen,
               const QColor& background) {
  const QFont font = designed::fontOf(face);
  const QFontMetrics fm(font);
  QPixmap drawn(fm.horizontalAdvance(text) + 20, fm.height() + 10);
  drawn.fill(background);
  {
    QPainter p(&drawn);
    p.setFont(font);
    p.setPen(pen);
    p.drawText(QPoint(10, 5 + fm.ascent()), text);
  }
  const QImage img = rgb(drawn.toImage());
  return img.copy(inkBox(img, img.rect(), notColour(background)));
}

// Whether two crops of grey ink on one background show the same text in the same face and colour.
// The glyphs may stand a fraction of a pixel apart, which shades their edges differently: so the
// same size to a pixel, the same amount of ink to a tenth, and the same darkest pixel.
::testing::AssertionResult sameText(const QImage& shown, const QImage& expected,
                                    const QColor& background) {
  const auto ink = [&](const QImage& img, int& darkest) {
    double sum = 0;
    darkest = 255;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const int v = qGray(img.pixel(x, y));
        sum += std::abs(qGray(background.rgb()) - v);
        darkest = std::min(darkest, v);
      }
    return sum;
  };
  int shownDarkest = 0, expectedDarkest = 0;
  const double shownInk = ink(shown, shownDarkest), expectedInk = ink(expected, expectedDarkest);
  const QSize d = shown.size() - expected.size();
  if (std::abs(d.width()) > 1 || std::abs(d.height()) > 1 ||
      std::abs(shownInk - expectedInk) > expectedInk / 10 ||
      std::abs(shownDarkest - expectedDarkest) > 12)
    return ::testing::AssertionFailure()
           << "shown " << shown.width() << " x " << shown.height() << ", ink " << shownInk
           << ", darkest " << shownDarkest << "; expected " << expected.width() << " x "
           << expected.height() << ", ink " << expectedInk << ", darkest " << expectedDarkest;
  return ::testing::AssertionSuccess();
}

// The ink box of each line of ink in a region, top to bottom: rows of ink separated by rows with
// none.
std::vector<QRect> inkLines(const QImage& img, const QRect& region, const QColor& background) {
  std::vector<QRect> lines;
  const auto ink = notColour(background);
  int top = -1;
  for (int y = region.top(); y <= region.bottom() + 1; ++y) {
    const bool any = y <= region.bottom() &&
                     !inkBox(img, QRect(region.left(), y, region.width(), 1), ink).isNull();
    if (any && top < 0) top = y;
    if (!any && top >= 0) {
      const QRect band(region.left(), top, region.width(), y - top);
      lines.push_back(inkBox(img, band, ink));
      top = -1;
    }
  }
  return lines;
}

// A box of text on an opaque background, as the eye sees it: nothing in it but the background and
// black ink blended into it; one line of ink per text, each centred in the box and drawn in the
// face given.
void expectCentredText(const QImage& img, const QRect& box, const QColor& background,
                       const std::vector<const char*>& texts, const designed::Face& face) {
  int foreign = 0;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) {
      // Black over the background keeps the background's hue: each channel the same fraction of it.
      const QColor c = img.pixelColor(x, y);
      const double t = double(c.red() + c.green() + c.blue()) /
                       (background.red() + background.green() + background.blue());
      for (int k = 0; k < 3; ++k) {
        const int of = std::array{background.red(), background.green(), background.blue()}[k];
        const int is = std::array{c.red(), c.green(), c.blue()}[k];
        foreign += std::abs(is - t * of) > 3;
      }
    }
  EXPECT_EQ(foreign, 0) << "pixels of another colour";
  const std::vector<QRect> lines = inkLines(img, box, background);
  ASSERT_EQ(lines.size(), texts.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(texts[i]);
    EXPECT_NEAR(lines[i].left() - box.left(), box.right() - lines[i].right(), 2);
    EXPECT_TRUE(sameText(img.copy(lines[i]),
                         textInk(QString::fromUtf8(texts[i]), face, kBlack, background),
                         background));
  }
}

class LookFacts : public ProgramFixture {
 protected:
  QWidget* named(const char* name) {
    QWidget* w = window().findChild<QWidget*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  QPushButton* button(const char* name) { return static_cast<QPushButton*>(named(name)); }
  void resetDrawing() {
    window().findChild<QAction*>(QStringLiteral("eff"))->trigger();
    QCoreApplication::processEvents();  // the item's handler runs from the event loop
  }
  void type(const char* field, const char* text) {
    auto* edit = static_cast<QLineEdit*>(named(field));
    edit->selectAll();
    QTest::keyClicks(edit, QLatin1String(text));
  }
  // The analysis window, shown by a click on the check button.
  QWidget* check() {
    QTest::mouseClick(button("Command6"), Qt::LeftButton);
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String("Form4") && w->isVisible()) return w;
    ADD_FAILURE() << "no analysis window";
    return nullptr;
  }
};

// After "Tout effacer" the speed fields and the bore's are disabled: their text is drawn in the
// disabled grey, and they keep the sunken edge of every field.
TEST_F(LookFacts, FieldsEnabledAndDisabled) {
  resetDrawing();
  const struct {
    const char* name;
    const char* text;
    QColor ink;
  } fields[] = {
      {"Text2", "0", kBlack},
      {"Text3", "0", kDisabledText},
      {"Text4", "0", kDisabledText},
      {"Text5", "50", kDisabledText},
  };
  for (const auto& f : fields) {
    SCOPED_TRACE(f.name);
    QWidget* field = named(f.name);
    const QImage img = rgb(field->grab().toImage());
    const QRect r = img.rect();
    // Two lines of edge on each side, outer first.
    EXPECT_EQ(img.pixelColor(r.center().x(), 0), kEdgeShadow);
    EXPECT_EQ(img.pixelColor(r.center().x(), 1), kEdgeDarkShadow);
    EXPECT_EQ(img.pixelColor(0, r.center().y()), kEdgeShadow);
    EXPECT_EQ(img.pixelColor(1, r.center().y()), kEdgeDarkShadow);
    EXPECT_EQ(img.pixelColor(r.center().x(), r.bottom()), kWhite);
    EXPECT_EQ(img.pixelColor(r.center().x(), r.bottom() - 1), kEdgeLight);
    EXPECT_EQ(img.pixelColor(r.right(), r.center().y()), kWhite);
    EXPECT_EQ(img.pixelColor(r.right() - 1, r.center().y()), kEdgeLight);
    // The text, in its colour on the field's own background.
    const QColor background = img.pixelColor(r.right() - 4, r.center().y());
    const QRect inside = r.adjusted(2, 2, -2, -2);
    const QImage shown = img.copy(inkBox(img, inside, notColour(background)));
    EXPECT_TRUE(sameText(
        shown, textInk(QLatin1String(f.text), designed::kDialog, f.ink, background), background));
  }
}

// "Vérifier le montage" on Command6 is shown in capitals of the free titling face, black on the
// button's grey, on two lines.
TEST_F(LookFacts, CheckButtonCaptionInCapitals) {
  QWidget* command6 = named("Command6");
  const QImage img = rgb(command6->grab().toImage());
  const QColor grey(128, 128, 128);
  const std::vector<QRect> lines = inkLines(img, img.rect().adjusted(3, 3, -3, -3), grey);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(sameText(img.copy(lines[0]),
                       textInk(QStringLiteral("VÉRIFIER LE"), designed::kFelix14, kBlack, grey),
                       grey));
  EXPECT_TRUE(sameText(img.copy(lines[1]),
                       textInk(QStringLiteral("MONTAGE"), designed::kFelix14, kBlack, grey), grey));
}

// An etched frame: a shadow line with a white line inside it on every side, the top ones on rows 6
// and 7, through the middle of the caption's 13-pixel line. The caption's line starts 9 pixels in
// from the frame's left edge, at the frame's top; the top lines break from 2 pixels before it to
// 2 pixels after it.
TEST_F(LookFacts, EtchedFramesAndTheirCaptions) {
  const struct {
    const char* name;
    const char* caption;
  } frames[] = {{"Frame1", "Choix du type de pièce contenue"},
                {"Frame2", "Cahier des charges"},
                {"Frame3", "Ajouter un joint"}};
  const QFont font = designed::fontOf(designed::kComic8);
  const QFontMetrics fm(font);
  const int captionLeft = 9, topLine = 6;
  for (const auto& f : frames) {
    SCOPED_TRACE(f.name);
    QWidget* frame = named(f.name);
    const QImage img = rgb(frame->grab().toImage());
    const int w = img.width(), h = img.height(), midY = h / 2;
    // Points of each side clear of the caption and of what the frame holds.
    const struct {
      QPoint shadow, light, inside;
    } sides[] = {
        {{0, midY}, {1, midY}, {2, midY}},
        {{w - 2, midY}, {w - 1, midY}, {w - 3, midY}},
        {{w - 8, topLine}, {w - 8, topLine + 1}, {w - 8, topLine + 2}},
        {{w - 8, h - 2}, {w - 8, h - 1}, {w - 8, h - 3}},
    };
    for (const auto& s : sides) {
      EXPECT_EQ(img.pixelColor(s.shadow), kEdgeShadow) << s.shadow.x() << ", " << s.shadow.y();
      EXPECT_EQ(img.pixelColor(s.light), kWhite) << s.light.x() << ", " << s.light.y();
      EXPECT_EQ(img.pixelColor(s.inside), designed::kButtonFace);
    }

    // The caption's ink where a line of its text starting at (9, 0) puts it.
    const QString caption = QString::fromUtf8(f.caption);
    QPixmap line(w, fm.height());
    line.fill(designed::kButtonFace);
    {
      QPainter p(&line);
      p.setFont(font);
      p.setPen(kBlack);
      p.drawText(QPoint(captionLeft, fm.ascent()), caption);
    }
    const QImage expected = rgb(line.toImage());
    const auto dark = [](QRgb p) { return qGray(p) < 128; };
    const QRect place = inkBox(expected, expected.rect(), dark);
    EXPECT_EQ(inkBox(img, QRect(0, 0, w, fm.height()), dark), place);
    const auto faint = notColour(designed::kButtonFace);
    EXPECT_TRUE(sameText(img.copy(inkBox(img, place.adjusted(-2, -2, 2, 2), faint)),
                         expected.copy(inkBox(expected, expected.rect(), faint)),
                         designed::kButtonFace));
    const int resume = captionLeft + fm.horizontalAdvance(caption) + 2;
    for (int y : {topLine, topLine + 1}) {
      EXPECT_NE(img.pixelColor(captionLeft - 3, y), designed::kButtonFace) << y;
      EXPECT_EQ(img.pixelColor(captionLeft - 2, y), designed::kButtonFace) << y;
      EXPECT_EQ(img.pixelColor(resume - 1, y), designed::kButtonFace) << y;
      EXPECT_NE(img.pixelColor(resume, y), designed::kButtonFace) << y;
    }
  }
}

// Line1 runs in Frame2 from (120, 1200) to (3600, 1200) twips: pixels 8 to 240 of row 80, one
// pixel thick, in the window-text colour.
TEST_F(LookFacts, SeparatorLineEndsWhereTheDesignPutsThem) {
  const QImage img = rgb(named("Frame2")->grab().toImage());
  for (int x = 8; x <= 240; ++x) {
    EXPECT_EQ(img.pixelColor(x, 80), kBlack) << x;
    EXPECT_NE(img.pixelColor(x, 79), kBlack) << x;
    EXPECT_NE(img.pixelColor(x, 81), kBlack) << x;
  }
  EXPECT_EQ(img.pixelColor(7, 80), designed::kButtonFace);
  EXPECT_EQ(img.pixelColor(241, 80), designed::kButtonFace);
}

// While held down, a button's caption moves one pixel right and one down.
TEST_F(LookFacts, APressedButtonsCaptionShiftsOnePixel) {
  for (const char* name : {"Command3", "Command6", "Command1"}) {
    SCOPED_TRACE(name);
    QPushButton* b = button(name);
    // The focus a press gives draws a dotted frame: give it first, so that only the press differs.
    b->setFocus();
    const QImage up = rgb(b->grab().toImage());
    const QColor face = commonest(up);
    const QRect caption = inkBox(up, up.rect().adjusted(5, 5, -5, -5), notColour(face));
    ASSERT_FALSE(caption.isNull());
    QTest::mousePress(b, Qt::LeftButton);
    ASSERT_TRUE(b->isDown());
    const QImage down = rgb(b->grab().toImage());
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(-5, -5));  // off the button: no click
    EXPECT_TRUE(down.copy(caption.translated(1, 1)) == up.copy(caption));
    EXPECT_FALSE(down.copy(caption) == up.copy(caption));
  }
}

// The sliding speed and the pressure difference often have 15 significant digits, more than their
// boxes hold: every digit is shown, left-aligned at the box's left edge, inside the window.
TEST_F(LookFacts, AnalysisWindowShowsLongValuesWhole) {
  const struct {
    const char* field1;
    const char* field2;
    const char* field4;
    const char* label;
    int top;  // twips
    const char* shown;
  } values[] = {
      {"0", "0", "100", "Label2", 240, "0.261791666666667"},
      {"0", "0.123456789012345", "0", "Label4", 720, "-0.123456789012345"},
  };
  for (const auto& v : values) {
    SCOPED_TRACE(v.label);
    type("Text1", v.field1);
    type("Text2", v.field2);
    type("Text4", v.field4);
    QWidget* form4 = check();
    ASSERT_NE(form4, nullptr);
    auto* label = form4->findChild<QLabel*>(QLatin1String(v.label));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text().toStdString(), v.shown);
    const QImage img = rgb(form4->grab().toImage());
    const QRect row = designed::pixelRect(3360, v.top, 5565 - 3360, 255);
    const std::vector<QRect> lines = inkLines(img, row, designed::kButtonFace);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_LE(lines[0].left() - row.left(), 1);
    EXPECT_LT(lines[0].right(), img.width() - 1);
    EXPECT_TRUE(
        sameText(img.copy(lines[0]),
                 textInk(QLatin1String(v.shown), designed::kDialog, kBlack, designed::kButtonFace),
                 designed::kButtonFace));
  }
}

// The three boxes of the analysis window: their colour over their whole place, their text in
// black, centred, from their top.
TEST_F(LookFacts, AnalysisWindowBoxes) {
  QWidget* form4 = check();
  ASSERT_NE(form4, nullptr);
  const QImage img = rgb(form4->grab().toImage());
  const struct {
    int top, height;  // twips, at left 240, 4215 wide
    QColor colour;
    const char* text;
  } boxes[] = {
      {1080, 855, designed::colour(0x0000C000), "Les règles de montage sont respectées."},
      {2040, 855, designed::colour(0x0000C000), "Aucun joint ne permet d'assurer une obturance."},
      {3000, 615, designed::kAppWorkspace, "Aucune proposition d'amélioration."},
  };
  for (const auto& b : boxes) {
    SCOPED_TRACE(b.text);
    const QRect box = designed::pixelRect(240, b.top, 4215, b.height);
    EXPECT_EQ(commonest(img.copy(box)), b.colour);
    expectCentredText(img, box, b.colour, {b.text}, designed::kComic10);
    EXPECT_LE(inkLines(img, box, b.colour).front().top() - box.top(), 4);
    // Nothing of the box beyond its place.
    for (const QPoint outside :
         {QPoint(box.left() - 1, box.center().y()), QPoint(box.right() + 1, box.center().y()),
          QPoint(box.center().x(), box.bottom() + 1)})
      EXPECT_NE(img.pixelColor(outside), b.colour) << outside.x() << ", " << outside.y();
  }
}

// The hint band across the drawing: the hint of each seal kind chosen, centred on the band.
TEST_F(LookFacts, HintBandShowsEachKindsHintCentred) {
  const struct {
    const char* button;
    const char* hint;
  } kinds[] = {{"Command3", "Cliquer pour installer un joint torique."},
               {"Command5", "Cliquer pour installer un joint plat."},
               {"Command4", "Cliquer pour installer un joint à lèvre."}};
  const QRect band = designed::pixelRect(3240, 3720, 3615, 255);
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.button);
    QTest::mouseClick(button(k.button), Qt::LeftButton);
    const QImage img = rgb(window().canvas()->grab().toImage());
    expectCentredText(img, band, designed::kButtonFace, {k.hint}, designed::kComic8);
    EXPECT_NE(img.pixelColor(band.left() - 1, band.center().y()), designed::kButtonFace);
    EXPECT_NE(img.pixelColor(band.right() + 1, band.center().y()), designed::kButtonFace);
  }
}

}  // namespace
