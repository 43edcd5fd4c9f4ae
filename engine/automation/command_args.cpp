/*
 * Cuts argument text into pieces without copying: the string views returned point into the
 * caller's text and are valid only as long as it is. Numbers must fill their whole text, and a
 * failed parse gives nullopt. The splitters trim first and build on each other, so stray blanks do
 * not change their result.
 */
#include "engine/automation/command_args.h"

#include <charconv>

#include "engine/core/strings.h"

namespace zad::command_args {
namespace {

constexpr std::string_view BLANKS = " \t\r\n";

bool is_blank(char c) { return BLANKS.find(c) != std::string_view::npos; }

}  // namespace

std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && is_blank(text[i])) ++i;
    const size_t begin = i;
    while (i < text.size() && !is_blank(text[i])) ++i;
    if (i > begin) out.push_back(text.substr(begin, i - begin));
  }
  return out;
}

std::optional<double> number(std::string_view text) {
  double v = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, v);
  // Rejects text with anything left over, such as "5x", and values out of range. from_chars takes
  // no leading blank or plus sign either.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return v;
}

std::optional<int> whole(std::string_view text) {
  int v = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, v);
  // "1.5" fails here, since parsing stops at the point.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return v;
}

std::optional<Vector2> point(std::string_view x, std::string_view y) {
  auto px = number(x);
  auto py = number(y);
  if (!px || !py) return std::nullopt;
  return Vector2{*px, *py};
}

FirstWord split_first_word(std::string_view text) {
  text = trim(text);
  size_t i = 0;
  while (i < text.size() && !is_blank(text[i])) ++i;
  return {text.substr(0, i), trim(text.substr(i))};
}

LastWord split_last_word(std::string_view text) {
  text = trim(text);
  size_t i = text.size();
  while (i > 0 && !is_blank(text[i - 1])) --i;
  if (i == 0) return {};  // one word or none: no last word after a blank
  return {trim(text.substr(0, i)), text.substr(i)};
}

TextAndSeconds split_trailing_seconds(std::string_view text) {
  text = trim(text);
  const LastWord split = split_last_word(text);
  // "Door 2.5" gives "Door" and 2.5. A lone "2.5" stays text, because split_last_word() finds no
  // last word without a blank before it.
  if (!split.last.empty()) {
    if (auto seconds = number(split.last)) return {split.rest, seconds};
  }
  return {text, std::nullopt};
}

}  // namespace zad::command_args
