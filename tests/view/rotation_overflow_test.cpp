// A rotation speed typed so large that its product with 3.1415 lies beyond a double, with a bore of
// 0 that would hide it from the sliding speed: the check fails with its error box, and the
// analysis window keeps the values of the check before.
#include <QLabel>
#include <QLineEdit>
#include <string>

#include "check/form4_window.h"
#include "core/designed_texts.h"
#include "view_fixture.h"

namespace {

using RotationOverflow = ProgramFixture;

TEST_F(RotationOverflow, FailsTheCheckWithItsErrorBox) {
  const auto type = [this](obt::TextField t, const std::string& text) {
    QLineEdit* field = window().field(t);
    field->selectAll();
    QTest::keyClicks(field, QString::fromStdString(text));
  };
  type(obt::TextField::Text1, "3");
  type(obt::TextField::Text4, "1000");
  QTest::mouseClick(window().button(obt::Command::Command6), Qt::LeftButton);
  ASSERT_TRUE(port.boxes.empty());
  obt::Form4Window* analysis = view.form4Window();
  ASSERT_NE(analysis, nullptr);
  ASSERT_EQ(analysis->control("Label2")->text(), "2.61791666666667");
  // The drawing area, where the result marks are.
  const auto drawing = [this] { return window().canvas()->grab(QRect(184, 176, 545, 505)); };
  const QImage marked = drawing().toImage();

  type(obt::TextField::Text4, "1" + std::string(308, '0'));
  type(obt::TextField::Text5, "0");
  QTest::mouseClick(window().button(obt::Command::Command6), Qt::LeftButton);
  ASSERT_EQ(port.boxes.size(), 1u);
  EXPECT_EQ(port.boxes[0],
            (RecordedBox{std::string(designed::kInputError),
                         std::string(designed::kInputErrorTitle), obt::MsgIcon::Stop}));
  ASSERT_EQ(view.form4Window(), analysis);
  EXPECT_EQ(analysis->control("Label2")->text(), "2.61791666666667");
  EXPECT_EQ(analysis->control("Label4")->text(), "3");
  EXPECT_EQ(analysis->control("Label5")->text().toStdString(), designed::kRulesOk);
  EXPECT_EQ(analysis->control("Label6")->text().toStdString(), designed::kSealsOk);
  EXPECT_TRUE(drawing().toImage() == marked);  // the marks of the check before
}

}  // namespace
