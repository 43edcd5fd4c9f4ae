#pragma once
// What the text fields share about moving by words: a word is a run of letters, digits and '_'
// (every non-ASCII character counts as a letter, so accented and CJK text jumps by runs too).
// Columns are character indices.

#include <string_view>

namespace zad::text_editing {

bool is_word_character(char32_t cp);
// Ctrl+Left: back over separators, then to the start of the word before them.
int word_start_before(std::string_view text, int column);
// Ctrl+Right: on over separators, then to the end of the word after them.
int word_end_after(std::string_view text, int column);
// The word (or run of separators) around a column, as [from, to), for a double click.
void word_around(std::string_view text, int column, int& from, int& to);

}  // namespace zad::text_editing
