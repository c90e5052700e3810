// A disabled field takes no text from an assistive technology: written into over the accessibility
// bus, it goes on showing the program's text, the program keeps it, and the check reads it. An
// enabled field beside it takes the same writes.
#include <QAccessible>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <string>
#include <vector>

#include "core/designed_texts.h"
#include "part_choice/chooser_window.h"
#include "view/view_fixture.h"

namespace {

using obt::TextField;

class DisabledFieldOverTheBus : public ProgramFixture {
 protected:
  // "Bouchon (montage statique)", then "Bouchon lisse à l'extérieur": the reset wrote "0" into
  // the speed fields and disabled them, and the plug gave the bore's field back.
  void SetUp() override {
    QTest::mouseClick(window().button(obt::Command::Command1), Qt::LeftButton);
    ASSERT_NE(view.chooserWindow(obt::ChooserKind::Plug), nullptr);
    QTest::mouseClick(view.chooserWindow(obt::ChooserKind::Plug)->button(obt::Command::Command3),
                      Qt::LeftButton);
    ASSERT_FALSE(window().field(TextField::Text4)->isEnabled());
    ASSERT_TRUE(window().field(TextField::Text5)->isEnabled());
  }
};

// The script runs beside the program, which answers the bus from its event loop meanwhile.
std::vector<std::string> writeIntoFields(const QStringList& names) {
  QProcess script;
  script.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  script.start(QStringLiteral("/usr/bin/python3"),
               QStringList{QStringLiteral(OBTURANCE_DESKTOP_TESTS_DIR "/write_into_fields.py"),
                           QString::number(QCoreApplication::applicationPid())} +
                   names);
  EXPECT_TRUE(QTest::qWaitFor([&] { return script.state() == QProcess::NotRunning; }, 90000));
  EXPECT_EQ(script.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(script.exitCode(), 0);
  std::vector<std::string> lines;
  for (const QByteArray& line : script.readAllStandardOutput().split('\n'))
    if (!line.isEmpty()) lines.push_back(line.toStdString());
  return lines;
}

TEST_F(DisabledFieldOverTheBus, KeepsTheProgramsTextWhateverAnAssistiveTechnologyWrites) {
  const std::vector<std::string> read =
      writeIntoFields({QStringLiteral("Vitesse de rotation [tr/min] :"),
                       QStringLiteral("Diamètre de l'alésage [mm] :")});
  EXPECT_EQ(read, (std::vector<std::string>{
                      "Vitesse de rotation [tr/min] :|SetTextContents|0",
                      "Vitesse de rotation [tr/min] :|InsertText|0",
                      "Vitesse de rotation [tr/min] :|DeleteText|0",
                      "Diamètre de l'alésage [mm] :|SetTextContents|12",
                      "Diamètre de l'alésage [mm] :|InsertText|312",
                      "Diamètre de l'alésage [mm] :|DeleteText|12",
                  }));

  const struct {
    TextField field;
    const char* text;
    bool enabled;
  } expected[] = {{TextField::Text1, "0", true},
                  {TextField::Text2, "0", true},
                  {TextField::Text3, "0", false},
                  {TextField::Text4, "0", false},
                  {TextField::Text5, "12", true}};
  for (const auto& e : expected) {
    SCOPED_TRACE(obt::name(e.field));
    EXPECT_EQ(window().field(e.field)->text().toStdString(), e.text);
    EXPECT_EQ(window().field(e.field)->isEnabled(), e.enabled);
    EXPECT_EQ(model().field(e.field).text, e.text);
    EXPECT_EQ(model().field(e.field).enabled, e.enabled);
  }

  QTest::mouseClick(window().button(obt::Command::Command6), Qt::LeftButton);
  EXPECT_TRUE(port.boxes.empty());
  ASSERT_NE(view.form4Window(), nullptr);
  EXPECT_EQ(view.form4Window()->control("Label2")->text(), "0");  // no rotation, no translation
}

// What an assistive technology is told of a refused text ends with the text the field shows, so
// that one that follows the changes it is told of reads what is on screen.
TEST_F(DisabledFieldOverTheBus, AssistiveTechnologiesAreToldTheTextTheFieldShows) {
  static std::vector<std::string>* told = nullptr;
  std::vector<std::string> texts;
  told = &texts;
  const QAccessible::UpdateHandler previous =
      QAccessible::installUpdateHandler([](QAccessibleEvent* e) {
        if (told && e->type() == QAccessible::TextUpdated)
          told->push_back(
              static_cast<QAccessibleTextUpdateEvent*>(e)->textInserted().toStdString());
      });
  QAccessibleInterface* field =
      QAccessible::queryAccessibleInterface(window().field(TextField::Text4));
  field->editableTextInterface()->replaceText(0, field->textInterface()->characterCount(), "abc");
  QTest::qWait(10);
  QAccessible::installUpdateHandler(previous);
  told = nullptr;
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back(), "0");
  EXPECT_EQ(window().field(TextField::Text4)->text().toStdString(), "0");
}

}  // namespace
