/*
 * Edits multi-line text held as a list of UTF-8 lines without their line breaks. The caret and the
 * selection anchor are line and column pairs, with columns counted in characters, not bytes; the
 * selection is what lies between them. Mouse and keyboard moves go through move_caret, which
 * clamps the spot and scrolls it into view. Edits place the caret themselves through erase or
 * insert_text_at_caret, then call changed and emit caret_changed. The code relies on there being
 * at least one line, which split_lines and erase both preserve.
 */
#include "engine/ui/text_edit.h"

#include <SDL_keycode.h>

#include <cmath>

#include "engine/input/input_event.h"
#include "engine/platform/platform.h"
#include "engine/render/canvas.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "engine/ui/text_editing.h"
#include "engine/ui/typing_keys.h"

namespace zad {
namespace {

// Returns one more line than there are newlines, so empty text gives one empty line and "a\r\nb\n"
// gives "a", "b" and "". A carriage return at a line's end is dropped.
std::vector<std::string> split_lines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t nl = text.find('\n', start);
    std::string line(text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return lines;
}

int char_count(const std::string& s) { return static_cast<int>(utf8::length(s)); }

// Columns must be turned into byte offsets before cutting, or a multi-byte character could be
// split: in "éa", column 1 is byte 2.
std::string cut_at(const std::string& s, int column) {
  return s.substr(0, utf8::offset_of(s, static_cast<size_t>(column)));
}
std::string from(const std::string& s, int column) { return s.substr(utf8::offset_of(s, static_cast<size_t>(column))); }

}  // namespace

void TextEdit::bind(ClassBuilder<TextEdit>& b) {
  b.property("text", &TextEdit::get_text, &TextEdit::set_text);
  b.property("placeholder_text", &TextEdit::get_placeholder, &TextEdit::set_placeholder);
  b.field("editable", &TextEdit::editable);
  b.method("get_line_count", &TextEdit::get_line_count);
  b.method("clear", &TextEdit::clear);
  b.method("select_all", &TextEdit::select_all);
  b.method("get_selected_text", &TextEdit::get_selected_text);
}

TextEdit::TextEdit() { focus_mode = FocusMode::All; }

std::string TextEdit::get_text() const {
  std::string out;
  for (size_t i = 0; i < _lines.size(); ++i) {
    if (i) out += '\n';
    out += _lines[i];
  }
  return out;
}

void TextEdit::set_text(std::string text) {
  // Setting the same text leaves caret and selection alone and emits nothing, so a text_changed
  // handler that writes the text back doesn't loop.
  if (text == get_text()) return;
  _lines = split_lines(text);
  // The line is clamped first because the column's limit depends on which line it lands on. The
  // selection collapses onto the caret.
  _line = std::min(_line, get_line_count() - 1);
  _column = std::min(_column, char_count(_lines[static_cast<size_t>(_line)]));
  _anchor_line = _line;
  _anchor_column = _column;
  changed();
}

const std::string& TextEdit::get_line(int line) const {
  // The result is a reference, so an out of range line needs an empty string that outlives the
  // call.
  static const std::string empty;
  return line >= 0 && line < get_line_count() ? _lines[static_cast<size_t>(line)] : empty;
}

void TextEdit::set_placeholder(std::string key) {
  _placeholder = std::move(key);
  queue_redraw();
}

// Call this after the caret has its new place: it scrolls to the caret before listeners hear of
// the new text.
void TextEdit::changed() {
  keep_caret_visible();
  queue_redraw();
  text_changed.emit();
}

void TextEdit::set_caret(int line, int column) { move_caret(line, column, false); }

// With extend the anchor stays and the selection grows or shrinks; without it the anchor follows
// the caret. The column is clamped to the target line, so going from column 20 to a line of 5
// characters lands on 5, and that shorter column is where later moves start.
void TextEdit::move_caret(int line, int column, bool extend) {
  line = std::clamp(line, 0, get_line_count() - 1);
  column = std::clamp(column, 0, char_count(_lines[static_cast<size_t>(line)]));
  const bool anchor_moves = !extend && (_anchor_line != line || _anchor_column != column);
  if (!extend) {
    _anchor_line = line;
    _anchor_column = column;
  }
  if (line == _line && column == _column) {
    // The caret may stay put while the selection collapses; that needs a redraw but is no caret
    // change.
    if (anchor_moves) queue_redraw();
    return;
  }
  _line = line;
  _column = column;
  keep_caret_visible();
  queue_redraw();
  caret_changed.emit();
}

std::string TextEdit::get_selected_text() const {
  const Spot a = selection_from();
  const Spot b = selection_to();
  // The end is cut first so that a.column still counts from the line's start: columns 1 to 3 of
  // "hello" give "hel", then "el".
  if (a.line == b.line) return from(cut_at(get_line(a.line), b.column), a.column);
  std::string out = from(get_line(a.line), a.column);
  for (int l = a.line + 1; l < b.line; ++l) out += "\n" + get_line(l);
  return out + "\n" + cut_at(get_line(b.line), b.column);
}

void TextEdit::select_all() {
  _anchor_line = 0;
  _anchor_column = 0;
  move_caret(get_line_count() - 1, char_count(_lines.back()), true);
  // move_caret returns early without a redraw if the caret was already at the end, yet the
  // selection has changed.
  queue_redraw();
}

void TextEdit::deselect() { move_caret(_line, _column, false); }

// Needs a at or before b. The first line is joined to the rest of the last before the lines after
// it go: "abc", "def", "ghi" from (0, 1) to (2, 2) becomes "ai". It emits nothing, so a caller can
// combine it with an insertion and report once.
void TextEdit::erase(Spot a, Spot b) {
  std::string& first = _lines[static_cast<size_t>(a.line)];
  first = cut_at(first, a.column) + from(_lines[static_cast<size_t>(b.line)], b.column);
  _lines.erase(_lines.begin() + a.line + 1, _lines.begin() + b.line + 1);
  _line = _anchor_line = a.line;
  _column = _anchor_column = a.column;
}

void TextEdit::delete_selection() {
  if (!has_selection()) return;
  erase(selection_from(), selection_to());
  changed();
  caret_changed.emit();
}

void TextEdit::copy_selection() const {
  if (has_selection()) Platform::current().set_clipboard_text(get_selected_text());
}

// Copying works on read-only text but cutting doesn't, and the copy must come before the deletion
// empties the selection.
void TextEdit::cut_selection() {
  if (!editable || !has_selection()) return;
  copy_selection();
  delete_selection();
}

void TextEdit::paste() {
  if (editable) insert_text_at_caret(Platform::current().clipboard_text());
}

Rect2 TextEdit::content_rect() const {
  auto s = get_theme_stylebox(editable ? "normal" : "read_only");
  return s ? s->content_rect(get_rect()) : get_rect();
}

// Kept at 1 or more because visible_line_count and spot_at divide by it.
double TextEdit::line_height() const { return std::max(1, TextLayout::style_metrics(style()).line_skip); }

int TextEdit::visible_line_count() const {
  return std::max(1, static_cast<int>(std::floor(content_rect().size.y / line_height())));
}

double TextEdit::x_of(int line, int column) const {
  const std::string& s = get_line(line);
  return TextLayout::text_width(std::string_view(s).substr(0, utf8::offset_of(s, static_cast<size_t>(column))),
                                style());
}

void TextEdit::keep_caret_visible() {
  const int visible = visible_line_count();
  if (_line < _first_visible) _first_visible = _line;
  if (_line >= _first_visible + visible) _first_visible = _line - visible + 1;
  _first_visible = std::clamp(_first_visible, 0, std::max(0, get_line_count() - 1));
}

void TextEdit::insert_text_at_caret(std::string_view text) {
  const bool replaced = has_selection();
  if (replaced) erase(selection_from(), selection_to());
  // Inserting nothing over a selection is still an edit, since the selection is gone.
  if (text.empty()) {
    if (replaced) {
      changed();
      caret_changed.emit();
    }
    return;
  }
  std::string& cur = _lines[static_cast<size_t>(_line)];
  const size_t at = utf8::offset_of(cur, static_cast<size_t>(_column));
  // The text after the caret is set aside and put back after the last inserted part. With the
  // caret between "ab" and "cd", inserting "x\ny" gives "abx" and "ycd".
  const std::string tail = cur.substr(at);
  cur.resize(at);
  std::vector<std::string> parts = split_lines(text);
  cur += parts.front();
  for (size_t i = 1; i < parts.size(); ++i) {
    _lines.insert(_lines.begin() + _line + static_cast<std::ptrdiff_t>(i), parts[i]);
  }
  _line += static_cast<int>(parts.size()) - 1;
  // Inserting lines can reallocate the list, so cur may no longer be valid and the line is fetched
  // again. The column is counted before the tail is added, which puts the caret right after the
  // inserted text.
  std::string& last = _lines[static_cast<size_t>(_line)];
  _column = char_count(last);
  last += tail;
  _anchor_line = _line;
  _anchor_column = _column;
  changed();
  caret_changed.emit();
}

Vector2 TextEdit::_get_minimum_size() const {
  Vector2 m{0, line_height()};
  if (auto s = get_theme_stylebox("normal")) m += s->minimum_size();
  return m;
}

// Picks the caret position nearest the point by comparing with the middle of each character: for
// one spanning 10 to 20, x = 14 lands before it and x = 16 after. Points above or below the text
// go to the first or last line.
TextEdit::Spot TextEdit::spot_at(Vector2 point) const {
  const Rect2 area = content_rect();
  const int line = _first_visible + static_cast<int>(std::floor((point.y - area.position.y) / line_height()));
  const int l = std::clamp(line, 0, get_line_count() - 1);
  const double x = point.x - area.position.x;
  for (int c = 0; c < char_count(get_line(l)); ++c) {
    if (x < (x_of(l, c) + x_of(l, c + 1)) / 2) return {l, c};
  }
  return {l, char_count(get_line(l))};
}

bool TextEdit::handle_shortcut(const InputEventKey& key) { return text_editing::apply_clipboard_shortcut(*this, key); }

void TextEdit::_gui_input(InputEvent& event) {
  if (auto* b = event.as<InputEventMouseButton>()) {
    if (!b->pressed) {
      if (b->button == MouseButton::Left) _dragging = false;
      return;
    }
    if (b->button == MouseButton::WheelUp || b->button == MouseButton::WheelDown) {
      const int before = _first_visible;
      _first_visible = std::clamp(_first_visible + (b->button == MouseButton::WheelUp ? -3 : 3), 0,
                                  std::max(0, get_line_count() - visible_line_count()));
      // At either end of the scroll range the view doesn't move and the event is left unaccepted.
      if (_first_visible != before) {
        queue_redraw();
        accept_event();
      }
      return;
    }
    if (b->button != MouseButton::Left) return;
    const Spot at = spot_at(b->position);
    // The first move drops the anchor at the word's start and the second extends to its end.
    // _dragging isn't set here, so a small mouse movement after the double click doesn't disturb
    // the selected word.
    if (b->double_click) {
      int word_from = 0;
      int word_to = 0;
      text_editing::word_around(get_line(at.line), at.column, word_from, word_to);
      move_caret(at.line, word_from, false);
      move_caret(at.line, word_to, true);
    } else {
      set_caret(at.line, at.column);
      _dragging = true;
    }
    accept_event();
    return;
  }
  if (auto* m = event.as<InputEventMouseMotion>()) {
    if (_dragging) {
      const Spot at = spot_at(m->position);
      move_caret(at.line, at.column, true);
      accept_event();
    }
    return;
  }
  auto* key = event.as<InputEventKey>();
  if (!key || !key->pressed) return;
  // Typed characters arrive as an event with text and no keycode; named keys are handled further
  // down.
  if (key->keycode == 0 && !key->text.empty()) {
    if (!editable) return;
    insert_text_at_caret(key->text);
    accept_event();
    return;
  }
  if (handle_shortcut(*key)) {
    accept_event();
    return;
  }
  const bool by_word = key->is_command_or_control();
  const bool extend = key->shift;
  const std::string& cur = _lines[static_cast<size_t>(_line)];
  const int n = char_count(cur);
  // The spot one step to the left / right, across line ends, by character or by word.
  const auto left_of = [&]() -> Spot {
    // Stepping left from column 0 goes to the end of the previous line, which is how Backspace
    // joins two lines. At the start of the text it returns the caret's own spot.
    if (_column == 0) return _line > 0 ? Spot{_line - 1, char_count(get_line(_line - 1))} : Spot{0, 0};
    return {_line, by_word ? text_editing::word_start_before(cur, _column) : _column - 1};
  };
  const auto right_of = [&]() -> Spot {
    if (_column >= n) return _line + 1 < get_line_count() ? Spot{_line + 1, 0} : Spot{_line, n};
    return {_line, by_word ? text_editing::word_end_after(cur, _column) : _column + 1};
  };
  switch (key->keycode) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      if (!editable) return;
      insert_text_at_caret("\n");
      break;
    case SDLK_BACKSPACE:
    case SDLK_DELETE: {
      if (!editable) break;
      if (has_selection()) {
        delete_selection();
        break;
      }
      const Spot here{_line, _column};
      const Spot there = key->keycode == SDLK_BACKSPACE ? left_of() : right_of();
      // Equal spots mean there is nothing to delete at the text's edge; the key is still accepted.
      // Otherwise the two are ordered, as erase expects.
      if (there == here) break;
      erase(std::min(here, there), std::max(here, there));
      changed();
      caret_changed.emit();
      break;
    }
    case SDLK_LEFT:
      // A plain arrow with a selection jumps to the selection's edge instead of stepping from the
      // caret; with shift or the command key it steps as usual.
      if (has_selection() && !extend && !by_word) {
        const Spot a = selection_from();
        move_caret(a.line, a.column, false);
      } else {
        const Spot s = left_of();
        move_caret(s.line, s.column, extend);
      }
      break;
    case SDLK_RIGHT:
      if (has_selection() && !extend && !by_word) {
        const Spot b = selection_to();
        move_caret(b.line, b.column, false);
      } else {
        const Spot s = right_of();
        move_caret(s.line, s.column, extend);
      }
      break;
    case SDLK_UP:
      move_caret(_line - 1, _column, extend);
      break;
    case SDLK_DOWN:
      move_caret(_line + 1, _column, extend);
      break;
    case SDLK_HOME:
      if (by_word) {
        move_caret(0, 0, extend);
      } else {
        move_caret(_line, 0, extend);
      }
      break;
    case SDLK_END:
      if (by_word) {
        move_caret(get_line_count() - 1, char_count(_lines.back()), extend);
      } else {
        move_caret(_line, n, extend);
      }
      break;
    default:
      // Typing keys are accepted without inserting anything, because their characters are inserted
      // by the text branch above. Other keys stay unaccepted.
      if (!editable || !is_typing_key(key->keycode)) return;
      break;
  }
  accept_event();
}

