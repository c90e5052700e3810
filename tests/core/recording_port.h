#pragma once
// A message port that records the boxes instead of showing them.
#include <functional>
#include <string>
#include <vector>

#include "main_window/message_port.h"

struct RecordedBox {
  std::string text, title;
  obt::MsgIcon icon;
  bool operator==(const RecordedBox&) const = default;
};

class RecordingPort : public obt::MessagePort {
 public:
  void messageBox(std::string_view text, std::string_view title, obt::MsgIcon icon) override {
    boxes.push_back({std::string(text), std::string(title), icon});
    if (onBox) onBox();
  }
  std::vector<RecordedBox> boxes;
  std::function<void()> onBox;  // runs while the box is "up"
};
