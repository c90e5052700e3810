#include "app/program_view.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <utility>

#include "check/form4_window.h"
#include "main_window/accessible_roles_view.h"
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
      program_(port ? *port : *qtPort_),
      sink_([this](UserEvent e) { send(std::move(e)); }) {
  installAccessibleRoles();
  form1_ = std::make_unique<Form1Window>(std::as_const(program_).form1(), sink_);
}

ProgramView::~ProgramView() {
  delete form4_.window.data();
  delete form2_.window.data();
  delete form3_.window.data();
}

Form4Window* ProgramView::form4Window() const {
  return form4_.window;
}

ChooserWindow* ProgramView::chooserWindow(ChooserKind kind) const {
  return kind == ChooserKind::Plug ? form2_.window : form3_.window;
}

void ProgramView::start() {
  form1_->placeAtDesign();
  form1_->show();
  form1_->field(TextField::Text1)->setFocus();
}

void ProgramView::send(UserEvent event) {
  if (ending_) return;
  program_.handle(event);
  afterChange();
}

void ProgramView::afterChange() {
  // A field that reports its own new text while the windows are being brought in line only
  // records it; the render under way goes on.
  if (!rendering_) renderAll();
}

void ProgramView::renderAll() {
  if (program_.ended()) {
    // The main window closes: every other window goes with it and the program ends.
    if (ending_) return;
    ending_ = true;
    delete form4_.window.data();
    delete form2_.window.data();
    delete form3_.window.data();
    QCoreApplication::quit();
    return;
  }
  rendering_ = true;
  form1_->render();
  sync(form4_, program_.form4IfExists());
  if (form4_.window) form4_.window->render();
  sync(form2_, program_.chooserIfExists(ChooserKind::Plug));
  sync(form3_, program_.chooserIfExists(ChooserKind::Shaft));
  rendering_ = false;
}

namespace {

Form4Window* makeWindow(const Form4& model, const UserEventSink& sink) {
  return new Form4Window(model, sink);
}
ChooserWindow* makeWindow(const Chooser& model, const UserEventSink& sink) {
  return new ChooserWindow(model, sink);
}

}  // namespace

// A side window is built when its model is first shown, shown and hidden with it, and dropped at
// once when the user closed it and the model is gone (the window is bound to that model, so it
// must never be shown again, even before its deferred deletion).
template <class Window, class Model>
void ProgramView::sync(SideWindow<Window>& side, const Model* model) {
  if (!model && side.window) {
    side.window->hide();
    side.window->deleteLater();
    side = {};
  }
  if (!model) return;
  if (model->shown && !side.window) side.window = makeWindow(*model, sink_);
  if (!side.window) return;
  Window* w = side.window;
  side.visible.follow(model->shown, [w](bool, bool now) { w->setVisible(now); });
}

}  // namespace obt
