#include "check/form4_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <ranges>

#include "main_window/look_view.h"
#include "main_window/pictures_view.h"
#include "main_window/taskbar_view.h"

namespace obt {
namespace {

// The texts the model holds, by label number; the captions Label1 and Label3 never change.
const std::string* modelText(const Form4& m, int n) {
  switch (n) {
    case 2:
      return &m.Label2;
    case 4:
      return &m.Label4;
    case 5:
      return &m.Label5;
    case 6:
      return &m.Label6;
    case 7:
      return &m.Label7;
    default:
      return nullptr;
  }
}

// The number in a control's name: Label5 is 5.
int numberOf(std::string_view name) {
  return name.back() - '0';
}

}  // namespace

Form4Window::Form4Window(const Form4& model, Run run)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      model_(model),
      run_(std::move(run)) {
  setObjectName(QStringLiteral("Form4"));
  setWindowTitle(qstr(kForm4Caption));
  setWindowIcon(assetIcon(kForm4Icon, devicePixelRatioF()));
  setAttribute(Qt::WA_DeleteOnClose);
  const QRect client = pxRect(kForm4Left, kForm4Top, kForm4Width, kForm4Height);
  setFixedSize(client.size());
  setGeometry(client);
  // An independent window: no owner to stay above, and no task-bar entry.
  keepOffTaskBar(this);

  // Back to front, so that each control lies in front of those made before it.
  for (const Form4Control& c : kForm4Controls | std::views::reverse) {
    auto* l = new QLabel(this);
    l->setObjectName(qstr(c.name));
    const int n = numberOf(c.name);
    QRect r = pxRect(c.left, c.top, c.width, c.height);
    if (!c.picture.empty()) {
      l->setPixmap(assetPicture(c.picture, l->devicePixelRatioF()));
      l->setAccessibleName(qstr(n == 1 ? kAdviceQuadText : kAdviceLipText));
      l->setVisible(false);
      images_[static_cast<std::size_t>(n - 1)] = l;
    } else {
      if (c.caption.empty() && !c.verdict) {
        // A value may be wider than its box (the sliding speed often has 15 digits): it runs on
        // towards the window's edge.
        r.setRight(px(kForm4Width - 120) - 1);
      } else if (!c.caption.empty()) {
        // A caption may run on up to its value, so the free stand-in font never cuts it.
        r.setRight(px(3360) - 1);
      }
      l->setAutoFillBackground(true);
      QPalette pal = l->palette();
      pal.setColor(QPalette::Window, toQColor(c.backColour));
      l->setPalette(pal);
      if (c.verdict) {
        l->setFont(toQFont(kVerdictFont));
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
      } else {
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      }
      l->setText(qstr(c.caption));
      labels_[static_cast<std::size_t>(n - 1)] = l;
    }
    l->setGeometry(r);
  }
  label(5)->installEventFilter(this);
  label(6)->installEventFilter(this);
  // The showing that makes the window brings it to the front by itself.
  timesShown_ = model_.timesShown;
  render();
}

void Form4Window::render() {
  for (int n = 1; n <= 7; ++n) {
    const std::string* text = modelText(model_, n);
    std::string& shown = shown_[static_cast<std::size_t>(n - 1)];
    if (!text || *text == shown) continue;
    shown = *text;
    label(n)->setText(QString::fromStdString(shown));
  }
  const bool visible[] = {model_.Image1Visible, model_.Image2Visible};
  for (int n = 1; n <= 2; ++n)
    if (image(n)->isHidden() == visible[n - 1]) image(n)->setVisible(visible[n - 1]);
  // Shown again by a check while already open: to the front and active, as its first showing
  // left it, even if another window has come over it since (the main window, clicked).
  if (model_.timesShown != timesShown_) {
    timesShown_ = model_.timesShown;
    if (isVisible()) {
      raise();
      activateWindow();
    }
  }
}

bool Form4Window::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    auto* me = static_cast<QMouseEvent*>(event);
    auto* w = static_cast<QWidget*>(watched);
    if (me->button() == Qt::LeftButton && w->rect().contains(me->position().toPoint())) {
      if (watched == label(5)) run_([](Program& p) { p.Form4_Label5_Click(); });
      if (watched == label(6)) run_([](Program& p) { p.Form4_Label6_Click(); });
    }
  }
  return QWidget::eventFilter(watched, event);
}

void Form4Window::closeEvent(QCloseEvent* e) {
  e->accept();
  run_([](Program& p) { p.Form4_Closed(); });
}

}  // namespace obt
