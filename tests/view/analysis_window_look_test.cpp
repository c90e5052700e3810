// The analysis window as it appears: its controls at their design places in their fonts and
// colours, and the picture of the suggested seal shown where the design puts it.
#include <QLabel>
#include <QPushButton>

#include "check/form4_window.h"
#include "designed_look.h"
#include "view_fixture.h"

using obt::Ctl;

namespace {

class AnalysisWindowLook : public ProgramFixture {
 protected:
  // A check on a shouldered shaft with an O-ring in its outer groove.
  obt::Form4Window* checkShaft(const test_support::Specs& s) {
    user.part(Ctl::Image7);
    user.install(obt::SealPosition::ShaftGrooveOuter, Ctl::Image7);
    user.requirements(s);
    user.check();
    return view.form4Window();
  }
};

TEST_F(AnalysisWindowLook, ControlsAtTheirPlacesInTheirFontsAndColours) {
  user.check();  // on the bare housing
  obt::Form4Window* w = view.form4Window();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->geometry(), designed::pixelRect(225, 4755, 5565, 3960));
  EXPECT_EQ(w->windowTitle(), "Analyse du montage");
  // Its own icon, not the main window's.
  ASSERT_FALSE(w->windowIcon().isNull());
  EXPECT_NE(w->windowIcon().pixmap(32).toImage(), window().windowIcon().pixmap(32).toImage());

  const QColor green = designed::colour(0x0000C000);
  struct Row {
    int n;
    int left, top, width, height;
    const char* text;
    designed::Face face;
    QColor background;
    bool mayRunOn;  // a caption or a value may run on beyond its box to the right
  };
  const Row rows[] = {
      {1, 480, 240, 2775, 255, "Vitesse maximale de glissement [m/s] :", designed::kDialog,
       designed::kButtonFace, true},
      {2, 3360, 240, 975, 255, "0", designed::kDialog, designed::kButtonFace, true},
      {3, 480, 720, 2775, 255, "Différence de pression int à ext [bars] :", designed::kDialog,
       designed::kButtonFace, true},
      {4, 3360, 720, 975, 255, "0", designed::kDialog, designed::kButtonFace, true},
      {5, 240, 1080, 4215, 855, "Les règles de montage sont respectées.", designed::kComic10, green,
       false},
      {6, 240, 2040, 4215, 855, "Aucun joint ne permet d'assurer une obturance.",
       designed::kComic10, green, false},
      {7, 240, 3000, 4215, 615, "Aucune proposition d'amélioration.", designed::kComic10,
       designed::kAppWorkspace, false},
  };
  const QImage img = designed::shot(w);
  for (const Row& r : rows) {
    SCOPED_TRACE("Label" + std::to_string(r.n));
    QLabel* l = w->control("Label" + std::to_string(r.n));
    const QRect design = designed::pixelRect(r.left, r.top, r.width, r.height);
    EXPECT_EQ(l->geometry().topLeft(), design.topLeft());
    EXPECT_EQ(l->height(), design.height());
    if (r.mayRunOn)
      EXPECT_GE(l->width(), design.width());
    else
      EXPECT_EQ(l->width(), design.width());
    EXPECT_EQ(l->text().toStdString(), r.text);
    designed::expectFace(l->font(), r.face, l->objectName().toStdString());
    // An opaque box: its colour in its lower corners, where no text runs.
    EXPECT_EQ(img.pixelColor(design.left() + 1, design.bottom() - 1), r.background);
    EXPECT_EQ(img.pixelColor(design.right() - 1, design.bottom() - 1), r.background);
  }
}

// Each advice that has a picture shows it, alone, at its place; other advice shows none.
TEST_F(AnalysisWindowLook, EachAdvicePictureShowsAtItsPlace) {
  struct Case {
    const char* name;
    test_support::Specs specs;  // on a shaft with an O-ring in its outer groove
    int shown;                  // Form4.Image1 or Form4.Image2, none when 0
    QRect place;
    const char* picture;
    QSize size;
  };
  const Case cases[] = {
      {"quad ring",
       {.inside = "150", .translation = "1"},
       1,
       designed::pixelRect(4680, 2160, 750, 1410),
       "quad_ring.jpg",
       {50, 94}},
      {"lip seal",
       {.inside = "150", .rotation = "1000"},
       2,
       designed::pixelRect(4560, 2040, 900, 1635),
       "lip_seal_suggestion.jpg",
       {60, 109}},
      {"no advice", {.inside = "0"}, 0, {}, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    obt::Form4Window* w = checkShaft(c.specs);
    ASSERT_NE(w, nullptr);
    if (c.shown == 0) {
      // The advice left by an earlier check is gone with a new window.
      w->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      w = checkShaft(c.specs);
      EXPECT_FALSE(w->control("Image1")->isVisible());
      EXPECT_FALSE(w->control("Image2")->isVisible());
      continue;
    }
    QLabel* picture = w->control("Image" + std::to_string(c.shown));
    EXPECT_TRUE(picture->isVisible());
    EXPECT_FALSE(w->control("Image" + std::to_string(3 - c.shown))->isVisible());
    EXPECT_EQ(picture->geometry(), c.place);
    const QImage expected = designed::asset(c.picture);
    ASSERT_EQ(expected.size(), c.size);
    EXPECT_TRUE(designed::shot(w, c.place) == expected);
  }
}

}  // namespace
