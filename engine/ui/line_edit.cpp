/*
 * Keeps the text as UTF-8 but the caret and anchor as character indexes, so edits turn indexes
 * into byte offsets before touching the string. Input events come down to move_caret for movement
 * and selection, and to erase or insertion for edits, which end in changed() to scroll, redraw and
 * raise the signal. Drawing subtracts _scroll from text positions and the mouse code adds it back,
 * so the two must stay in step.
 */
#include "engine/ui/line_edit.h"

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

// Line feeds have no place in one line.
std::string one_line(std::string_view text) {
  // Carriage returns go too and nothing takes their place: "ab\r\ncd" becomes "abcd".
  std::string out;
  for (char c : text) {
    if (c != '\n' && c != '\r') out += c;
  }
  return out;
}

}  // namespace

void LineEdit::bind(ClassBuilder<LineEdit>& b) {
  b.property("text", &LineEdit::get_text, &LineEdit::set_text);
  b.property("placeholder_text", &LineEdit::get_placeholder, &LineEdit::set_placeholder);
  b.property("editable", &LineEdit::is_editable, &LineEdit::set_editable);
  // The plain fields have no setter here, so writing max_length does not trim the present text;
  // the limit applies at the next set_text or insertion.
  b.field("max_length", &LineEdit::max_length);
  b.field("secret", &LineEdit::secret);
  b.field("secret_character", &LineEdit::secret_character);
  b.property("caret_column", &LineEdit::get_caret_column, &LineEdit::set_caret_column);
  b.method("clear", &LineEdit::clear);
  b.method("select_all", &LineEdit::select_all);
  b.method("deselect", &LineEdit::deselect);
  b.method("get_selected_text", &LineEdit::get_selected_text);
}

LineEdit::LineEdit() {
  focus_mode = FocusMode::All;
  set_v_size_flags(SIZE_SHRINK_CENTER);
}

int LineEdit::length() const { return static_cast<int>(utf8::length(_text)); }

void LineEdit::set_text(std::string text) {
  // The cut comes before the comparison below: with a limit of 3, setting "abcdef" over "abc"
  // counts as no change and raises nothing.
  if (max_length > 0 && utf8::length(text) > static_cast<size_t>(max_length)) {
    text.resize(utf8::offset_of(text, static_cast<size_t>(max_length)));
  }
  if (text == _text) return;
  _text = std::move(text);
  // The caret keeps its column unless the new text is shorter: from 5 it drops to 3 for "abc".
  // This must precede changed(), which measures up to the caret. The anchor follows, since the old
  // selection would now cover other characters.
  _caret = std::min(_caret, length());
  _anchor = _caret;
  changed();
}

// The signal goes out last, so handlers find the text, caret and scroll already in agreement.
void LineEdit::changed() {
  keep_caret_visible();
  queue_redraw();
  text_changed.emit(_text);
}

void LineEdit::set_placeholder(std::string key) {
  _placeholder = std::move(key);
  queue_redraw();
}

void LineEdit::set_editable(bool e) {
  editable = e;
  queue_redraw();
}

void LineEdit::set_caret_column(int column) { move_caret(column, false); }

// Clamping here lets callers pass _caret - 1 or _caret + 1 at the ends of the text without a
// check.
void LineEdit::move_caret(int column, bool extend) {
  _caret = std::clamp(column, 0, length());
  if (!extend) _anchor = _caret;
  keep_caret_visible();
  queue_redraw();
}

std::string LineEdit::get_selected_text() const {
  // Offsets are in bytes: in "añb" the selection 1 to 2 covers bytes 1 to 3, as ñ takes two.
  const size_t from = utf8::offset_of(_text, static_cast<size_t>(get_selection_from()));
  const size_t to = utf8::offset_of(_text, static_cast<size_t>(get_selection_to()));
  return _text.substr(from, to - from);
}

void LineEdit::select(int from, int to) {
  // The anchor is set first and the move extends, because a plain move would pull the anchor
  // along. With from greater than to, the caret ends on the left of the selection.
  _anchor = std::clamp(from, 0, length());
  move_caret(to, true);
}

void LineEdit::deselect() { move_caret(_caret, false); }

// Expects 0 <= from <= to <= length(). Callers follow up with changed() themselves, which lets a
// replacement erase and insert yet raise text_changed once.
void LineEdit::erase(int from, int to) {
  const size_t begin = utf8::offset_of(_text, static_cast<size_t>(from));
  const size_t end = utf8::offset_of(_text, static_cast<size_t>(to));
  _text.erase(begin, end - begin);
  _caret = _anchor = from;
}

void LineEdit::delete_selection() {
  if (!has_selection()) return;
  erase(get_selection_from(), get_selection_to());
  changed();
}

void LineEdit::copy_selection() const {
  // A password never leaves its field.
  if (secret || !has_selection()) return;
  Platform::current().set_clipboard_text(get_selected_text());
}

void LineEdit::cut_selection() {
  // The secret test is needed here as well: copy_selection would quietly copy nothing, and the
  // deletion would then lose the text.
  if (secret || !editable || !has_selection()) return;
  copy_selection();
  delete_selection();
}

