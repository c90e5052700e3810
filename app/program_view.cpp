#include "app/program_view.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>

#include "check/form4_window.h"
#include "main_window/form1_window.h"
#include "main_window/look_view.h"
#include "part_choice/chooser_window.h"

namespace obt {

class ProgramView::QtMessagePort : public MessagePort {
 public:
  explicit QtMessagePort(ProgramView& view) : view_(view) {}
  void messageBox(std::string_view text, std::string_view title, MsgIcon icon) override {
    view_.renderAll();
    const QMessageBox::Icon qicon = icon == MsgIcon::Information ? QMessageBox::Information
                                    : icon == MsgIcon::Stop      ? QMessageBox::Critical
                                                                 : QMessageBox::NoIcon;
    QMessageBox box(qicon, qstr(title), qstr(text), QMessageBox::Ok, view_.form1_.get());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
  }

 private:
  ProgramView& view_;
};

ProgramView::ProgramView(MessagePort* port)
    : qtPort_(port ? nullptr : std::make_unique<QtMessagePort>(*this)),
      model_(port ? *port : *qtPort_) {
  form1_ = std::make_unique<Form1Window>(model_, [this](const auto& call) { run(call); });
}

ProgramView::~ProgramView() {
  delete form4_.data();
  delete form2_.data();
  delete form3_.data();
}

Form4Window* ProgramView::form4Window() const {
  return form4_;
}

ChooserWindow* ProgramView::chooserWindow(ChooserKind kind) const {
  return kind == ChooserKind::Plug ? form2_ : form3_;
}

void ProgramView::start() {
  form1_->placeAtDesign();
  form1_->show();
  form1_->field(1)->setFocus();
}

void ProgramView::run(const std::function<void()>& call) {
  if (ending_) return;
  call();
  renderAll();
}

void ProgramView::renderAll() {
  if (model_.ended) {
    // The main window closes: every other window goes with it and the program ends.
    if (ending_) return;
    ending_ = true;
    delete form4_.data();
    delete form2_.data();
    delete form3_.data();
    QCoreApplication::quit();
    return;
  }
  form1_->render();

  Form4* f4 = model_.form4IfExists();
  if (f4 && f4->shown) {
    if (!form4_)
      form4_ = new Form4Window([this](const auto& call) { run(call); }, *f4,
                               [this] { run([this] { model_.form4Closed(); }); });
    form4_->render(*f4);
    form4_->show();
  }
  syncChooser(ChooserKind::Plug);
  syncChooser(ChooserKind::Shaft);
}

void ProgramView::syncChooser(ChooserKind kind) {
  QPointer<ChooserWindow>& window = kind == ChooserKind::Plug ? form2_ : form3_;
  Chooser* c = kind == ChooserKind::Plug ? model_.form2IfExists() : model_.form3IfExists();
  if (!c && window) {
    // The user closed it and the model is gone: the window is bound to that model, so it must never
    // be shown again, even before its deferred deletion has run; a new one is built when needed.
    window->hide();
    window->deleteLater();
    window = nullptr;
  }
  if (c && c->shown && !window) {
    window = new ChooserWindow([this](const auto& call) { run(call); }, *c,
                               [this, kind] {
                                 run([this, kind] {
                                   if (kind == ChooserKind::Plug)
                                     model_.form2Closed();
                                   else
                                     model_.form3Closed();
                                 });
                               });
  }
  if (window) window->setVisible(c && c->shown);
}

}  // namespace obt
