#pragma once
// The analysis window "Analyse du montage", rendered from the Form4 model.
#include <QWidget>
#include <functional>

#include "check/form4.h"

class QLabel;

namespace obt {

class Form4Window : public QWidget {
  Q_OBJECT
 public:
  // `closed` tells the program that the user closed the window: it is discarded.
  Form4Window(std::function<void(const std::function<void()>&)> run, Form4& model,
              std::function<void()> closed);
  void render(const Form4& model);
  QLabel* label(int n) const { return labels_[static_cast<std::size_t>(n - 1)]; }
  QLabel* image(int n) const { return n == 1 ? image1_ : image2_; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(const std::function<void()>&)> run_;
  Form4& model_;
  std::function<void()> closed_;
  std::array<QLabel*, 7> labels_{};
  QLabel* image1_ = nullptr;
  QLabel* image2_ = nullptr;
};

}  // namespace obt
