// A disabled field takes no text from anyone: not from the keyboard, not from a paste, and not
// from an assistive technology, which Qt lets write into a disabled field. The field goes on
// showing what the program holds, and the check reads that.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QWindow>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "view_fixture.h"

namespace {

using obt::TextField;

struct Shown {
  std::string text;
  bool enabled;
  bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* os) {
  *os << '"' << s.text << '"' << (s.enabled ? "" : " (disabled)");
}

class DisabledField : public ProgramFixture {
 protected:
  // "Bouchon (montage statique)", then "Bouchon lisse à l'extérieur": the reset wrote "0" into
  // the speed fields and disabled them with the bore's, and the plug gave the bore's back.
  void SetUp() override {
    QTest::mouseClick(window().button(obt::Command::Command1), Qt::LeftButton);
    ASSERT_NE(view.chooserWindow(obt::ChooserKind::Plug), nullptr);
    QTest::mouseClick(view.chooserWindow(obt::ChooserKind::Plug)->button(obt::Command::Command3),
                      Qt::LeftButton);
  }

  // What each field shows on screen, and what the program holds for it.
  std::vector<Shown> onScreen() {
    std::vector<Shown> v;
    for (TextField t : kTextFields)
      v.push_back({window().field(t)->text().toStdString(), window().field(t)->isEnabled()});
    return v;
  }
  std::vector<Shown> inTheModel() {
    std::vector<Shown> v;
    for (TextField t : kTextFields) v.push_back({model().field(t).text, model().field(t).enabled});
    return v;
  }
  QAccessibleInterface* accessible(TextField t) {
    return QAccessible::queryAccessibleInterface(window().field(t));
  }

  const std::vector<Shown> afterThePlug{
      {"0", true}, {"0", true}, {"0", false}, {"0", false}, {"50", true}};
};

// Each way an assistive technology writes into a field, on the disabled rotation speed Text4.
struct Write {
  const char* name;
  std::function<void(QAccessibleInterface*)> write;
};

const Write kWrites[] = {
    {"ReplaceText",
     [](QAccessibleInterface* f) {
       f->editableTextInterface()->replaceText(0, f->textInterface()->characterCount(), "abc");
     }},
    {"InsertText", [](QAccessibleInterface* f) { f->editableTextInterface()->insertText(0, "7"); }},
    {"DeleteText", [](QAccessibleInterface* f) { f->editableTextInterface()->deleteText(0, 1); }},
    {"SetValueText", [](QAccessibleInterface* f) { f->setText(QAccessible::Value, "abc"); }},
    {"SetCurrentValue",
     [](QAccessibleInterface* f) {
       if (QAccessibleValueInterface* value = f->valueInterface()) value->setCurrentValue(1000);
     }},
};

TEST_F(DisabledField, AnAssistiveTechnologyCannotWriteIntoIt) {
  ASSERT_EQ(onScreen(), afterThePlug);
  ASSERT_EQ(inTheModel(), afterThePlug);
  for (const Write& w : kWrites) {
    SCOPED_TRACE(w.name);
    QAccessibleInterface* field = accessible(TextField::Text4);
    ASSERT_NE(field, nullptr);
    ASSERT_NE(field->editableTextInterface(), nullptr);
    w.write(field);
    QCoreApplication::processEvents();
    EXPECT_EQ(onScreen(), afterThePlug);
    EXPECT_EQ(inTheModel(), afterThePlug);
    EXPECT_EQ(field->text(QAccessible::Value).toStdString(), "0");
  }
  QTest::mouseClick(window().button(obt::Command::Command6), Qt::LeftButton);
  EXPECT_TRUE(port.boxes.empty());
  ASSERT_NE(view.form4Window(), nullptr);
  EXPECT_EQ(view.form4Window()->control("Label2")->text(), "0");
}

// An enabled field takes what the same technology writes: the refusal is the disabled field's.
TEST_F(DisabledField, AnEnabledFieldTakesWhatAnAssistiveTechnologyWrites) {
  QAccessibleInterface* bore = accessible(TextField::Text5);
  bore->editableTextInterface()->replaceText(0, bore->textInterface()->characterCount(), "40");
  QAccessibleInterface* inside = accessible(TextField::Text1);
  inside->setText(QAccessible::Value, "abc");
  QCoreApplication::processEvents();
  const std::vector<Shown> taken{
      {"abc", true}, {"0", true}, {"0", false}, {"0", false}, {"40", true}};
  EXPECT_EQ(onScreen(), taken);
  EXPECT_EQ(inTheModel(), taken);
}

// A click on a disabled field gives it no keyboard, so neither keys nor a paste reach it, and a
// right click opens no menu of it: the events enter Qt at the window, as the window system's do.
TEST_F(DisabledField, KeysPastesAndTheContextMenuReachNoDisabledField) {
  QLineEdit* speed = window().field(TextField::Text4);
  QWindow* w = window().windowHandle();
  const QPoint onIt = w->mapFromGlobal(speed->mapToGlobal(speed->rect().center()));
  QTest::mouseClick(w, Qt::RightButton, {}, onIt);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  QTest::mouseClick(w, Qt::LeftButton, {}, onIt);
  EXPECT_NE(window().focusWidget(), speed);
  QApplication::clipboard()->setText(QStringLiteral("34"));
  QTest::keyClick(w, Qt::Key_7);
  QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(speed->text().toStdString(), "0");
  EXPECT_EQ(model().field(TextField::Text4), (obt::Field{"0", false}));
}

}  // namespace
