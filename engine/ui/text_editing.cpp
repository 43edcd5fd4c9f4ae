/*
 * Finds word boundaries in UTF-8 text. Each search first turns the text into one flag per
 * character, so columns count characters and not bytes, and then walks those flags.
 */
#include "engine/ui/text_editing.h"

#include <algorithm>
#include <vector>

#include "engine/text/utf8.h"

namespace zad::text_editing {
namespace {

std::vector<bool> word_flags(std::string_view text) {
  std::vector<bool> flags;
  for (size_t i = 0; i < text.size();) {
    size_t length = 1;
    flags.push_back(is_word_character(utf8::decode(text, i, length)));
    // Steps over the whole character, so a two-byte letter adds one flag.
    i += length;
  }
  return flags;
}

}  // namespace

bool is_word_character(char32_t cp) {
  return cp >= 0x80 || cp == '_' || (cp >= '0' && cp <= '9') || (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
}

// In "foo bar", column 5 gives 4, the start of "bar"; column 4 first steps back over the space and
// gives 0.
int word_start_before(std::string_view text, int column) {
  const std::vector<bool> word = word_flags(text);
  int c = std::min(column, static_cast<int>(word.size()));
  while (c > 0 && !word[static_cast<size_t>(c - 1)]) --c;
  while (c > 0 && word[static_cast<size_t>(c - 1)]) --c;
  return c;
}

int word_end_after(std::string_view text, int column) {
  const std::vector<bool> word = word_flags(text);
  const int n = static_cast<int>(word.size());
  int c = std::clamp(column, 0, n);
  while (c < n && !word[static_cast<size_t>(c)]) ++c;
  while (c < n && word[static_cast<size_t>(c)]) ++c;
  return c;
}

void word_around(std::string_view text, int column, int& from, int& to) {
  const std::vector<bool> word = word_flags(text);
  const int n = static_cast<int>(word.size());
  if (n == 0) {
    from = to = 0;
    return;
  }
  // A column past the end takes the last character: in "foo bar", column 7 becomes 6 and the range
  // is [4, 7).
  const int at = std::clamp(column, 0, n - 1);
  const bool kind = word[static_cast<size_t>(at)];
  from = to = at;
  while (from > 0 && word[static_cast<size_t>(from - 1)] == kind) --from;
  while (to < n && word[static_cast<size_t>(to)] == kind) ++to;
}

}  // namespace zad::text_editing
