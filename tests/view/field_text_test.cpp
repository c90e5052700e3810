// A field's value is the text it shows, however the text got there: typed, pasted, set by an
// assistive technology or by the program.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "check/form4_window.h"
#include "part_choice/chooser_window.h"
#include "view_fixture.h"

namespace {

class FieldText : public ProgramFixture {
 protected:
  // Sets a field's whole text the way a screen reader or a voice-control tool does.
  void setThroughAccessibility(int n, const QString& text) {
    QAccessibleInterface* field =
        QAccessible::queryAccessibleInterface(window().field(kTextFields[n - 1]));
    ASSERT_NE(field, nullptr);
    QAccessibleEditableTextInterface* editable = field->editableTextInterface();
    ASSERT_NE(editable, nullptr);
    editable->replaceText(0, field->textInterface()->characterCount(), text);
  }
  QString pressureDifference() {
    QTest::mouseClick(window().button(obt::Command::Command6), Qt::LeftButton);
    return view.form4Window() ? view.form4Window()->control("Label4")->text() : QString();
  }
};

TEST_F(FieldText, TextSetThroughAccessibilityIsWhatTheCheckReads) {
  setThroughAccessibility(1, QStringLiteral("10"));
  EXPECT_EQ(window().field(obt::TextField::Text1)->text(), "10");
  EXPECT_EQ(pressureDifference(), "10");
  EXPECT_EQ(window().field(obt::TextField::Text1)->text(), "10");  // not written back over
  EXPECT_TRUE(port.boxes.empty());

  setThroughAccessibility(2, QStringLiteral("abc"));
  QTest::mouseClick(window().button(obt::Command::Command6), Qt::LeftButton);
  ASSERT_EQ(port.boxes.size(), 1u);
  EXPECT_EQ(port.boxes[0].title, "Erreur");
  EXPECT_EQ(window().field(obt::TextField::Text2)->text(), "abc");
}

TEST_F(FieldText, TextSetOrPastedInTheFieldIsWhatTheCheckReads) {
  window().field(obt::TextField::Text2)->setText(QStringLiteral("2.5"));
  EXPECT_EQ(pressureDifference(), "-2.5");

  QApplication::clipboard()->setText(QStringLiteral("4"));
  window().field(obt::TextField::Text1)->selectAll();
  window().field(obt::TextField::Text1)->paste();
  EXPECT_EQ(pressureDifference(), "1.5");
  window().field(obt::TextField::Text1)->undo();
  EXPECT_EQ(pressureDifference(), "-2.5");
}

// However long the pasted text, the field keeps it whole: 40,000 zeros before a 7 read 7.
TEST_F(FieldText, ALongValueIsReadWhole) {
  const QString longSeven = QString(40000, QLatin1Char('0')) + QLatin1Char('7');
  QApplication::clipboard()->setText(longSeven);
  window().field(obt::TextField::Text1)->selectAll();
  window().field(obt::TextField::Text1)->paste();
  EXPECT_EQ(window().field(obt::TextField::Text1)->text().size(), 40001);
  EXPECT_EQ(pressureDifference(), "7");
  EXPECT_TRUE(port.boxes.empty());
}

// The reset writes "0" into the speed fields: they show it, and what is typed next counts.
TEST_F(FieldText, TheResetsTextIsShownAndTypingAfterItCounts) {
  window().field(obt::TextField::Text3)->setText(QStringLiteral("4"));
  window().menuItem(obt::Menu::eff)->trigger();  // Tout effacer
  QCoreApplication::processEvents();
  EXPECT_EQ(window().field(obt::TextField::Text3)->text(), "0");
  EXPECT_FALSE(window().field(obt::TextField::Text3)->isEnabled());

  QTest::mouseClick(window().button(obt::Command::Command2),
                    Qt::LeftButton);  // a shaft: the speeds are read again
  QTest::mouseClick(view.chooserWindow(obt::ChooserKind::Shaft)->button(obt::Command::Command1),
                    Qt::LeftButton);
  ASSERT_TRUE(window().field(obt::TextField::Text3)->isEnabled());
  window().field(obt::TextField::Text3)->selectAll();
  QTest::keyClicks(window().field(obt::TextField::Text3), "3");
  QTest::mouseClick(window().button(obt::Command::Command6), Qt::LeftButton);
  EXPECT_EQ(view.form4Window()->control("Label2")->text(), "3");
}

}  // namespace
