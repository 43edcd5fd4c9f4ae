#include "engine/ui/line_edit.h"
#include "engine/ui/typing_keys.h"

#include <SDL_keycode.h>

#include <cmath>

#include "engine/input/input_event.h"
#include "engine/render/canvas.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"

namespace zad {

void LineEdit::bind(ClassBuilder<LineEdit>& b) {
  b.property("text", &LineEdit::get_text, &LineEdit::set_text);
  b.property("placeholder_text", &LineEdit::get_placeholder, &LineEdit::set_placeholder);
  b.property("editable", &LineEdit::is_editable, &LineEdit::set_editable);
  b.field("max_length", &LineEdit::max_length);
  b.field("secret", &LineEdit::secret);
  b.field("secret_character", &LineEdit::secret_character);
  b.property("caret_column", &LineEdit::get_caret_column, &LineEdit::set_caret_column);
  b.method("clear", &LineEdit::clear);
}

LineEdit::LineEdit() {
  focus_mode = FocusMode::All;
  set_v_size_flags(SIZE_SHRINK_CENTER);
}

void LineEdit::set_text(std::string text) {
  if (max_length > 0 && utf8::length(text) > static_cast<size_t>(max_length)) {
    text.resize(utf8::offset_of(text, static_cast<size_t>(max_length)));
  }
  if (text == _text) return;
  _text = std::move(text);
  _caret = std::min(_caret, static_cast<int>(utf8::length(_text)));
  changed();
}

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

void LineEdit::set_caret_column(int column) {
  _caret = std::clamp(column, 0, static_cast<int>(utf8::length(_text)));
  keep_caret_visible();
  queue_redraw();
}

std::string LineEdit::shown_text() const {
  if (!secret) return _text;
  std::string out;
  for (size_t i = 0, n = utf8::length(_text); i < n; ++i) out += secret_character;
  return out;
}

Rect2 LineEdit::content_rect() const {
  auto s = get_theme_stylebox(editable ? "normal" : "read_only");
  return s ? s->content_rect(get_rect()) : get_rect();
}

double LineEdit::x_of(int column) const {
  const std::string shown = shown_text();
  return TextLayout::text_width(std::string_view(shown).substr(0, utf8::offset_of(shown, static_cast<size_t>(column))), style());
}

int LineEdit::column_at(double x) const {
  const int n = static_cast<int>(utf8::length(_text));
  // The caret goes to the nearer side of the character under the point.
  for (int c = 0; c < n; ++c) {
    if (x < (x_of(c) + x_of(c + 1)) / 2) return c;
  }
  return n;
}

void LineEdit::keep_caret_visible() {
  const double width = content_rect().size.x;
  const double caret_x = x_of(_caret);
  if (caret_x - _scroll > width) _scroll = caret_x - width;
  if (caret_x - _scroll < 0) _scroll = caret_x;
  _scroll = std::max(0.0, _scroll);
}

void LineEdit::insert_text_at_caret(std::string_view text) {
  if (text.empty()) return;
  size_t at = utf8::offset_of(_text, static_cast<size_t>(_caret));
  std::string insert(text);
  if (max_length > 0) {
    const size_t room = static_cast<size_t>(max_length) > utf8::length(_text) ? max_length - utf8::length(_text) : 0;
    insert.resize(utf8::offset_of(insert, room));
    if (insert.empty()) return;
  }
  _text.insert(at, insert);
  _caret += static_cast<int>(utf8::length(insert));
  changed();
}

Vector2 LineEdit::_get_minimum_size() const {
  Vector2 m{0, static_cast<double>(TextLayout::style_metrics(style()).line_skip)};
  if (auto s = get_theme_stylebox("normal")) m += s->minimum_size();
  return m;
}

void LineEdit::_gui_input(InputEvent& event) {
  if (auto* b = event.as<InputEventMouseButton>()) {
    if (b->button == MouseButton::Left && b->pressed) {
      set_caret_column(column_at(b->position.x - content_rect().position.x + _scroll));
      accept_event();
    }
    return;
  }
  auto* key = event.as<InputEventKey>();
  if (!key || !key->pressed) return;
  if (key->keycode == 0 && !key->text.empty()) {
    // Typed text (line feeds have no place in one line).
    if (!editable) return;
    std::string t;
    for (char c : key->text) {
      if (c != '\n' && c != '\r') t += c;
    }
    insert_text_at_caret(t);
    accept_event();
    return;
  }
  const int n = static_cast<int>(utf8::length(_text));
  switch (key->keycode) {
    case SDLK_BACKSPACE:
      if (editable && _caret > 0) {
        size_t end = utf8::offset_of(_text, static_cast<size_t>(_caret));
        size_t begin = utf8::prev(_text, end);
        _text.erase(begin, end - begin);
        --_caret;
        changed();
      }
      break;
    case SDLK_DELETE:
      if (editable && _caret < n) {
        size_t begin = utf8::offset_of(_text, static_cast<size_t>(_caret));
        _text.erase(begin, utf8::next(_text, begin) - begin);
        changed();
      }
      break;
    case SDLK_LEFT: set_caret_column(_caret - 1); break;
    case SDLK_RIGHT: set_caret_column(_caret + 1); break;
    case SDLK_HOME: set_caret_column(0); break;
    case SDLK_END: set_caret_column(n); break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: text_submitted.emit(_text); break;
    default:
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
  // Only the characters that fit the field are drawn: the renderer does not clip.
  const int n = static_cast<int>(utf8::length(shown));
  int first = 0;
  while (first < n && x_of(first) < _scroll - 0.5) ++first;
  int last = first;
  const double start_x = placeholder ? 0 : x_of(first);
  while (last < n) {
    const double right = (placeholder ? TextLayout::text_width(std::string_view(shown).substr(0, utf8::offset_of(shown, static_cast<size_t>(last + 1))), st)
                                      : x_of(last + 1)) - start_x;
    if (right > area.size.x) break;
    ++last;
  }
  const size_t b = utf8::offset_of(shown, static_cast<size_t>(first));
  const size_t e = utf8::offset_of(shown, static_cast<size_t>(last));
  TextLayout text;
  text.set_text(std::string_view(shown).substr(b, e - b), st);
  const double text_x = area.position.x + (placeholder ? 0 : start_x - _scroll);
  text.draw(canvas, {text_x, y}, get_theme_color(placeholder ? "font_placeholder_color" : editable ? "font_color" : "font_readonly_color"));
  if (has_focus() && editable) {
    const double cx = area.position.x + x_of(_caret) - _scroll;
    canvas.draw_rect(Rect2(std::round(cx), y, get_theme_constant("caret_width"), m.line_skip), get_theme_color("caret_color"));
  }
}

}  // namespace zad
