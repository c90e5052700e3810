#include "check/form4_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>

#include "main_window/drawing_canvas_view.h"
#include "main_window/look_view.h"
#include "main_window/taskbar_view.h"

namespace obt {
namespace {

constexpr FontSpec kVerdictFont{"Comic Sans MS", 9.75f, false, false};
constexpr Colour kGreen = 0x0000C000;

}  // namespace

Form4Window::Form4Window(std::function<void(const std::function<void()>&)> run, Form4& model,
                         std::function<void()> closed)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      run_(std::move(run)),
      model_(model),
      closed_(std::move(closed)) {
  setObjectName(QStringLiteral("Form4"));
  setWindowTitle(qstr(kForm4Caption));
  setWindowIcon(QIcon(QStringLiteral(":/assets/form4.ico")));
  setAttribute(Qt::WA_DeleteOnClose);
  const QRect client = pxRect(kForm4Left, kForm4Top, kForm4Width, kForm4Height);
  setFixedSize(client.size());
  setGeometry(client);
  // An independent window: no owner to stay above, and no task-bar entry.
  keepOffTaskBar(this);

  // Back to front, so that each control lies in front of those made before it.
  struct Row {
    QRect rect;
    bool verdict;  // a centred, wrapped box in the verdict font
    Colour back;
  };
  // The two values may be wider than their design box: they run on towards the window's edge.
  // The captions may run on up to their value, so that the free stand-in font never cuts them.
  const int valueWidth = kForm4Width - 3360 - 120;
  const int captionWidth = 3360 - 480;
  const Row rows[] = {
      {pxRect(480, 240, captionWidth, 255), false, kSysButtonFace},
      {pxRect(3360, 240, valueWidth, 255), false, kSysButtonFace},
      {pxRect(480, 720, captionWidth, 255), false, kSysButtonFace},
      {pxRect(3360, 720, valueWidth, 255), false, kSysButtonFace},
      {pxRect(240, 1080, 4215, 855), true, kGreen},
      {pxRect(240, 2040, 4215, 855), true, kGreen},
      {pxRect(240, 3000, 4215, 615), true, kSysAppWorkspace},
  };
  for (std::size_t i = 0; i < 7; ++i) {
    auto* l = new QLabel(this);
    l->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    l->setGeometry(rows[i].rect);
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, toQColor(rows[i].back));
    l->setPalette(pal);
    if (rows[i].verdict) {
      l->setFont(toQFont(kVerdictFont));
      l->setWordWrap(true);
      l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    } else {
      l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    labels_[i] = l;
  }
  labels_[0]->setText(qstr(kSlidingSpeedCaption));
  labels_[2]->setText(qstr(kPressureDifferenceCaption));
  labels_[4]->installEventFilter(this);
  labels_[5]->installEventFilter(this);

  image1_ = new QLabel(this);
  image1_->setObjectName(QStringLiteral("Image1"));
  image1_->setPixmap(DrawingCanvas::picture("quad_ring.jpg"));
  image1_->setGeometry(pxRect(4680, 2160, 750, 1410));
  image1_->setAccessibleName(qstr(kAdviceQuadText));
  image2_ = new QLabel(this);
  image2_->setObjectName(QStringLiteral("Image2"));
  image2_->setPixmap(DrawingCanvas::picture("lip_seal_suggestion.jpg"));
  image2_->setGeometry(pxRect(4560, 2040, 900, 1635));
  image2_->setAccessibleName(qstr(kAdviceLipText));
  render(model_);
}

void Form4Window::render(const Form4& m) {
  const std::string* texts[] = {&m.Label2, &m.Label4, &m.Label5, &m.Label6, &m.Label7};
  const std::size_t at[] = {1, 3, 4, 5, 6};
  for (std::size_t i = 0; i < 5; ++i) {
    QLabel* l = labels_[at[i]];
    const QString text = QString::fromStdString(*texts[i]);
    if (l->text() != text) l->setText(text);
  }
  image1_->setVisible(m.Image1Visible);
  image2_->setVisible(m.Image2Visible);
}

bool Form4Window::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    auto* me = static_cast<QMouseEvent*>(event);
    auto* w = static_cast<QWidget*>(watched);
    if (me->button() == Qt::LeftButton && w->rect().contains(me->position().toPoint())) {
      if (watched == labels_[4]) run_([this] { model_.Label5_Click(); });
      if (watched == labels_[5]) run_([this] { model_.Label6_Click(); });
    }
  }
  return QWidget::eventFilter(watched, event);
}

void Form4Window::closeEvent(QCloseEvent* e) {
  e->accept();
  closed_();
}

}  // namespace obt
