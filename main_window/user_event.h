#pragma once
// Every user event the program takes, as a plain value. The windows turn their toolkit's input
// into one of these and hand it on; the program (app/program.h) runs the design's handler for it.
// Controls are named as the design names them.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace obt {

enum class Form : std::uint8_t { Form1, Form2, Form3, Form4 };

// Form1's menu items.
enum class Menu : std::uint8_t { eff, test, apro };

// A window's push buttons: Form1's Command1 .. Command6, a chooser's Command1 .. Command4.
enum class Command : std::uint8_t { Command1, Command2, Command3, Command4, Command5, Command6 };

// Form1's text fields.
enum class TextField : std::uint8_t { Text1, Text2, Text3, Text4, Text5 };

// The analysis window's three verdict boxes.
enum class VerdictBox : std::uint8_t { RulesVerdict, ResistanceVerdict, ImprovementProposal };

// The mouse buttons held, one bit a button; none is 0.
using MouseButtons = std::uint32_t;

// The pointer over Form1's drawing, in window twips.
struct PointerPressed {
  float x, y;
};
struct PointerMoved {
  float x, y;
  MouseButtons held;
};
// `held`: the buttons still held once this one is up.
struct PointerReleased {
  float x, y;
  MouseButtons held;
};
struct MenuClicked {
  Menu item;
};
struct ButtonClicked {
  Form form;
  Command button;
};
// The text a field shows now, however it got there (keys, paste, undo, an assistive technology).
struct TextChanged {
  TextField field;
  std::string text;
};
struct VerdictBoxClicked {
  VerdictBox box;
};
// The user closed a window.
struct WindowClosed {
  Form form;
};

using UserEvent = std::variant<PointerPressed, PointerMoved, PointerReleased, MenuClicked,
                               ButtonClicked, TextChanged, VerdictBoxClicked, WindowClosed>;

// Where a window hands its user events on.
using UserEventSink = std::function<void(UserEvent)>;

// The design's names: "Form2", "apro", "Command3", "Text4", "RulesVerdict".
std::string_view name(Form f);
std::string_view name(Menu m);
std::string_view name(Command c);
std::string_view name(TextField t);
std::string_view name(VerdictBox b);
std::optional<Form> formNamed(std::string_view name);
std::optional<Menu> menuNamed(std::string_view name);
std::optional<Command> commandNamed(std::string_view name);
std::optional<TextField> textFieldNamed(std::string_view name);

// An event as a reader would say it, for failure messages and logs: "Form1.Command3 clicked".
std::string describe(const UserEvent& e);

}  // namespace obt
