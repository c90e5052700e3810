// The pointer over the drawing as the program takes it, in window twips: the control under the
// pointer hears it, the one that took a press holds it until the release, and a release over that
// same control is a click.
#include <gtest/gtest.h>

#include "app/program.h"
#include "recording_port.h"

using namespace obt;
using enum Ctl;

namespace {

constexpr MouseButtons kNone = 0, kLeft = 1;

// Housing drawing Image1 at (3720, 2760); the bore's outer half from 7695 to 8395 on the window.
// With O-rings chosen, a hover there previews Image12 and a press there installs it at once.
class Pointer : public ::testing::Test {
 protected:
  Pointer() { program.handle(ButtonClicked{Form::Form1, Command::Command3}); }  // Torique
  const Form1& f() const { return program.form1(); }

  RecordingPort port;
  Program program{port};
};

TEST_F(Pointer, MovementsGoToTheControlUnderThePointerInItsOwnTwips) {
  program.handle(
      PointerMoved{8000.f, 6000.f, kNone});  // X 4280 and Y 3240 on Image1: the outer half's band
  EXPECT_TRUE(f().visible(Image12));
  EXPECT_FALSE(f().visible(Image13));
  program.handle(PointerMoved{7500.f, 6000.f, kNone});  // X 3780: the inner half
  EXPECT_FALSE(f().visible(Image12));
  EXPECT_TRUE(f().visible(Image13));
  // Over the shown Image13 the drawing beneath hears nothing: the preview stays.
  program.handle(
      PointerMoved{7200.f, 6000.f, kNone});  // X 3480, still in the inner half, over the picture
  EXPECT_TRUE(f().visible(Image13));
  program.handle(PointerMoved{100.f, 100.f, kNone});  // nothing there: nobody hears it
  EXPECT_TRUE(f().visible(Image13));
}

// Over the lower end of Image12, below the band of the outer half: the drawing, if it hears the
// pointer there, hides the preview; Image12 itself does nothing with it.
constexpr float kBelowTheBandX = 8100.f, kBelowTheBandY = 7950.f;

TEST_F(Pointer, APressHoldsThePointerUntilTheRelease) {
  // A press on the drawing outside every zone, then a drag over the outer half's band and on
  // over the picture it shows: the drawing keeps hearing it, in its own twips.
  program.handle(PointerPressed{5000.f, 6000.f});
  program.handle(PointerMoved{8000.f, 6000.f, kLeft});
  EXPECT_TRUE(f().visible(Image12));
  program.handle(PointerMoved{kBelowTheBandX, kBelowTheBandY, kLeft});
  EXPECT_FALSE(f().visible(Image12));
  program.handle(PointerReleased{kBelowTheBandX, kBelowTheBandY, kNone});
  program.handle(PointerMoved{8000.f, 6000.f, kNone});
  program.handle(
      PointerMoved{kBelowTheBandX, kBelowTheBandY, kNone});  // released: Image12 hears it now
  EXPECT_TRUE(f().visible(Image12));
  EXPECT_EQ(f().vars().boreGrooveOuterInstalled, 0);
}

TEST_F(Pointer, AClickNeedsThePressAndTheReleaseOnTheSamePicture) {
  program.handle(PointerMoved{8000.f, 6000.f, kNone});
  ASSERT_TRUE(f().visible(Image12));
  const float overImage12X = 8100.f, overImage12Y = 6000.f;

  program.handle(PointerPressed{overImage12X,
                                overImage12Y});  // Image12 takes the press; it has no press handler
  program.handle(PointerReleased{5000.f, 6000.f, kNone});  // released over the drawing: no click
  EXPECT_EQ(f().vars().boreGrooveOuterInstalled, 0);

  program.handle(
      PointerPressed{5000.f, 6000.f});  // pressed on the drawing, released on the picture: no click
  program.handle(PointerReleased{overImage12X, overImage12Y, kNone});
  EXPECT_EQ(f().vars().boreGrooveOuterInstalled, 0);

  // With another button still held the press goes on; the last release makes the click.
  program.handle(PointerMoved{8000.f, 6000.f, kNone});
  program.handle(PointerPressed{overImage12X, overImage12Y});
  program.handle(PointerReleased{overImage12X, overImage12Y, kLeft});
  EXPECT_EQ(f().vars().boreGrooveOuterInstalled, 0);
  program.handle(PointerReleased{overImage12X, overImage12Y, kNone});
  EXPECT_EQ(f().vars().boreGrooveOuterInstalled, 1);
}

// A press whose release never came (a message box took it) holds the pointer no longer than the
// button: the next movement without a button goes to what lies under the pointer.
TEST_F(Pointer, AMovementWithNoButtonEndsAHoldWhoseReleaseWasLost) {
  program.handle(PointerPressed{5000.f, 6000.f});
  program.handle(PointerMoved{8000.f, 6000.f, kNone});  // no button held any more
  EXPECT_TRUE(f().visible(Image12));
  // Over the picture: the drawing hears nothing.
  program.handle(PointerMoved{kBelowTheBandX, kBelowTheBandY, kNone});
  EXPECT_TRUE(f().visible(Image12));
  program.handle(
      PointerReleased{kBelowTheBandX, kBelowTheBandY, kNone});  // a late release clicks nothing
  EXPECT_EQ(f().vars().boreGrooveOuterInstalled, 0);
}

}  // namespace
