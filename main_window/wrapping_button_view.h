#pragma once
// A push button whose caption is centred and wraps onto several lines where it is too long.
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace obt {

class WrappingButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text.clear();
    p.drawControl(QStyle::CE_PushButton, opt);
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    const int shift = isDown() ? 1 : 0;
    p.drawText(rect().adjusted(3 + shift, 2 + shift, -3 + shift, -2 + shift),
               Qt::AlignCenter | Qt::TextWordWrap, text());
  }
};

}  // namespace obt
