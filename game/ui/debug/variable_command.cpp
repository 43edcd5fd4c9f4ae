/*
 * Turns one typed line into a write to a story variable. run splits the line, resolve finds the
 * path meant by the left side and read_value makes a typed value of the right side. The write
 * comes last, so a failure in an earlier step leaves the variables as they were. Failures come
 * back as text in the Outcome.
 */
#include "game/ui/debug/variable_command.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "narrative/variables/story_variables.h"

namespace zad::game::variable_command {
namespace {

// The result is a view into the caller's text and must not outlive it. Text of blanks alone
// becomes empty.
std::string_view trim(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

std::string join(const std::string& folder, const std::string& name) {
  return folder.empty() ? name : folder + "." + name;
}

// Two passes over one dictionary put a folder's own variables ahead of anything deeper. A
// subfolder whose key equals the name is searched but is no match itself. Under the path
// "ZADRoute" the key "day" gives "ZADRoute.day"; at the top the path is empty and join adds no
// dot.
std::optional<std::string> find_by_name(const Value& folder, const std::string& path, std::string_view name) {
  for (const auto& [key, value] : folder.as_dict()) {
    if (!value.is_dict() && key == name) return join(path, key);
  }
  for (const auto& [key, value] : folder.as_dict()) {
    if (!value.is_dict()) continue;
    if (auto found = find_by_name(value, join(path, key), name)) return found;
  }
  return std::nullopt;
}

// from_chars takes a leading minus but no plus, so the plus is removed here, and "+-5" is refused
// by hand. A number too large for 64 bits gives nothing, which lets read_value try it as a real.
std::optional<Value> whole_number(std::string_view text) {
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '+') {
    digits.remove_prefix(1);
    if (!digits.empty() && digits.front() == '-') return std::nullopt;
  }
  if (digits.empty()) return std::nullopt;
  int64_t n = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return Value(n);
}

std::optional<Value> real_number(std::string_view text) {
  // Only what reads as a number: strtod's "inf", "nan" and hexadecimal forms are words here.
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-')) return std::nullopt;
  }
  // strtod needs a terminated string, which a view does not promise. Characters left over, as in
  // "1e", or a result that is not finite, as from "1e999", mean this is not a number.
  const std::string terminated(text);
  char* end = nullptr;
  const double d = std::strtod(terminated.c_str(), &end);
  if (terminated.empty() || end != terminated.c_str() + terminated.size() || !std::isfinite(d)) return std::nullopt;
  return Value(d);
}

}  // namespace

std::optional<std::string> resolve(const StoryVariables& variables, std::string_view name) {
  name = trim(name);
  if (name.size() >= 2 && name.front() == '{' && name.back() == '}') name = name.substr(1, name.size() - 2);
  if (variables.is_variable(name)) return std::string(name);
  // The last non-empty piece between dots.
  std::string_view base = name;
  std::string_view rest = name;
  // Empty pieces are skipped from the end: "ZADRoute.day." first gives an empty piece, then "day".
  // With nothing but dots, base stays the whole name. Folders typed before the piece play no part
  // in the search.
  while (!rest.empty()) {
    const size_t dot = rest.rfind('.');
    std::string_view piece = dot == std::string_view::npos ? rest : rest.substr(dot + 1);
    if (!piece.empty()) {
      base = piece;
      break;
    }
    if (dot == std::string_view::npos) break;
    rest = rest.substr(0, dot);
  }
  if (!variables.tree().is_dict()) return std::nullopt;
  return find_by_name(variables.tree(), "", base);
}

ReadValue read_value(std::string_view text) {
  text = trim(text);
  if (text.empty()) return {{}, EMPTY_VALUE};
  if (text == "null") return {Value(), {}};
  if (text == "true") return {Value(true), {}};
  if (text == "false") return {Value(false), {}};
  // Whole numbers are tried first, so "7" stays an integer while "7.0" becomes a real.
  if (auto n = whole_number(text)) return {*n, {}};
  if (auto r = real_number(text)) return {*r, {}};
  // Quotes are handled before the general parse, so a broken quoted text is reported instead of
  // being stored as plain text.
  if (text.front() == '"' || text.front() == '\'') {
    if (text.size() < 2 || text.back() != text.front()) return {{}, MISSING_QUOTE};
    std::optional<Value> read = Value::parse(text);
    if (!read || !read->is_text()) return {{}, BAD_STRING};
    return {*read, {}};
  }
  if (std::optional<Value> read = Value::parse(text)) return {*read, {}};
  return {Value(std::string(text)), {}};
}

Outcome run(StoryVariables& variables, std::string_view command) {
  command = trim(command);
  if (command.empty()) return {EMPTY_COMMAND, {}};
  const size_t equals = command.find('=');
  if (equals == std::string_view::npos) return {MISSING_EQUALS, {}};
  const std::string_view name = trim(command.substr(0, equals));
  const std::string_view value_text = trim(command.substr(equals + 1));
  // Catches both "= 5" and "day =", so read_value is not given empty text from here.
  if (name.empty() || value_text.empty()) return {BAD_FORM, {}};
  const std::optional<std::string> path = resolve(variables, name);
  if (!path) return {UNKNOWN_VARIABLE + std::string(name), {}};
  ReadValue value = read_value(value_text);
  // The path is filled in on this failure and the next one too; only an empty error means success.
  if (!value.error.empty()) return {value.error, *path};
  if (!variables.set_variable(*path, value.value)) return {SET_FAILED + *path, *path};
  return {{}, *path};
}

}  // namespace zad::game::variable_command