void LineEdit::paste() {
  if (!editable) return;
  insert_text_at_caret(one_line(Platform::current().clipboard_text()));
}

// One mark stands for each character, so columns of _text stay valid in the shown text. This
// relies on secret_character being a single character.
std::string LineEdit::shown_text() const {
  if (!secret) return _text;
  std::string out;
  for (int i = 0, n = length(); i < n; ++i) out += secret_character;
  return out;
}

Rect2 LineEdit::content_rect() const {
  auto s = get_theme_stylebox(editable ? "normal" : "read_only");
  return s ? s->content_rect(get_rect()) : get_rect();
}

double LineEdit::x_of(int column) const {
  const std::string shown = shown_text();
  return TextLayout::text_width(std::string_view(shown).substr(0, utf8::offset_of(shown, static_cast<size_t>(column))),
                                style());
}

int LineEdit::column_at(double x) const {
  const int n = length();
  // The caret goes to the nearer side of the character under the point.
  for (int c = 0; c < n; ++c) {
    // A character spanning x 10 to 20 has its middle at 15: x 14 gives the column before it, 15
    // the one after. Points left of the text give 0 and points past it give the length, so drags
    // outside the field work.
    if (x < (x_of(c) + x_of(c + 1)) / 2) return c;
  }
  return n;
}

void LineEdit::keep_caret_visible() {
  const double width = content_rect().size.x;
  const double caret_x = x_of(_caret);
  // Scrolls no further than needed: with a width of 100 and the caret at 130, the scroll becomes
  // 30; a caret then moved to 10 brings it back to 10.
  if (caret_x - _scroll > width) _scroll = caret_x - width;
  if (caret_x - _scroll < 0) _scroll = caret_x;
  _scroll = std::max(0.0, _scroll);
}

void LineEdit::insert_text_at_caret(std::string_view text) {
  const bool replaced = has_selection();
  // Empty text still replaces the selection, and delete_selection raises the change only if there
  // was one.
  if (text.empty()) {
    delete_selection();
    return;
  }
  if (replaced) erase(get_selection_from(), get_selection_to());
  std::string insert(text);
  if (max_length > 0) {
    // Counted after the selection is gone, so its characters free room: with a limit of 5, pasting
    // "xyz" over "bc" in "abcde" inserts "xy" and gives "axyde".
    const size_t used = utf8::length(_text);
    // Text may already exceed a limit lowered later; the comparison gives 0 then, where an
    // unsigned subtraction would wrap round.
    const size_t room = static_cast<size_t>(max_length) > used ? max_length - used : 0;
    insert.resize(utf8::offset_of(insert, room));
  }
  if (!insert.empty()) {
    _text.insert(utf8::offset_of(_text, static_cast<size_t>(_caret)), insert);
    _caret += static_cast<int>(utf8::length(insert));
    _anchor = _caret;
  }
  // A removed selection is a change even when none of the new text fitted.
  if (replaced || !insert.empty()) changed();
}

// No width is asked for the text, since it scrolls. The "normal" style is used even when
// read-only, so switching editable leaves this size alone.
Vector2 LineEdit::_get_minimum_size() const {
  Vector2 m{0, static_cast<double>(TextLayout::style_metrics(style()).line_skip)};
  if (auto s = get_theme_stylebox("normal")) m += s->minimum_size();
  return m;
}

bool LineEdit::handle_shortcut(const InputEventKey& key) { return text_editing::apply_clipboard_shortcut(*this, key); }

