#pragma once
// The analysis window "Analyse du montage", rendered from the Form4 model.
#include <QWidget>
#include <array>
#include <string>

#include "app/program.h"

class QLabel;

namespace obt {

class Form4Window : public QWidget {
  Q_OBJECT
 public:
  Form4Window(const Form4& model, Run run);
  // Brings the window in line with the model, touching only what changed.
  void render();
  QLabel* label(int n) const { return labels_[static_cast<std::size_t>(n - 1)]; }
  QLabel* image(int n) const { return images_[static_cast<std::size_t>(n - 1)]; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const Form4& model_;
  Run run_;
  std::array<QLabel*, 7> labels_{};
  std::array<QLabel*, 2> images_{};
  std::array<std::string, 7> shown_;  // the texts the labels show, as the model holds them
  int timesShown_ = 0;                // the model's showings this window has followed
};

}  // namespace obt
