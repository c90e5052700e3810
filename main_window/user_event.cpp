/*
 * Translates the enums of user_event.h to and from the design's names, and renders any UserEvent
 * as a short phrase. Each name is found by the enum's underlying value as an index into a fixed
 * table, so each table must list its names in the order its enum declares them. Each lookup by
 * name scans the same table and turns the matching index back into the enum. VerdictBox has names
 * but no lookup.
 */
#include "main_window/user_event.h"

#include <array>
#include <cstddef>

namespace obt {
namespace {

constexpr std::array<std::string_view, 4> kFormNames = {"Form1", "Form2", "Form3", "Form4"};
constexpr std::array<std::string_view, 3> kMenuNames = {"eff", "test", "apro"};
constexpr std::array<std::string_view, 6> kCommandNames = {"Command1", "Command2", "Command3",
                                                           "Command4", "Command5", "Command6"};
constexpr std::array<std::string_view, 5> kTextFieldNames = {"Text1", "Text2", "Text3", "Text4",
                                                             "Text5"};
constexpr std::array<std::string_view, 3> kVerdictBoxNames = {"RulesVerdict", "ResistanceVerdict",
                                                              "ImprovementProposal"};

// The enum's value must be below N; it is used unchecked as the index.
template <class E, std::size_t N>
std::string_view nameIn(const std::array<std::string_view, N>& names, E e) {
  return names[static_cast<std::size_t>(e)];
}

// Exact, case-sensitive comparison, first match wins: "Command3" gives index 2, Command::Command3,
// while "command3" or an empty name gives nullopt.
template <class E, std::size_t N>
std::optional<E> named(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i)
    if (names[i] == name) return static_cast<E>(i);
  return std::nullopt;
}

// std::to_string prints floats with six decimals: 120 and 45.5 give " at 120.000000, 45.500000".
std::string twips(float x, float y) {
  return " at " + std::to_string(x) + ", " + std::to_string(y);
}

}  // namespace

std::string_view name(Form f) {
  return nameIn(kFormNames, f);
}
std::string_view name(Menu m) {
  return nameIn(kMenuNames, m);
}
std::string_view name(Command c) {
  return nameIn(kCommandNames, c);
}
std::string_view name(TextField t) {
  return nameIn(kTextFieldNames, t);
}
std::string_view name(VerdictBox b) {
  return nameIn(kVerdictBoxNames, b);
}
std::optional<Form> formNamed(std::string_view n) {
  return named<Form>(kFormNames, n);
}
std::optional<Menu> menuNamed(std::string_view n) {
  return named<Menu>(kMenuNames, n);
}
std::optional<Command> commandNamed(std::string_view n) {
  return named<Command>(kCommandNames, n);
}
std::optional<TextField> textFieldNamed(std::string_view n) {
  return named<TextField>(kTextFieldNames, n);
}

// std::visit calls the overload for the held alternative, so Describe needs one for each
// alternative of UserEvent or this does not compile.
std::string describe(const UserEvent& event) {
  struct Describe {
    std::string operator()(const PointerPressed& e) const { return "press" + twips(e.x, e.y); }
    std::string operator()(const PointerMoved& e) const {
      // Any nonzero held mask makes it a drag: held 0 reads "move at …", held 1 "drag at …".
      return (e.held ? "drag" : "move") + twips(e.x, e.y);
    }
    std::string operator()(const PointerReleased& e) const {
      return "release" + twips(e.x, e.y) + (e.held ? ", a button still held" : "");
    }
    std::string operator()(const MenuClicked& e) const {
      return std::string(name(e.item)) + " clicked";
    }
    std::string operator()(const ButtonClicked& e) const {
      return std::string(name(e.form)) + "." + std::string(name(e.button)) + " clicked";
    }
    std::string operator()(const TextChanged& e) const {
      // The text goes in as it is, between quotes, with nothing escaped.
      return std::string(name(e.field)) + " reads \"" + e.text + "\"";
    }
    std::string operator()(const VerdictBoxClicked& e) const {
      return std::string(name(e.box)) + " clicked";
    }
    std::string operator()(const WindowClosed& e) const {
      return std::string(name(e.form)) + " closed";
    }
  };
  return std::visit(Describe{}, event);
}

}  // namespace obt
