#include "app/program_view.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>

#include "check/form4_window.h"
#include "main_window/accessible_roles_view.h"
#include "main_window/form1_window.h"
#include "main_window/look_view.h"
#include "part_choice/chooser_window.h"

namespace obt {
namespace {

// Brings a side window in line with its model: built when the model is first shown, shown and
// hidden with it, and dropped at once when the user closed it and the model is gone (the window is
// bound to that model, so it must never be shown again, even before its deferred deletion).
template <class Window, class Model, class Make>
void syncWindow(QPointer<Window>& window, const Model* model, Make make) {
  if (!model && window) {
    window->hide();
    window->deleteLater();
    window = nullptr;
  }
  if (model && model->shown && !window) window = make(*model);
  if (window && window->isHidden() == model->shown) window->setVisible(model->shown);
}

}  // namespace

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
      program_(port ? *port : *qtPort_),
      run_([this](const std::function<void(Program&)>& call) { run(call); }) {
  installAccessibleRoles();
  form1_ = std::make_unique<Form1Window>(program_.form1(), run_);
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

void ProgramView::run(const std::function<void(Program&)>& call) {
  if (ending_) return;
  call(program_);
  // A field that reports its own new text while the windows are being brought in line only
  // records it; the render under way goes on.
  if (!rendering_) renderAll();
}

void ProgramView::renderAll() {
  if (program_.ended()) {
    // The main window closes: every other window goes with it and the program ends.
    if (ending_) return;
    ending_ = true;
    delete form4_.data();
    delete form2_.data();
    delete form3_.data();
    QCoreApplication::quit();
    return;
  }
  rendering_ = true;
  form1_->render();
  const Form4* f4 = program_.form4IfExists();
  syncWindow(form4_, f4, [this](const Form4& m) { return new Form4Window(m, run_); });
  if (form4_) form4_->render();
  syncChooser(ChooserKind::Plug);
  syncChooser(ChooserKind::Shaft);
  rendering_ = false;
}

void ProgramView::syncChooser(ChooserKind kind) {
  syncWindow(kind == ChooserKind::Plug ? form2_ : form3_, program_.chooserIfExists(kind),
             [this](const Chooser& m) { return new ChooserWindow(m, run_); });
}

}  // namespace obt
