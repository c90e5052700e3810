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

// The handlers of Command1 .. Command6, in their number order.
void (Program::*const kButtonHandlers[])() = {&Program::Command1_Click, &Program::Command2_Click,
                                              &Program::Command3_Click, &Program::Command4_Click,
                                              &Program::Command5_Click, &Program::Command6_Click};
// The handlers of the menu items, in the menu's order.
void (Program::*const kMenuHandlers[])() = {&Program::eff_Click, &Program::test_Click,
                                            &Program::apro_Click};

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
    case WidgetKind::Button:
      return new WrappingButton(qstr(w.text), parent);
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

Form1Window::Form1Window(const Form1& model, Run run) : model_(model), run_(std::move(run)) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromStdString(form1Caption()));
  setWindowIcon(assetIcon(kForm1Icon, devicePixelRatioF()));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

  for (std::size_t i = 0; i < kForm1Menu.size(); ++i) {
    QAction* a = menuBar()->addAction(qstr(kForm1Menu[i].caption));
    a->setObjectName(qstr(kForm1Menu[i].name));
    // The handler runs from the event loop once the trigger has returned, as a push button's
    // accessible press does: an assistive technology that presses the item gets its answer at
    // once, not only after the message box the handler may show is dismissed.
    connect(
        a, &QAction::triggered, this,
        [this, handler = kMenuHandlers[i]] { run_([handler](Program& p) { (p.*handler)(); }); },
        Qt::QueuedConnection);
    menu_[i] = a;
  }

  canvas_ = new DrawingCanvas(model_, run_, this);
  canvas_->setFixedSize(px(kForm1Width), px(kForm1Height));
  setCentralWidget(canvas_);

  std::map<std::string_view, QWidget*> byName;
  std::size_t buttons = 0, fields = 0;
  std::array<QLabel*, 5> captions{};
  std::size_t captionCount = 0;
  for (const WidgetDesign& w : kForm1Widgets) {
    QWidget* parent = w.container.empty() ? canvas_ : byName.at(w.container);
    QWidget* widget = makeWidget(w, parent);
    widget->setObjectName(qstr(w.name));
    if (w.kind != WidgetKind::Line) {
      widget->setFont(toQFont(w.font));
      widget->setGeometry(pxRect(w.left, w.top, w.width, w.height));
    }
    byName[w.name] = widget;
    if (w.kind == WidgetKind::Button) {
      auto* b = static_cast<QPushButton*>(widget);
      if (w.backColour != kSysButtonFace) {
        QPalette face = b->palette();
        face.setColor(QPalette::Button, toQColor(w.backColour));
        b->setPalette(face);
      }
      connect(b, &QPushButton::clicked, this, [this, handler = kButtonHandlers[buttons]] {
        run_([handler](Program& p) { (p.*handler)(); });
      });
      buttons_[buttons++] = b;
    } else if (w.kind == WidgetKind::Caption) {
      captions[captionCount++] = static_cast<QLabel*>(widget);
    } else if (w.kind == WidgetKind::TextField) {
      auto* edit = static_cast<QLineEdit*>(widget);
      const int n = static_cast<int>(fields) + 1;
      // Each caption names the field beside it.
      captions[fields]->setBuddy(edit);
      fields_[fields++] = {edit, std::string(w.text), true};
      // The field's text is its value, however it got there: keys, paste, undo, an assistive
      // technology or the render below.
      connect(edit, &QLineEdit::textChanged, this, [this, n](const QString& text) {
        FieldView& f = fields_[static_cast<std::size_t>(n - 1)];
        std::string value = text.toStdString();
        if (value == f.text) return;
        f.text = value;
        run_([n, &value](Program& p) { p.setText(n, std::move(value)); });
      });
    }
  }

  QWidget* previous = nullptr;
  for (std::string_view name : kForm1TabOrder) {
    QWidget* w = byName.at(name);
    if (previous) setTabOrder(previous, w);
    previous = w;
  }
  byName.at(kForm1TabOrder.front())->setFocus();
}

void Form1Window::placeAtDesign() {
  // The window's frame holds the menu bar above the client area the design places.
  layout()->activate();
  const int menuHeight = centralWidget()->y();
  const QSize size(px(kForm1Width), px(kForm1Height) + menuHeight);
  setFixedSize(size);
  setGeometry(QRect(QPoint(px(kForm1Left), px(kForm1Top) - menuHeight), size));
}

void Form1Window::render() {
  for (int n = 1; n <= 5; ++n) {
    FieldView& f = fields_[static_cast<std::size_t>(n - 1)];
    const Field& m = model_.TextN(n);
    if (m.text != f.text) {
      f.text = m.text;
      f.edit->setText(QString::fromStdString(m.text));
    }
    if (m.enabled != f.enabled) {
      f.enabled = m.enabled;
      f.edit->setEnabled(m.enabled);
    }
  }
  canvas_->render();
}

void Form1Window::closeEvent(QCloseEvent* e) {
  e->accept();
  run_([](Program& p) { p.Form_QueryUnload(); });
}

}  // namespace obt
