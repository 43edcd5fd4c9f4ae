#include "engine/ui/text_edit.h"
#include "engine/ui/typing_keys.h"

#include <SDL_keycode.h>

#include <cmath>

#include "engine/input/input_event.h"
#include "engine/render/canvas.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"

namespace zad {
namespace {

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

}  // namespace

void TextEdit::bind(ClassBuilder<TextEdit>& b) {
  b.property("text", &TextEdit::get_text, &TextEdit::set_text);
  b.property("placeholder_text", &TextEdit::get_placeholder, &TextEdit::set_placeholder);
  b.field("editable", &TextEdit::editable);
  b.method("get_line_count", &TextEdit::get_line_count);
  b.method("clear", &TextEdit::clear);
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
  if (text == get_text()) return;
  _lines = split_lines(text);
  _line = std::min(_line, get_line_count() - 1);
  _column = std::min(_column, char_count(_lines[static_cast<size_t>(_line)]));
  changed();
}

const std::string& TextEdit::get_line(int line) const {
  static const std::string empty;
  return line >= 0 && line < get_line_count() ? _lines[static_cast<size_t>(line)] : empty;
}

void TextEdit::set_placeholder(std::string key) {
  _placeholder = std::move(key);
  queue_redraw();
}

void TextEdit::changed() {
  keep_caret_visible();
  queue_redraw();
  text_changed.emit();
}

void TextEdit::set_caret(int line, int column) {
  line = std::clamp(line, 0, get_line_count() - 1);
  column = std::clamp(column, 0, char_count(_lines[static_cast<size_t>(line)]));
  if (line == _line && column == _column) return;
  _line = line;
  _column = column;
  keep_caret_visible();
  queue_redraw();
  caret_changed.emit();
}

Rect2 TextEdit::content_rect() const {
  auto s = get_theme_stylebox(editable ? "normal" : "read_only");
  return s ? s->content_rect(get_rect()) : get_rect();
}

double TextEdit::line_height() const { return std::max(1, TextLayout::style_metrics(style()).line_skip); }

int TextEdit::visible_line_count() const {
  return std::max(1, static_cast<int>(std::floor(content_rect().size.y / line_height())));
}

double TextEdit::x_of(int line, int column) const {
  const std::string& s = get_line(line);
  return TextLayout::text_width(std::string_view(s).substr(0, utf8::offset_of(s, static_cast<size_t>(column))), style());
}

void TextEdit::keep_caret_visible() {
  const int visible = visible_line_count();
  if (_line < _first_visible) _first_visible = _line;
  if (_line >= _first_visible + visible) _first_visible = _line - visible + 1;
  _first_visible = std::clamp(_first_visible, 0, std::max(0, get_line_count() - 1));
}

void TextEdit::insert_text_at_caret(std::string_view text) {
  if (text.empty()) return;
  std::string& cur = _lines[static_cast<size_t>(_line)];
  const size_t at = utf8::offset_of(cur, static_cast<size_t>(_column));
  const std::string tail = cur.substr(at);
  cur.resize(at);
  std::vector<std::string> parts = split_lines(text);
  cur += parts.front();
  for (size_t i = 1; i < parts.size(); ++i) {
    _lines.insert(_lines.begin() + _line + static_cast<std::ptrdiff_t>(i), parts[i]);
  }
  _line += static_cast<int>(parts.size()) - 1;
  std::string& last = _lines[static_cast<size_t>(_line)];
  _column = char_count(last);
  last += tail;
  changed();
  caret_changed.emit();
}

Vector2 TextEdit::_get_minimum_size() const {
  Vector2 m{0, line_height()};
  if (auto s = get_theme_stylebox("normal")) m += s->minimum_size();
  return m;
}

void TextEdit::_gui_input(InputEvent& event) {
  if (auto* b = event.as<InputEventMouseButton>()) {
    if (!b->pressed) return;
    if (b->button == MouseButton::WheelUp || b->button == MouseButton::WheelDown) {
      const int before = _first_visible;
      _first_visible = std::clamp(_first_visible + (b->button == MouseButton::WheelUp ? -3 : 3), 0,
                                  std::max(0, get_line_count() - visible_line_count()));
      if (_first_visible != before) {
        queue_redraw();
        accept_event();
      }
      return;
    }
    if (b->button != MouseButton::Left) return;
    const Rect2 area = content_rect();
    const int line = _first_visible + static_cast<int>(std::floor((b->position.y - area.position.y) / line_height()));
    const int l = std::clamp(line, 0, get_line_count() - 1);
    const double x = b->position.x - area.position.x;
    int col = char_count(get_line(l));
    for (int c = 0; c < char_count(get_line(l)); ++c) {
      if (x < (x_of(l, c) + x_of(l, c + 1)) / 2) {
        col = c;
        break;
      }
    }
    set_caret(l, col);
    accept_event();
    return;
  }
  auto* key = event.as<InputEventKey>();
  if (!key || !key->pressed) return;
  if (key->keycode == 0 && !key->text.empty()) {
    if (!editable) return;
    insert_text_at_caret(key->text);
    accept_event();
    return;
  }
  std::string& cur = _lines[static_cast<size_t>(_line)];
  const int n = char_count(cur);
  switch (key->keycode) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      if (!editable) return;
      insert_text_at_caret("\n");
      break;
    case SDLK_BACKSPACE:
      if (!editable) break;
      if (_column > 0) {
        const size_t end = utf8::offset_of(cur, static_cast<size_t>(_column));
        const size_t begin = utf8::prev(cur, end);
        cur.erase(begin, end - begin);
        --_column;
        changed();
      } else if (_line > 0) {
        std::string moved = cur;
        _lines.erase(_lines.begin() + _line);
        --_line;
        _column = char_count(_lines[static_cast<size_t>(_line)]);
        _lines[static_cast<size_t>(_line)] += moved;
        changed();
      }
      break;
    case SDLK_DELETE:
      if (!editable) break;
      if (_column < n) {
        const size_t begin = utf8::offset_of(cur, static_cast<size_t>(_column));
        cur.erase(begin, utf8::next(cur, begin) - begin);
        changed();
      } else if (_line + 1 < get_line_count()) {
        cur += _lines[static_cast<size_t>(_line + 1)];
        _lines.erase(_lines.begin() + _line + 1);
        changed();
      }
      break;
    case SDLK_LEFT:
      if (_column > 0) {
        set_caret(_line, _column - 1);
      } else if (_line > 0) {
        set_caret(_line - 1, char_count(get_line(_line - 1)));
      }
      break;
    case SDLK_RIGHT:
      if (_column < n) {
        set_caret(_line, _column + 1);
      } else if (_line + 1 < get_line_count()) {
        set_caret(_line + 1, 0);
      }
      break;
    case SDLK_UP: set_caret(_line - 1, _column); break;
    case SDLK_DOWN: set_caret(_line + 1, _column); break;
    case SDLK_HOME: set_caret(_line, 0); break;
    case SDLK_END: set_caret(_line, n); break;
    default:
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
  const bool placeholder = _lines.size() == 1 && _lines[0].empty() && !_placeholder.empty();
  const Color color = get_theme_color(placeholder ? "font_placeholder_color" : "font_color");
  const int visible = visible_line_count();
  for (int i = 0; i < visible; ++i) {
    const int l = _first_visible + i;
    if (l >= get_line_count()) break;
    const std::string& line = placeholder ? _placeholder : _lines[static_cast<size_t>(l)];
    std::string shown = placeholder ? tr(line) : line;
    // Cut at the field's edge: the renderer does not clip.
    int fit = char_count(shown);
    while (fit > 0 && TextLayout::text_width(std::string_view(shown).substr(0, utf8::offset_of(shown, static_cast<size_t>(fit))), st) > area.size.x) --fit;
    shown.resize(utf8::offset_of(shown, static_cast<size_t>(fit)));
    TextLayout text;
    text.set_text(shown, st);
    text.draw(canvas, {area.position.x, area.position.y + i * lh}, color);
  }
  if (has_focus() && editable && _line >= _first_visible && _line < _first_visible + visible) {
    const double cx = area.position.x + x_of(_line, _column);
    if (cx <= area.end().x) {
      canvas.draw_rect(Rect2(std::round(cx), area.position.y + (_line - _first_visible) * lh, get_theme_constant("caret_width"), lh),
                       get_theme_color("caret_color"));
    }
  }
}

}  // namespace zad
