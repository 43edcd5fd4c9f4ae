#pragma once
// The argument text of automation commands, taken apart the same way by every command: words
// split at blanks, numbers in the plain decimal form, and the three shapes of an argument that
// holds a free-text part (a node name, a regular expression, a variable's value).

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/strings.h"

namespace zad::command_args {

using strings::trim;
std::vector<std::string_view> words(std::string_view text);

// The whole text as a number / a whole number; nothing else may follow.
std::optional<double> number(std::string_view text);
std::optional<int> whole(std::string_view text);
// "X Y" as two words.
std::optional<Vector2> point(std::string_view x, std::string_view y);

// "HEAD REST": the first word and the trimmed rest (empty when there is none).
struct FirstWord {
  std::string_view head;
  std::string_view rest;
};
FirstWord split_first_word(std::string_view text);

// "REST LAST": the trimmed text before the last word, and the last word (empty without a blank).
struct LastWord {
  std::string_view rest;
  std::string_view last;
};
LastWord split_last_word(std::string_view text);

// "TEXT [SECONDS]": a last word that is a number is the seconds, and the text is what comes
// before it; otherwise the whole text is the text.
struct TextAndSeconds {
  std::string_view text;
  std::optional<double> seconds;
};
TextAndSeconds split_trailing_seconds(std::string_view text);

}  // namespace zad::command_args
