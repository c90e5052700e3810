#include "main_window/form1_window.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <limits>
#include <map>

#include "main_window/drawing_canvas_view.h"
#include "main_window/form1_design.h"
#include "main_window/look_view.h"
#include "main_window/pictures_view.h"
#include "main_window/taskbar_view.h"
#include "main_window/wrapping_button_view.h"

namespace obt {
namespace {

// A group frame with an etched border whose top line runs through the caption.
class EtchedFrame : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QFontMetrics fm(font());
    const QRect box = rect().adjusted(0, fm.height() / 2, -1, -1);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(box.adjusted(1, 1, 0, 0));
    const QRect text(7, 0, fm.horizontalAdvance(title()) + 4, fm.height());
    p.fillRect(text, palette().color(QPalette::Window));
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(text, Qt::AlignCenter, title());
  }
};

QWidget* makeWidget(const WidgetDesign& w, QWidget* parent) {
  switch (w.kind) {
    case WidgetKind::Frame:
      return new EtchedFrame(qstr(w.text), parent);
    case WidgetKind::PictureBox: {
      auto* box = new QLabel(parent);
      box->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
      box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      box->setPixmap(assetPicture(w.picture, box->devicePixelRatioF()));
      box->setFocusPolicy(Qt::TabFocus);
      box->setAccessibleName(qstr(w.description));
      return box;
    }
    case WidgetKind::Button: {
      auto* b = new WrappingButton(qstr(w.text), parent);
      if (w.backColour != kSysButtonFace) {
        QPalette face = b->palette();
        face.setColor(QPalette::Button, toQColor(w.backColour));
        b->setPalette(face);
      }
      return b;
    }
    case WidgetKind::Caption: {
      auto* l = new QLabel(qstr(w.text), parent);
      l->setWordWrap(true);
      l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      l->setAutoFillBackground(true);
      return l;
    }
    case WidgetKind::TextField: {
      auto* edit = new QLineEdit(qstr(w.text), parent);
      // Whatever length the user pastes is read whole.
      edit->setMaxLength(std::numeric_limits<int>::max());
      return edit;
    }
    case WidgetKind::Line: {
      // A 1-pixel rule in the window-text colour from one end point to the other.
      auto* line = new QFrame(parent);
      line->setFrameShape(QFrame::HLine);
      line->setAutoFillBackground(true);
      QPalette black = line->palette();
      black.setColor(QPalette::Window, toQColor(kSysWindowText));
      line->setPalette(black);
      line->setGeometry(px(w.left), px(w.top), px(w.width) - px(w.left) + 1, 1);
      return line;
    }
  }
  return nullptr;
}

}  // namespace

Form1Window::Form1Window(const Form1& model, UserEventSink send)
    : model_(model), send_(std::move(send)) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromStdString(form1Caption()));
  setWindowIcon(assetIcon(kForm1Icon, devicePixelRatioF()));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  makeMenu();
  canvas_ = new DrawingCanvas(model_, send_, this);
  canvas_->setFixedSize(px(kForm1Width), px(kForm1Height));
  setCentralWidget(canvas_);
  makeWidgets();
  setTabOrder();
}

void Form1Window::makeMenu() {
  for (const MenuItem& item : kForm1Menu) {
    QAction* a = menuBar()->addAction(qstr(item.caption));
    a->setObjectName(qstr(item.name));
    const Menu m = *menuNamed(item.name);
    // The handler runs from the event loop once the trigger has returned, as a push button's
    // accessible press does: an assistive technology that presses the item gets its answer at
    // once, not only after the message box the handler may show is dismissed.
    connect(
        a, &QAction::triggered, this, [this, m] { send_(MenuClicked{m}); }, Qt::QueuedConnection);
    menu_[static_cast<std::size_t>(m)] = a;
  }
}

void Form1Window::makeWidgets() {
  for (const WidgetDesign& w : kForm1Widgets) {
    QWidget* parent = w.container.empty() ? canvas_ : byName_.at(w.container);
    QWidget* widget = makeWidget(w, parent);
    widget->setObjectName(qstr(w.name));
    if (w.kind != WidgetKind::Line) {
      widget->setFont(toQFont(w.font));
      widget->setGeometry(pxRect(w.left, w.top, w.width, w.height));
    }
    byName_[w.name] = widget;
    wire(w, widget);
  }
}

void Form1Window::wire(const WidgetDesign& w, QWidget* widget) {
  if (const std::optional<Command> c = commandNamed(w.name)) {
    auto* b = static_cast<QPushButton*>(widget);
    connect(b, &QPushButton::clicked, this, [this, c = *c] {
      send_(ButtonClicked{Form::Form1, c});
    });
    buttons_[static_cast<std::size_t>(*c)] = b;
  } else if (const std::optional<TextField> t = textFieldNamed(w.name)) {
    auto* edit = static_cast<QLineEdit*>(widget);
    const std::size_t i = static_cast<std::size_t>(*t);
    fields_[i] = edit;
    shownFields_[i].assume({std::string(w.text), true});
    // The caption of the same number names the field beside it: Label1 names Text1.
    const std::string caption = "Label" + std::string(w.name.substr(w.name.size() - 1));
    static_cast<QLabel*>(byName_.at(caption))->setBuddy(edit);
    // The field's text is its value, however it got there: keys, paste, undo, an assistive
    // technology or the render below.
    connect(edit, &QLineEdit::textChanged, this, [this, t = *t, i](const QString& text) {
      std::string value = text.toStdString();
      shownFields_[i].assume({value, shownFields_[i]->enabled});
      // Not when the render below set the model's own text.
      if (value == model_.field(t).text) return;
      reporting_ = i;
      send_(TextChanged{t, std::move(value)});
      reporting_.reset();
      // A text the program did not take (an assistive technology's, in a disabled field) is put
      // back once Qt has finished setting it, so that what the field is said to hold ends with
      // what it shows.
      if (shownFields_[i]->text != model_.field(t).text)
        QMetaObject::invokeMethod(this, &Form1Window::render, Qt::QueuedConnection);
    });
  }
}

void Form1Window::setTabOrder() {
  QWidget* previous = nullptr;
  for (std::string_view name : kForm1TabOrder) {
    QWidget* w = byName_.at(name);
    if (previous) QWidget::setTabOrder(previous, w);
    previous = w;
  }
  byName_.at(kForm1TabOrder.front())->setFocus();
}

void Form1Window::placeAtDesign() {
  // The window's frame holds the menu bar above the client area the design places.
  layout()->activate();
  const int menuHeight = centralWidget()->y();
  const QSize size(px(kForm1Width), px(kForm1Height) + menuHeight);
  setFixedSize(size);
  setGeometry(QRect(QPoint(px(kForm1Left), px(kForm1Top) - menuHeight), size));
  offerNoResizing(this);
}

void Form1Window::render() {
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    if (reporting_ == i) continue;  // Qt is still setting its text
    QLineEdit* edit = fields_[i];
    shownFields_[i].follow(model_.field(static_cast<TextField>(i)),
                           [edit](const Field& was, const Field& now) {
                             if (now.enabled != was.enabled) edit->setEnabled(now.enabled);
                             if (now.text != was.text)
                               edit->setText(QString::fromStdString(now.text));
                           });
  }
  canvas_->render();
}

void Form1Window::closeEvent(QCloseEvent* e) {
  e->accept();
  send_(WindowClosed{Form::Form1});
}

}  // namespace obt
