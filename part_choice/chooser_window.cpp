#include "part_choice/chooser_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QWindow>

#include "main_window/look_view.h"
#include "main_window/pictures_view.h"
#include "main_window/taskbar_view.h"

namespace obt {

ChooserWindow::ChooserWindow(const Chooser& model, UserEventSink send)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      form_(model.design().form),
      send_(std::move(send)) {
  const ChooserDesign& d = model.design();
  setObjectName(qstr(name(d.form)));
  setWindowTitle(qstr(d.caption));
  setAttribute(Qt::WA_DeleteOnClose);
  const QRect client = pxRect(d.left, d.top, d.width, d.height);
  setFixedSize(client.size());
  setGeometry(client);
  // QWidget gives every window with a close box a system menu, which a window manager may draw as
  // an icon or a menu button; a tool window's caption holds the close box alone.
  create();
  windowHandle()->setFlags(windowHandle()->flags() & ~Qt::WindowSystemMenuHint);
  offerNoResizing(this);
  // A tool window's small caption, yet owned by no window: Qt would make a Qt::Tool window
  // transient for the whole program.
  markAsUtilityWindow(this);

  QWidget* previous = nullptr;
  for (const ChooserRow& row : d.rows) {
    auto* picture = new QLabel(this);
    picture->setObjectName(qstr(row.pictureName));
    picture->setPixmap(assetPicture(row.picture, picture->devicePixelRatioF()));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setGeometry(
        pxRect(row.pictureLeft, row.pictureTop, row.pictureWidth, row.pictureHeight));
    picture->setAccessibleName(qstr(row.caption));

    auto* b = new QPushButton(qstr(row.caption), this);
    b->setObjectName(qstr(name(row.button)));
    b->setGeometry(pxRect(row.buttonLeft, row.buttonTop, row.buttonWidth, row.buttonHeight));
    connect(b, &QPushButton::clicked, this, [this, c = row.button] {
      send_(ButtonClicked{form_, c});
    });
    if (previous) setTabOrder(previous, b);
    previous = b;
    buttons_[row.button] = b;
  }
}

void ChooserWindow::showEvent(QShowEvent* e) {
  // Shown by the program, before the window system maps it; each time, since a window manager
  // forgets the request once the window is hidden.
  if (!e->spontaneous()) keepOffTaskBar(this);
  QWidget::showEvent(e);
}

void ChooserWindow::closeEvent(QCloseEvent* e) {
  e->accept();
  send_(WindowClosed{form_});
}

}  // namespace obt
