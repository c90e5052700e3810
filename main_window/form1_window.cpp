#include "main_window/form1_window.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>

#include "main_window/drawing_canvas_view.h"
#include "main_window/look_view.h"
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

QGroupBox* frame(QWidget* parent, const char* name, const char* caption, QRect r) {
  auto* f = new EtchedFrame(QString::fromUtf8(caption), parent);
  f->setObjectName(QString::fromLatin1(name));
  f->setFont(toQFont(kComic8));
  f->setGeometry(r);
  return f;
}

QLabel* pictureBox(QWidget* parent, const char* name, std::string_view file, QRect r,
                   const char* description) {
  auto* box = new QLabel(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  box->setLineWidth(2);
  box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  box->setPixmap(DrawingCanvas::picture(file));
  box->setFocusPolicy(Qt::TabFocus);
  box->setAccessibleName(QString::fromUtf8(description));
  box->setGeometry(r);
  return box;
}

QLabel* caption(QWidget* parent, const char* name, const char* text, QRect r) {
  auto* l = new QLabel(QString::fromUtf8(text), parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setFont(toQFont(kComic8));
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  l->setAutoFillBackground(true);
  l->setGeometry(r);
  return l;
}

}  // namespace

Form1Window::Form1Window(Form1& model, std::function<void(const std::function<void()>&)> run)
    : model_(model), run_(std::move(run)) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromStdString(form1Caption()));
  setWindowIcon(QIcon(QStringLiteral(":/assets/form1.ico")));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

  const char* menuCaptions[] = {"Tout effacer", "Vérifier le montage", "A propos"};
  const std::function<void()> menuCalls[] = {[this] { model_.eff_Click(); },
                                             [this] { model_.test_Click(); },
                                             [this] { model_.apro_Click(); }};
  const char* menuNames[] = {"eff", "test", "apro"};
  for (std::size_t i = 0; i < 3; ++i) {
    QAction* a = menuBar()->addAction(QString::fromUtf8(menuCaptions[i]));
    a->setObjectName(QString::fromLatin1(menuNames[i]));
    connect(a, &QAction::triggered, this, [this, call = menuCalls[i]] { run_(call); });
    menu_[i] = a;
  }

  canvas_ = new DrawingCanvas(
      model_, [this] { run_([] {}); }, this);
  canvas_->setFixedSize(px(kForm1Width), px(kForm1Height));
  setCentralWidget(canvas_);

  auto* frame1 =
      frame(canvas_, "Frame1", "Choix du type de pièce contenue", pxRect(720, 0, 4215, 2535));
  auto* picture1 = pictureBox(frame1, "Picture1", "picture_plug.jpg", pxRect(240, 240, 1575, 1695),
                              "Bouchon : montage statique");
  auto* picture2 = pictureBox(frame1, "Picture2", "picture_shaft.jpg",
                              pxRect(2400, 240, 1575, 1695), "Arbre : montage dynamique");
  auto* frame2 = frame(canvas_, "Frame2", "Cahier des charges", pxRect(7320, 0, 3735, 2535));
  auto* frame3 = frame(canvas_, "Frame3", "Ajouter un joint", pxRect(600, 2880, 1695, 7095));
  auto* picture3 = pictureBox(frame3, "Picture3", "picture_oring.jpg", pxRect(480, 480, 800, 1335),
                              "Joint torique");
  auto* picture4 = pictureBox(frame3, "Picture4", "picture_flat_gasket.jpg",
                              pxRect(480, 2520, 800, 1335), "Joint plat");
  auto* picture5 = pictureBox(frame3, "Picture5", "picture_lip_seal.jpg",
                              pxRect(390, 4560, 950, 1695), "Joint à lèvre");

  struct ButtonRow {
    QWidget* parent;
    const char* caption;
    QRect rect;
    std::function<void()> call;
  };
  const ButtonRow buttonRows[] = {
      {frame1, "Bouchon (montage statique)", pxRect(120, 1920, 1815, 495),
       [this] { model_.Command1_Click(); }},
      {frame1, "Arbre (montage dynamique)", pxRect(2280, 1920, 1815, 495),
       [this] { model_.Command2_Click(); }},
      {frame3, "Torique", pxRect(360, 1920, 975, 375), [this] { model_.Command3_Click(); }},
      {frame3, "A lèvre", pxRect(360, 6360, 975, 375), [this] { model_.Command4_Click(); }},
      {frame3, "Plat", pxRect(360, 3960, 975, 375), [this] { model_.Command5_Click(); }},
      {canvas_, "Vérifier le montage", pxRect(5280, 480, 1695, 1695),
       [this] { model_.Command6_Click(); }},
  };
  for (std::size_t i = 0; i < 6; ++i) {
    const ButtonRow& row = buttonRows[i];
    auto* b = new WrappingButton(QString::fromUtf8(row.caption), row.parent);
    b->setObjectName(QStringLiteral("Command%1").arg(i + 1));
    b->setFont(toQFont(kComic8));
    b->setGeometry(row.rect);
    connect(b, &QPushButton::clicked, this, [this, call = row.call] { run_(call); });
    buttons_[i] = b;
  }
  QPushButton* command6 = buttons_[5];
  command6->setFont(toQFont({"Felix Titling", 14.25f, false, false}));
  QPalette grey = command6->palette();
  grey.setColor(QPalette::Button, toQColor(0x00808080));
  command6->setPalette(grey);

  struct FieldRow {
    const char* label;
    const char* caption;
    QRect labelRect;
    int top;
  };
  const FieldRow fieldRows[] = {
      {"Label1", "Pression dans le système [bar]:", pxRect(120, 360, 2535, 255), 360},
      {"Label2", "Pression hors du système [bar] :", pxRect(120, 720, 2535, 255), 720},
      {"Label3", "Vitesse de translation [m/s] :", pxRect(120, 1440, 2295, 375), 1440},
      {"Label4", "Vitesse de rotation [tr/min] :", pxRect(120, 1800, 2295, 255), 1800},
      {"Label5", "Diamètre de l'alésage [mm] :", pxRect(120, 2160, 2295, 255), 2160},
  };
  for (std::size_t i = 0; i < 5; ++i) {
    const FieldRow& row = fieldRows[i];
    QLabel* label = caption(frame2, row.label, row.caption, row.labelRect);
    auto* edit = new QLineEdit(frame2);
    edit->setObjectName(QStringLiteral("Text%1").arg(i + 1));
    // The fields keep the dialog font rather than taking their frame's.
    edit->setFont(defaultDialogFont());
    edit->setGeometry(pxRect(2760, row.top, 855, 285));
    label->setBuddy(edit);
    const int n = static_cast<int>(i) + 1;
    connect(edit, &QLineEdit::textEdited, this, [this, n](const QString& text) {
      run_([this, n, &text] { model_.TextN(n).text = text.toStdString(); });
    });
    fields_[i] = edit;
  }
  auto* line1 = new QWidget(frame2);
  line1->setObjectName(QStringLiteral("Line1"));
  line1->setAccessibleName(QString());
  line1->setAccessibleDescription(QString());
  line1->setGeometry(px(120), px(1200), px(3600) - px(120) + 1, 1);
  line1->setAutoFillBackground(true);
  QPalette black = line1->palette();
  black.setColor(QPalette::Window, Qt::black);
  line1->setPalette(black);

  QWidget* order[] = {fields_[0], fields_[1], fields_[2],  fields_[3],  buttons_[0], buttons_[1],
                      picture1,   picture2,   buttons_[2], buttons_[4], fields_[4],  picture3,
                      picture4,   picture5,   buttons_[3], buttons_[5]};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
  fields_[0]->setFocus();

  render();
}

void Form1Window::placeAtDesign() {
  const int menuHeight = menuBar()->sizeHint().height();
  const QSize size(px(kForm1Width), px(kForm1Height) + menuHeight);
  setFixedSize(size);
  setGeometry(QRect(QPoint(px(kForm1Left), px(kForm1Top) - menuHeight), size));
}

void Form1Window::render() {
  for (int n = 1; n <= 5; ++n) {
    QLineEdit* edit = field(n);
    const QString text = QString::fromStdString(model_.TextN(n).text);
    if (edit->text() != text) edit->setText(text);
    edit->setEnabled(model_.TextN(n).enabled);
  }
  canvas_->update();
}

void Form1Window::closeEvent(QCloseEvent* e) {
  e->accept();
  run_([this] { model_.Form_QueryUnload(); });
}

}  // namespace obt
