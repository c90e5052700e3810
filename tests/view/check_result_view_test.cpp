// The check's result as the windows show it: the marks drawn over the drawing at their design
// place, and the analysis window's boxes wrapped and centred.
#include <QLabel>
#include <functional>

#include "check/form4_window.h"
#include "core/designed_layout.h"
#include "core/designed_texts.h"
#include "designed_look.h"
#include "view_fixture.h"

using namespace obt;
using enum Ctl;

namespace {

bool isRed(const QColor& c) {
  return c.red() > 170 && c.green() < 110 && c.blue() < 110;
}
bool isPink(const QColor& c) {
  return c == designed::colour(0x00FFC0FF);
}
bool isBlue(const QColor& c) {
  return c == designed::colour(0x00FF0000);
}

// How many pixels of a rectangle, given in window twips, pass a test.
int count(const QImage& img, const QRect& twips, const std::function<bool(const QColor&)>& test) {
  const QRect r = pxRect(twips.x(), twips.y(), twips.width(), twips.height());
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += test(img.pixelColor(x, y)) ? 1 : 0;
  return n;
}

// A stroke is drawn when a pixel next to the middle of its segment is red.
bool strokeDrawn(const QImage& img, Ctl line) {
  const designed::Placed& d = designed::placed(design(line).name);
  const int x = designed::pixels((d.left + d.width) / 2),
            y = designed::pixels((d.top + d.height) / 2);
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (isRed(img.pixelColor(x + dx, y + dy))) return true;
  return false;
}

QRect rectOf(Ctl c) {
  const designed::Placed& d = designed::placed(design(c).name);
  return {d.left, d.top, d.width, d.height};
}

}  // namespace

class CheckResultView : public ProgramFixture {};

TEST_F(CheckResultView, MarksAreDrawnOverTheDrawing) {
  // A flat gasket previewed on the smooth plug outside: its patch Shape6 lies under "Montage non
  // valide". The pressure is above the gasket's limit.
  user.part(Image2);
  user.preview(obt::SealPosition::FaceGasket, Image2);
  user.requirements({.inside = "450"});
  ASSERT_TRUE(model().visible(Shape6));
  const QImage before = grabCanvas();
  for (Ctl line : {Line2, Line3, Line4, Line5, Line6}) EXPECT_FALSE(strokeDrawn(before, line));
  EXPECT_EQ(count(before, rectOf(Label7), isRed), 0);

  user.check();
  QImage img = grabCanvas();
  // The arrow pointing out of the system, red.
  for (Ctl line : {Line2, Line3, Line4}) EXPECT_TRUE(strokeDrawn(img, line)) << design(line).name;
  for (Ctl line : {Line5, Line6}) EXPECT_FALSE(strokeDrawn(img, line)) << design(line).name;

  // "Fuites": red text on the drawing's white.
  EXPECT_GT(count(img, rectOf(Label7), isRed), 30);
  EXPECT_FALSE(model().visible(Label8));

  // "Montage non valide": red text on its pink rectangle, which covers Shape6.
  const QRect label9 = rectOf(Label9);
  EXPECT_GT(count(img, label9, isPink), label9.width() * label9.height() / 225 / 2);
  EXPECT_GT(count(img, label9, isRed), 100);
  EXPECT_EQ(count(img, label9.intersected(rectOf(Shape6)), isBlue), 0);
  EXPECT_TRUE(isBlue(pixelAtTwips(img, 8460, 5700)));
  EXPECT_TRUE(isPink(pixelAtTwips(img, label9.left() + 30, label9.top() + 15)));
  EXPECT_FALSE(isPink(pixelAtTwips(img, label9.left() - 30, label9.top() + 15)));

  // The gasket on the shouldered plug inside, the pressure outside the higher: the arrow points
  // into the system, and its inner head's lower stroke runs red across the upper strip Shape4.
  user.part(Image5);
  user.preview(obt::SealPosition::FaceGasket, Image5);
  user.requirements({.inside = "0", .outside = "450"});
  user.check();
  img = grabCanvas();
  for (Ctl line : {Line2, Line5, Line6}) EXPECT_TRUE(strokeDrawn(img, line)) << design(line).name;
  for (Ctl line : {Line3, Line4}) EXPECT_FALSE(strokeDrawn(img, line)) << design(line).name;
  const QRect strip(6920, 4130, 135, 920);
  EXPECT_GT(count(img, strip, isBlue), 100);
  bool redOnTheStrip = false;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      redOnTheStrip |= isRed(img.pixelColor(px(6940) + dx, px(4300) + dy));
  EXPECT_TRUE(redOnTheStrip);
}

// A flat gasket on a shouldered shaft: the longest message of the rules.
TEST_F(CheckResultView, AnalysisWindowShowsTheVerdictsWrappedAndCentred) {
  user.part(Image7);
  user.install(obt::SealPosition::FaceGasket, Image7);
  user.check();
  Form4Window* w = view.form4Window();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->control("Label5")->text(), qstr(designed::kFlatGasketDynamic));
  EXPECT_EQ(w->control("Label6")->text(), qstr(designed::kNoSeal));
  EXPECT_EQ(w->control("Label7")->text(), qstr(designed::kNoProposal));
  EXPECT_EQ(w->control("Label2")->text(), "0");
  EXPECT_EQ(w->control("Label4")->text(), "0");
  for (int n : {5, 6, 7}) {
    EXPECT_TRUE(w->control("Label" + std::to_string(n))->wordWrap()) << n;
    EXPECT_TRUE(w->control("Label" + std::to_string(n))->alignment() & Qt::AlignHCenter) << n;
  }
  EXPECT_FALSE(w->control("Image1")->isVisible());
  EXPECT_FALSE(w->control("Image2")->isVisible());

  // The longest message: several lines of ink, centred in the green box.
  const QImage box = w->control("Label5")->grab().toImage();
  const QColor green = box.pixelColor(0, 0);
  int top = box.height(), bottom = -1, left = box.width(), right = -1;
  for (int y = 0; y < box.height(); ++y)
    for (int x = 0; x < box.width(); ++x)
      if (qGray(box.pixel(x, y)) < qGray(green.rgb()) - 60) {
        top = std::min(top, y), bottom = std::max(bottom, y);
        left = std::min(left, x), right = std::max(right, x);
      }
  ASSERT_GE(bottom, 0);
  EXPECT_GT(bottom - top, 2 * QFontMetrics(w->control("Label5")->font()).height());  // three lines
  EXPECT_NEAR(left, box.width() - 1 - right, 3);
  EXPECT_LT(right - left, box.width());
}
