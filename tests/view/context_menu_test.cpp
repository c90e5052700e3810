// A field's right-click menu is Qt's own, shown in French like every other text of the program.
#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>

#include "view_fixture.h"

namespace {

// The entries of the menu that a right click in the middle of the widget opens, without their
// shortcut marks and keys; the menu is closed again.
QStringList contextMenuEntries(QWidget* w) {
  const QPoint middle = w->rect().center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, middle, w->mapToGlobal(middle));
  QCoreApplication::sendEvent(w, &event);
  QStringList entries;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    auto* menu = qobject_cast<QMenu*>(top);
    if (menu == nullptr || !menu->isVisible()) continue;
    for (const QAction* a : menu->actions())
      if (!a->isSeparator()) entries << a->text().section(QLatin1Char('\t'), 0, 0).remove('&');
    menu->close();
  }
  return entries;
}

}  // namespace

TEST_F(ProgramFixture, FieldContextMenuIsInFrench) {
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(contextMenuEntries(window().field(kTextFields[n - 1]))
                  .join(QStringLiteral(", "))
                  .toStdString(),
              "Annuler, Rétablir, Couper, Copier, Coller, Supprimer, Tout sélectionner");
  }
}

// The menu reads to assistive technologies as a menu of its entries, as Qt makes it.
TEST_F(ProgramFixture, FieldContextMenuIsAMenuToAssistiveTechnologies) {
  QLineEdit* field = window().field(obt::TextField::Text1);
  const QPoint middle = field->rect().center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, middle, field->mapToGlobal(middle));
  QCoreApplication::sendEvent(field, &event);
  QMenu* menu = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* m = qobject_cast<QMenu*>(top); m && m->isVisible()) menu = m;
  ASSERT_NE(menu, nullptr);
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(menu);
  ASSERT_NE(iface, nullptr);
  EXPECT_EQ(iface->role(), QAccessible::PopupMenu);
  QStringList items;
  for (int i = 0; i < iface->childCount(); ++i)
    if (iface->child(i)->role() == QAccessible::MenuItem)
      items << iface->child(i)->text(QAccessible::Name).section('\t', 0, 0).remove('&');
  EXPECT_TRUE(items.contains(QStringLiteral("Coller"))) << items.join(", ").toStdString();
  menu->close();
}
