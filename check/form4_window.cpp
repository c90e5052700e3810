#include "check/form4_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWindow>
#include <ranges>

#include "main_window/look_view.h"
#include "main_window/pictures_view.h"
#include "main_window/taskbar_view.h"

namespace obt {
namespace {

bool isPicture(const Form4Control& c) {
  return !c.picture.empty();
}

}  // namespace

Form4Window::Form4Window(const Form4& model, UserEventSink send)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      model_(model),
      send_(std::move(send)) {
  setObjectName(QStringLiteral("Form4"));
  setWindowTitle(qstr(kForm4Caption));
  setWindowIcon(assetIcon(kForm4Icon, devicePixelRatioF()));
  setAttribute(Qt::WA_DeleteOnClose);
  const QRect client = pxRect(kForm4Left, kForm4Top, kForm4Width, kForm4Height);
  setFixedSize(client.size());
  setGeometry(client);
  // The caption holds the close button alone: QWidget gives every window with a close button a
  // system menu, which a window manager may draw as a menu button.
  create();
  windowHandle()->setFlags(windowHandle()->flags() & ~Qt::WindowSystemMenuHint);
  offerNoResizing(this);
  // An independent window: no owner to stay above, and no task-bar entry.
  keepOffTaskBar(this);

  // Back to front, so that each control lies in front of those made before it.
  std::size_t i = controls_.size();
  for (const Form4Control& c : kForm4Controls | std::views::reverse) {
    Shows& s = controls_[--i];
    s.design = &c;
    s.label = makeControl(c);
    if (verdictBox(c.role)) s.label->installEventFilter(this);
  }
  // The showing that makes the window brings it to the front by itself.
  timesShown_.assume(model_.timesShown);
  render();
}

QLabel* Form4Window::makeControl(const Form4Control& c) {
  auto* l = new QLabel(this);
  l->setObjectName(qstr(c.name));
  QRect r = pxRect(c.left, c.top, c.width, c.height);
  if (isPicture(c)) {
    l->setPixmap(assetPicture(c.picture, l->devicePixelRatioF()));
    l->setAccessibleName(
        qstr(c.role == Form4Role::QuadRingPicture ? kAdviceQuadText : kAdviceLipText));
    l->setVisible(false);
    l->setGeometry(r);
    return l;
  }
  if (c.role == Form4Role::SlidingSpeed || c.role == Form4Role::PressureDifference) {
    // A value may be wider than its box (the sliding speed often has 15 digits): it runs on
    // towards the window's edge, short of it by a margin of 8 pixels.
    r.setRight(px(kForm4Width - 120) - 1);
  } else if (c.role == Form4Role::Caption) {
    // A caption may run on up to its value, so the free stand-in font never cuts it.
    r.setRight(px(form4Control(Form4Role::SlidingSpeed).left) - 1);
  }
  l->setAutoFillBackground(true);
  QPalette pal = l->palette();
  pal.setColor(QPalette::Window, toQColor(c.backColour));
  l->setPalette(pal);
  if (verdictBox(c.role)) {
    l->setFont(toQFont(kVerdictFont));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  } else {
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  l->setText(qstr(c.caption));
  l->setGeometry(r);
  return l;
}

QLabel* Form4Window::control(std::string_view name) const {
  for (const Shows& s : controls_)
    if (s.design->name == name) return s.label;
  return nullptr;
}

void Form4Window::render() {
  for (Shows& s : controls_) {
    QLabel* label = s.label;
    if (isPicture(*s.design)) {
      s.visible.follow(model_.pictureShown(s.design->role),
                       [label](bool, bool now) { label->setVisible(now); });
    } else if (const std::string* text = model_.text(s.design->role)) {
      s.text.follow(*text, [label](const std::string&, const std::string& now) {
        label->setText(QString::fromStdString(now));
      });
    }
  }
  // Shown again by a check while already open: to the front, even if another window has come
  // over it since (the main window, clicked). The keyboard stays where the user works, in the
  // main window.
  timesShown_.follow(model_.timesShown, [this](int, int) {
    if (isVisible()) raise();
  });
}

bool Form4Window::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    auto* me = static_cast<QMouseEvent*>(event);
    auto* w = static_cast<QWidget*>(watched);
    if (me->button() == Qt::LeftButton && w->rect().contains(me->position().toPoint()))
      for (const Shows& s : controls_)
        if (s.label == watched)
          if (const std::optional<VerdictBox> box = verdictBox(s.design->role))
            send_(VerdictBoxClicked{*box});
  }
  return QWidget::eventFilter(watched, event);
}

void Form4Window::closeEvent(QCloseEvent* e) {
  e->accept();
  send_(WindowClosed{Form::Form4});
}

}  // namespace obt
