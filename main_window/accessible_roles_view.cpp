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
  if (widget->isWindow() && object->metaObject()->superClass() == &QWidget::staticMetaObject)
    return new QAccessibleWidget(widget, QAccessible::Window);
  return nullptr;
}

}  // namespace

void installAccessibleRoles() {
  static const bool installed = (QAccessible::installFactory(rolesFactory), true);
  (void)installed;
}

}  // namespace obt
