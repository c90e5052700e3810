#pragma once
// The composition root of the Qt side. It owns the program (the models and their handlers) and one
// Qt window per model window. Every user event a window hands on goes to the program through
// send(), after which every window is brought in line with its model, touching only what changed:
// windows the model shows are created or shown, windows the model discarded are destroyed. Message
// boxes are shown by QtMessagePort once the windows show the model as it stands.
#include <QPointer>
#include <memory>

#include "app/program.h"
#include "main_window/message_port.h"
#include "main_window/shown_view.h"

namespace obt {

class Form1Window;
class Form4Window;
class ChooserWindow;

class ProgramView {
 public:
  // With no port given, message boxes are real modal QMessageBoxes.
  explicit ProgramView(MessagePort* port = nullptr);
  ~ProgramView();

  // Shows the main window at its design place, focus in Text1.
  void start();
  // Hands one user event to the program, then brings the windows in line with the models.
  void send(UserEvent event);
  const Program& program() const { return program_; }
  Form1Window& form1Window() { return *form1_; }
  Form4Window* form4Window() const;
  ChooserWindow* chooserWindow(ChooserKind kind) const;

 private:
  class QtMessagePort;
  // Brings every window in line with its model.
  void renderAll();
  // A side window, made when its model is first shown and dropped with its model, and whether it
  // is shown.
  template <class Window>
  struct SideWindow {
    QPointer<Window> window;
    Shown<bool> visible;
  };
  template <class Window, class Model>
  void sync(SideWindow<Window>& side, const Model* model);
  void afterChange();

  std::unique_ptr<QtMessagePort> qtPort_;
  Program program_;
  UserEventSink sink_;
  std::unique_ptr<Form1Window> form1_;
  SideWindow<Form4Window> form4_;
  SideWindow<ChooserWindow> form2_;
  SideWindow<ChooserWindow> form3_;
  bool rendering_ = false;
  bool ending_ = false;
};

}  // namespace obt
