#pragma once
// The composition root of the Qt side. It owns the program (the models and their handlers) and one
// Qt window per model window. Every user event becomes one call on the program through run(),
// after which every window is brought in line with its model, touching only what changed: windows
// the model shows are created or shown, windows the model discarded are destroyed. Message boxes
// are shown by QtMessagePort once the windows show the model as it stands.
#include <QPointer>
#include <memory>

#include "app/program.h"
#include "main_window/message_port.h"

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
  void run(const std::function<void(Program&)>& call);
  void renderAll();

  const Program& program() const { return program_; }
  Form1Window& form1Window() { return *form1_; }
  Form4Window* form4Window() const;
  ChooserWindow* chooserWindow(ChooserKind kind) const;

 private:
  class QtMessagePort;
  void syncChooser(ChooserKind kind);

  std::unique_ptr<QtMessagePort> qtPort_;
  Program program_;
  Run run_;
  std::unique_ptr<Form1Window> form1_;
  QPointer<Form4Window> form4_;
  QPointer<ChooserWindow> form2_;
  QPointer<ChooserWindow> form3_;
  bool rendering_ = false;
  bool ending_ = false;
};

}  // namespace obt
