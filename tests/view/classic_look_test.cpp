// The classic faces the design gives: Command6's flat mid-grey face in a raised bevel, and the
// sunken three-dimensional border of the fields and the picture boxes.
#include "view_fixture.h"

namespace {

const QColor kHighlight(255, 255, 255), kLight(227, 227, 227), kShadow(160, 160, 160),
    kDarkShadow(105, 105, 105);

// A rectangle of the window in twips (inside a frame: the frame's corner plus the control's).
QRect pixels(int left, int top, int width, int height) {
  return obt::pxRect(left, top, width, height);
}

class ClassicLook : public ProgramFixture {
 protected:
  // Two lines of edge on each side, outer first: a sunken border is shadow over dark shadow at
  // the top and left, highlight over light at the bottom and right.
  void expectSunken(const QImage& img, QRect r, const char* name) {
    SCOPED_TRACE(name);
    const int midX = r.center().x(), midY = r.center().y();
    EXPECT_EQ(img.pixelColor(midX, r.top()), kShadow);
    EXPECT_EQ(img.pixelColor(midX, r.top() + 1), kDarkShadow);
    EXPECT_EQ(img.pixelColor(r.left(), midY), kShadow);
    EXPECT_EQ(img.pixelColor(r.left() + 1, midY), kDarkShadow);
    EXPECT_EQ(img.pixelColor(midX, r.bottom()), kHighlight);
    EXPECT_EQ(img.pixelColor(midX, r.bottom() - 1), kLight);
    EXPECT_EQ(img.pixelColor(r.right(), midY), kHighlight);
    EXPECT_EQ(img.pixelColor(r.right() - 1, midY), kLight);
  }
};

TEST_F(ClassicLook, CheckButtonHasAFlatGreyFaceInARaisedBevel) {
  const QImage img = grabCanvas();
  const QRect button = pixels(5280, 480, 1695, 1695);
  const QColor grey(128, 128, 128);
  // Flat: the same grey at the top, the middle and the bottom of the face, beside the caption.
  for (int y : {button.top() + 4, button.top() + 20, button.bottom() - 20, button.bottom() - 4})
    for (int x : {button.left() + 4, button.right() - 4})
      EXPECT_EQ(img.pixelColor(x, y), grey) << x << "," << y;
  EXPECT_EQ(img.pixelColor(button.center().x(), button.top()), kHighlight);
  EXPECT_EQ(img.pixelColor(button.left(), button.center().y()), kHighlight);
  EXPECT_EQ(img.pixelColor(button.center().x(), button.bottom()), kDarkShadow);
  EXPECT_EQ(img.pixelColor(button.right(), button.center().y()), kDarkShadow);
}

TEST_F(ClassicLook, FieldsAndPictureBoxesLieInASunkenBorder) {
  const QImage img = grabCanvas();
  const int frame2Left = 7320, frame1Left = 720, frame3Left = 600, frame3Top = 2880;
  for (int top : {360, 720, 1440, 1800, 2160}) {
    const QRect field = pixels(frame2Left + 2760, top, 855, 285);
    expectSunken(img, field, "field");
    EXPECT_EQ(img.pixelColor(field.right() - 4, field.center().y()), QColor(Qt::white));
  }
  expectSunken(img, pixels(frame1Left + 240, 240, 1575, 1695), "Picture1");
  expectSunken(img, pixels(frame1Left + 2400, 240, 1575, 1695), "Picture2");
  expectSunken(img, pixels(frame3Left + 480, frame3Top + 480, 800, 1335), "Picture3");
  expectSunken(img, pixels(frame3Left + 480, frame3Top + 2520, 800, 1335), "Picture4");
  expectSunken(img, pixels(frame3Left + 390, frame3Top + 4560, 950, 1695), "Picture5");
}

}  // namespace