void LineEdit::_gui_input(InputEvent& event) {
  if (auto* b = event.as<InputEventMouseButton>()) {
    if (b->button != MouseButton::Left) return;
    if (b->pressed) {
      // Turns the pointer into text coordinates: with the content starting at 8 and a scroll of
      // 30, a press at 60 is x 82 in the text.
      const int at = column_at(b->position.x - content_rect().position.x + _scroll);
      // A double click on a secret field only places the caret, as selecting a word would show
      // where words end. A word selection starts no drag, so later pointer movement leaves it
      // alone.
      if (b->double_click && !secret) {
        int from = 0;
        int to = 0;
        text_editing::word_around(_text, at, from, to);
        select(from, to);
      } else {
        set_caret_column(at);
        _dragging = true;
      }
    } else {
      _dragging = false;
    }
    accept_event();
    return;
  }
  if (auto* m = event.as<InputEventMouseMotion>()) {
    // The pointer stays with the field while the button is down, so a drag past its edge scrolls.
    if (_dragging) {
      move_caret(column_at(m->position.x - content_rect().position.x + _scroll), true);
      accept_event();
    }
    return;
  }
  auto* key = event.as<InputEventKey>();
  if (!key || !key->pressed) return;
  // Typed characters arrive as events with text and no keycode; presses with a keycode go on to
  // the editing keys below.
  if (key->keycode == 0 && !key->text.empty()) {
    if (!editable) return;
    insert_text_at_caret(one_line(key->text));
    accept_event();
    return;
  }
  if (handle_shortcut(*key)) {
    accept_event();
    return;
  }
  const bool by_word = key->is_command_or_control();
  // A secret field keeps its words to itself: a word jump goes to the end.
  const auto word_before = [this] { return secret ? 0 : text_editing::word_start_before(_text, _caret); };
  const auto word_after = [this] { return secret ? length() : text_editing::word_end_after(_text, _caret); };
  switch (key->keycode) {
    case SDLK_BACKSPACE:
      // Leaves the switch, not the function, so a read-only field still accepts the key.
      if (!editable) break;
      if (has_selection()) {
        delete_selection();
      } else if (_caret > 0) {
        erase(by_word ? word_before() : _caret - 1, _caret);
        changed();
      }
      break;
    case SDLK_DELETE:
      if (!editable) break;
      if (has_selection()) {
        delete_selection();
      } else if (_caret < length()) {
        erase(_caret, by_word ? word_after() : _caret + 1);
        changed();
      }
      break;
    case SDLK_LEFT:
      if (has_selection() && !key->shift && !by_word) {
        move_caret(get_selection_from(), false);  // a selection collapses to the side moved to
      } else {
        move_caret(by_word ? word_before() : _caret - 1, key->shift);
      }
      break;
    case SDLK_RIGHT:
      if (has_selection() && !key->shift && !by_word) {
        move_caret(get_selection_to(), false);
      } else {
        move_caret(by_word ? word_after() : _caret + 1, key->shift);
      }
      break;
    case SDLK_HOME:
      move_caret(0, key->shift);
      break;
    case SDLK_END:
      move_caret(length(), key->shift);
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      text_submitted.emit(_text);
      break;
    default:
      // A typing key adds nothing here, its text comes in an event of its own, but it is accepted
      // so that the letter does not also act elsewhere. Other keys return unaccepted.
      if (!editable || !is_typing_key(key->keycode)) return;
      break;
  }
  accept_event();
}

void LineEdit::_draw(Canvas& canvas) {
  if (auto s = get_theme_stylebox(editable ? "normal" : "read_only")) s->draw(canvas, get_rect());
  if (has_focus()) {
    if (auto f = get_theme_stylebox("focus")) f->draw(canvas, get_rect());
  }
  const Rect2 area = content_rect();
  const TextStyle st = style();
  const FontFace::Metrics m = TextLayout::style_metrics(st);
  const double y = area.position.y + std::floor((area.size.y - m.line_skip) / 2);
  const bool placeholder = _text.empty() && !_placeholder.empty();
  const std::string shown = placeholder ? tr(_placeholder) : shown_text();
  if (has_selection()) {
    // Both ends are held to the content area, because nothing clips the rectangle: a selection
    // from -20 to 40 is drawn from 0 to 40.
    const double from = std::clamp(x_of(get_selection_from()) - _scroll, 0.0, area.size.x);
    const double to = std::clamp(x_of(get_selection_to()) - _scroll, 0.0, area.size.x);
    canvas.draw_rect(Rect2(area.position.x + std::round(from), y, std::round(to - from), m.line_skip),
                     get_theme_color("selection_color"));
  }
  // Only the characters that fit the field are drawn: the renderer does not clip.
  const int n = static_cast<int>(utf8::length(shown));
  // Characters starting left of the scroll are skipped whole: with starts at 0, 12, 24 and 36 and
  // a scroll of 30, drawing begins with the one at 36. The half pixel allows for rounding.
  int first = 0;
  while (first < n && x_of(first) < _scroll - 0.5) ++first;
  int last = first;
  // x_of measures the field's own text, which is empty while the placeholder shows, so the
  // placeholder is measured directly.
  const double start_x = placeholder ? 0 : x_of(first);
  while (last < n) {
    const double right =
        (placeholder ? TextLayout::text_width(
                           std::string_view(shown).substr(0, utf8::offset_of(shown, static_cast<size_t>(last + 1))), st)
                     : x_of(last + 1)) -
        start_x;
    if (right > area.size.x) break;
    ++last;
  }
  const size_t b = utf8::offset_of(shown, static_cast<size_t>(first));
  const size_t e = utf8::offset_of(shown, static_cast<size_t>(last));
  TextLayout text;
  text.set_text(std::string_view(shown).substr(b, e - b), st);
  // Keeps the drawn part in line with the caret and selection: a first character at 36 with a
  // scroll of 30 starts 6 into the area.
  const double text_x = area.position.x + (placeholder ? 0 : start_x - _scroll);
  text.draw(canvas, {text_x, y},
            get_theme_color(placeholder ? "font_placeholder_color"
                            : editable  ? "font_color"
                                        : "font_readonly_color"));
  if (has_focus() && editable) {
    const double cx = area.position.x + x_of(_caret) - _scroll;
    canvas.draw_rect(Rect2(std::round(cx), y, get_theme_constant("caret_width"), m.line_skip),
                     get_theme_color("caret_color"));
  }
}

}  // namespace zad