void TextEdit::_draw(Canvas& canvas) {
  if (auto s = get_theme_stylebox(editable ? "normal" : "read_only")) s->draw(canvas, get_rect());
  if (has_focus()) {
    if (auto f = get_theme_stylebox("focus")) f->draw(canvas, get_rect());
  }
  const Rect2 area = content_rect();
  const TextStyle st = style();
  const double lh = line_height();
  // The placeholder stands in for text made of a single empty line. It is stored as a key and
  // passed through tr when drawn.
  const bool placeholder = _lines.size() == 1 && _lines[0].empty() && !_placeholder.empty();
  const Color color = get_theme_color(placeholder ? "font_placeholder_color" : "font_color");
  const int visible = visible_line_count();
  const Spot sel_from = selection_from();
  const Spot sel_to = selection_to();
  for (int i = 0; i < visible; ++i) {
    const int l = _first_visible + i;
    if (l >= get_line_count()) break;
    if (has_selection() && l >= sel_from.line && l <= sel_to.line) {
      const double x0 = l == sel_from.line ? x_of(l, sel_from.column) : 0;
      // A selected line break shows as a little more than the line.
      const double x1 = l == sel_to.line ? x_of(l, sel_to.column) : x_of(l, char_count(get_line(l))) + lh / 3;
      // Both ends are limited to the field's width, so a selection starting past the right edge
      // has no width and is skipped.
      const double a = std::min(x0, area.size.x);
      const double b = std::min(x1, area.size.x);
      if (b > a)
        canvas.draw_rect(Rect2(area.position.x + std::round(a), area.position.y + i * lh, std::round(b - a), lh),
                         get_theme_color("selection_color"));
    }
    const std::string& line = placeholder ? _placeholder : _lines[static_cast<size_t>(l)];
    std::string shown = placeholder ? tr(line) : line;
    // Cut at the field's edge: the renderer does not clip.
    int fit = char_count(shown);
    while (fit > 0 &&
           TextLayout::text_width(std::string_view(shown).substr(0, utf8::offset_of(shown, static_cast<size_t>(fit))),
                                  st) > area.size.x)
      --fit;
    // Whole characters are dropped from the end, so one that would cross the edge isn't drawn at
    // all.
    shown.resize(utf8::offset_of(shown, static_cast<size_t>(fit)));
    TextLayout text;
    text.set_text(shown, st);
    text.draw(canvas, {area.position.x, area.position.y + i * lh}, color);
  }
  // The caret shows on an editable, focused field while its line is scrolled into view. Being
  // exactly on the right edge still counts as inside, so it stays visible after a line that fills
  // the width.
  if (has_focus() && editable && _line >= _first_visible && _line < _first_visible + visible) {
    const double cx = area.position.x + x_of(_line, _column);
    if (cx <= area.end().x) {
      canvas.draw_rect(
          Rect2(std::round(cx), area.position.y + (_line - _first_visible) * lh, get_theme_constant("caret_width"), lh),
          get_theme_color("caret_color"));
    }
  }
}

}  // namespace zad
