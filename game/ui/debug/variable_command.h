#pragma once
// The debug console's command: "name = value" sets one story variable.
//
// The name is a dotted path ("{ZADRoute.day}" with braces is the same path) or, when no variable
// has exactly that path, a base name found depth first: a folder's own variables before its
// subfolders, the top folder first, so "day" is ZADRoute.day unless something met earlier is
// also called day. Only the first "=" splits, so "a = b = c" gives a the text "b = c".
//
// Values: null, true, false, whole numbers ("007" is 7), reals ("1e3"), quoted texts ('x' or "x"),
// lists and dictionaries in the value text form; anything else is the text as typed. The
// variable is set through the runner's notifying write, so everything that follows the story
// reacts.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/value.h"

namespace zad {
class StoryVariables;
}

namespace zad::game::variable_command {

inline constexpr const char* EMPTY_COMMAND = "Empty command.";
inline constexpr const char* MISSING_EQUALS = "Expected '=' in command.";
inline constexpr const char* BAD_FORM = "Command must be: name = value.";
inline constexpr const char* UNKNOWN_VARIABLE = "Unknown variable: ";
inline constexpr const char* EMPTY_VALUE = "Value is empty.";
inline constexpr const char* MISSING_QUOTE = "Missing closing quote.";
inline constexpr const char* BAD_STRING = "Invalid string literal.";
inline constexpr const char* SET_FAILED = "Failed setting variable: ";

// The path of the variable a typed name means; nullopt when there is none.
std::optional<std::string> resolve(const StoryVariables& variables, std::string_view name);

struct ReadValue {
  Value value;
  std::string error;  // empty when the text was read
};
ReadValue read_value(std::string_view text);

struct Outcome {
  std::string error;  // empty on success
  std::string path;   // the variable set
  bool ok() const { return error.empty(); }
};
// Parses and runs one command against the variables (set_variable, which notifies).
Outcome run(StoryVariables& variables, std::string_view command);

}  // namespace zad::game::variable_command
