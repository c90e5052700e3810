#include "main_window/accessible_roles_view.h"

#include <QAccessibleWidget>
#include <QFrame>

namespace obt {
namespace {

class SeparatorAccessible : public QAccessibleWidget {
 public:
  explicit SeparatorAccessible(QWidget* line) : QAccessibleWidget(line, QAccessible::Separator) {}
  QString text(QAccessible::Text) const override { return {}; }
};

QAccessibleInterface* rolesFactory(const QString& classname, QObject* object) {
  // Asked for the widget's own class only: classes further up the line keep Qt's interfaces.
  if (!object->isWidgetType() || classname != QLatin1String(object->metaObject()->className()))
    return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (object->metaObject() == &QFrame::staticMetaObject &&
      static_cast<QFrame*>(widget)->frameShape() == QFrame::HLine)
    return new SeparatorAccessible(widget);
  // The program's own windows only: Qt's own plain-widget windows (a menu, a tooltip) keep
  // Qt's interfaces, which tell their items.
  const QMetaObject* meta = object->metaObject();
  if (widget->isWindow() && meta->superClass() == &QWidget::staticMetaObject &&
      QByteArrayView(meta->className()).startsWith("obt::"))
    return new QAccessibleWidget(widget, QAccessible::Window);
  return nullptr;
}

}  // namespace

void installAccessibleRoles() {
  static const bool installed = (QAccessible::installFactory(rolesFactory), true);
  (void)installed;
}

}  // namespace obt
