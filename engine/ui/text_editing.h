#pragma once
// What the text fields share: moving by words, where a word is a run of letters, digits and '_'
// (every non-ASCII character counts as a letter, so accented and CJK text jumps by runs too), and
// the clipboard shortcuts. Columns are character indices.

#include <string_view>

#include "engine/input/input_event.h"

namespace zad::text_editing {

bool is_word_character(char32_t cp);
// Ctrl+Left: back over separators, then to the start of the word before them.
int word_start_before(std::string_view text, int column);
// Ctrl+Right: on over separators, then to the end of the word after them.
int word_end_after(std::string_view text, int column);
// The word (or run of separators) around a column, as [from, to), for a double click.
void word_around(std::string_view text, int column, int& from, int& to);

// Ctrl (Cmd) with A, C, X or V: select all, copy, cut, paste on any field that has those four.
// Answers whether the key was one of them. Letter key codes are the letters themselves.
template <class Field>
bool apply_clipboard_shortcut(Field& field, const InputEventKey& key) {
  if (!key.is_command_or_control() || key.alt) return false;
  switch (key.keycode) {
    case 'a':
      field.select_all();
      return true;
    case 'c':
      field.copy_selection();
      return true;
    case 'x':
      field.cut_selection();
      return true;
    case 'v':
      field.paste();
      return true;
    default:
      return false;
  }
}

}  // namespace zad::text_editing
