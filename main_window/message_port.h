#pragma once
#include <string_view>

namespace obt {

enum class MsgIcon { None, Information, Stop };

// The modal message boxes of the program. The core calls it; the Qt side shows a QMessageBox and
// returns once the user has dismissed it; tests plug in a recorder.
class MessagePort {
 public:
  virtual ~MessagePort() = default;
  virtual void messageBox(std::string_view text, std::string_view title, MsgIcon icon) = 0;
};

}  // namespace obt
