/*
 * Exposes each shown drawing label, which the canvas paints itself rather than as a widget, to Qt
 * accessibility as a childless static text under the canvas's own interface. An installed factory
 * builds a CanvasAccessible for any DrawingCanvas. It lists the canvas's windowed children first
 * and then the shown labels in Ctl order, registering one LabelAccessible per label the first time
 * it is asked for. The canvas reports label changes through drawingLabelsChanged, which compares
 * the shown labels and their texts with those last announced and sends creation, destruction or
 * name-change events.
 */
#include "main_window/drawing_accessible_view.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <map>
#include <vector>

#include "main_window/drawing_canvas_view.h"

namespace obt {
namespace {

// The labels of the drawing in their order of declaration: the hint line, then the marks.
const std::vector<Ctl>& drawingLabels() {
  // Built once, on the first call, by scanning the design table; with the table as designed this
  // yields Label6, Label7, Label8 and Label9.
  static const std::vector<Ctl> labels = [] {
    std::vector<Ctl> v;
    for (int i = 0; i < kControlCount; ++i)
      if (design(static_cast<Ctl>(i)).kind == CtlKind::Label) v.push_back(static_cast<Ctl>(i));
    return v;
  }();
  return labels;
}

// One painted label. It has no QObject of its own, so the canvas's interface registers it.
class LabelAccessible : public QAccessibleInterface {
 public:
  LabelAccessible(DrawingCanvas* canvas, Ctl label) : canvas_(canvas), label_(label) {}
  Ctl label() const { return label_; }

  // The QPointer turns null once the canvas is destroyed, so the interface then reports itself
  // invalid and the window, text, rectangle and state answers fall back to empty or invisible.
  bool isValid() const override { return canvas_; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return canvas_ ? canvas_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(canvas_.data());
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    return canvas_ && t == QAccessible::Name ? canvas_->labelText(label_) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!canvas_) return {};
    const QRect r = canvas_->controlRect(label_);
    // controlRect is in canvas pixels while accessibility wants screen coordinates, so only the
    // corner is mapped and the size is kept.
    return {canvas_->mapToGlobal(r.topLeft()), r.size()};
  }
  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.invisible = !canvas_ || !canvas_->isVisible() || !canvas_->model().visible(label_);
    return s;
  }

 private:
  QPointer<DrawingCanvas> canvas_;
  Ctl label_;
};

// The canvas: its windowed children first, as for any widget, then its shown labels.
class CanvasAccessible : public QAccessibleWidget {
 public:
  // Seeding announced_ with the labels shown at creation makes the first labelsChanged report only
  // what differs from that moment.
  explicit CanvasAccessible(DrawingCanvas* canvas)
      : QAccessibleWidget(canvas), announced_(shownLabels()) {}
  // The label interfaces live in Qt's registry under their ids, so they are deleted here together
  // with the canvas interface.
  ~CanvasAccessible() override {
    for (const auto& [label, id] : ids_) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override {
    return QAccessibleWidget::childCount() + static_cast<int>(shownLabels().size());
  }
  QAccessibleInterface* child(int index) const override {
    const int widgets = QAccessibleWidget::childCount();
    // Indexes below the widget count go to the base class; the rest count into the shown labels,
    // e.g. with two windowed children and Label6 and Label8 shown, index 3 is Label8 and index 4
    // gives nullptr.
    if (index < widgets) return QAccessibleWidget::child(index);
    const std::map<Ctl, QString> shown = shownLabels();
    if (index - widgets >= static_cast<int>(shown.size())) return nullptr;
    return labelInterface(std::next(shown.begin(), index - widgets)->first);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const auto* label = dynamic_cast<const LabelAccessible*>(child);
    // Label interfaces are told apart by their dynamic type; a label that is not shown now has no
    // index.
    if (!label) return QAccessibleWidget::indexOfChild(child);
    const std::map<Ctl, QString> shown = shownLabels();
    const auto it = shown.find(label->label());
    if (it == shown.end()) return -1;
    return QAccessibleWidget::childCount() + static_cast<int>(std::distance(shown.begin(), it));
  }

  // A label appearing gives ObjectCreated, one vanishing ObjectDestroyed, and one still shown with
  // a new text NameChanged; the current set then becomes the baseline for the next call.
  void labelsChanged() {
    const std::map<Ctl, QString> now = shownLabels();
    for (Ctl c : drawingLabels()) {
      const bool was = announced_.contains(c), is = now.contains(c);
      if (is != was)
        announce(c, is ? QAccessible::ObjectCreated : QAccessible::ObjectDestroyed);
      else if (is && announced_.at(c) != now.at(c))
        announce(c, QAccessible::NameChanged);
    }
    announced_ = now;
  }

 private:
  DrawingCanvas* canvas() const { return static_cast<DrawingCanvas*>(widget()); }

  // Shown labels with their texts, in their order of declaration (Ctl order).
  std::map<Ctl, QString> shownLabels() const {
    std::map<Ctl, QString> shown;
    for (Ctl c : drawingLabels())
      if (canvas()->model().visible(c)) shown.emplace(c, canvas()->labelText(c));
    return shown;
  }

  QAccessibleInterface* labelInterface(Ctl c) const {
    auto it = ids_.find(c);
    // Registers a label's interface lazily and reuses its id afterwards, so a label keeps one
    // interface across calls; ids_ is mutable because the const child() needs this.
    if (it == ids_.end())
      it = ids_.emplace(c,
                        QAccessible::registerAccessibleInterface(new LabelAccessible(canvas(), c)))
               .first;
    return QAccessible::accessibleInterface(it->second);
  }

  void announce(Ctl c, QAccessible::Event type) {
    // Also serves a label that just vanished, since its registered interface lives on until the
    // canvas interface is destroyed.
    QAccessibleEvent event(labelInterface(c), type);
    QAccessible::updateAccessibility(&event);
  }

  mutable std::map<Ctl, QAccessible::Id> ids_;
  std::map<Ctl, QString> announced_;  // the labels assistive technologies were last told about
};

QAccessibleInterface* canvasFactory(const QString&, QObject* object) {
  // Returning nullptr for any other object leaves it to Qt's other factories.
  if (auto* canvas = qobject_cast<DrawingCanvas*>(object)) return new CanvasAccessible(canvas);
  return nullptr;
}

}  // namespace

void installDrawingAccessibility() {
  // The static's initializer runs once, so each canvas constructor can call this while the factory
  // is installed a single time.
  static const bool installed = (QAccessible::installFactory(canvasFactory), true);
  (void)installed;
}

void drawingLabelsChanged(DrawingCanvas* canvas) {
  // While no assistive technology is active nothing is compared, and announced_ keeps its old
  // baseline until a later active call.
  if (!QAccessible::isActive()) return;
  if (auto* iface = dynamic_cast<CanvasAccessible*>(QAccessible::queryAccessibleInterface(canvas)))
    iface->labelsChanged();
}

}  // namespace obt
