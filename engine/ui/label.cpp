/*
 * Shows a translated text through a TextLayout, which does the wrapping, measuring and drawing.
 * Setters store a value, pass it to the layout where it matters there, and then request just what
 * it affects: a redraw, or a new minimum size as well. Text and locale changes go through
 * refresh(), which rebuilds the layout from the translation.
 */
#include "engine/ui/label.h"

#include <cmath>

namespace zad {

void Label::bind(ClassBuilder<Label>& b) {
  b.property("text", &Label::get_text, &Label::set_text);
  b.property("horizontal_alignment", &Label::get_horizontal_alignment, &Label::set_horizontal_alignment);
  b.property("vertical_alignment", &Label::get_vertical_alignment, &Label::set_vertical_alignment);
  b.property("autowrap_mode", &Label::get_autowrap_mode, &Label::set_autowrap_mode);
  b.property("visible_characters", &Label::get_visible_characters, &Label::set_visible_characters);
  b.property("visible_ratio", &Label::get_visible_ratio, &Label::set_visible_ratio);
  b.read_only("shown_text", &Label::get_shown_text);
  b.method("get_total_character_count", &Label::get_total_character_count);
  b.method("get_line_count", &Label::get_line_count);
}

Label::Label() {
  // Lets the pointer reach what lies behind the text.
  mouse_filter = MouseFilter::Ignore;
  set_v_size_flags(SIZE_SHRINK_CENTER);
  apply_style();
}

Label::Label(std::string text) : Label() { set_text(std::move(text)); }

void Label::set_text(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  refresh();
}

void Label::refresh() {
  // Must come first, as apply_style() lays out `_shown`.
  _shown = tr(_text);
  apply_style();
  update_minimum_size();
  queue_redraw();
}

void Label::apply_style() {
  TextStyle style = theme_text_style();
  _layout.set_text(_shown, style, {1, 1, 1, 1});
  _layout.set_default_style(style);
  _layout.set_alignment(_h_align);
  _layout.set_autowrap(_autowrap);
  _layout.set_line_spacing(get_theme_constant("line_spacing"));
  _layout.set_width(get_size().x);
}

void Label::set_horizontal_alignment(HorizontalAlignment a) {
  if (a == _h_align) return;
  _h_align = a;
  _layout.set_alignment(a);
  queue_redraw();
}

void Label::set_vertical_alignment(VerticalAlignment a) {
  if (a == _v_align) return;
  // Read only in _draw(), so the layout needs no change.
  _v_align = a;
  queue_redraw();
}

void Label::set_autowrap_mode(AutowrapMode mode) {
  if (mode == _autowrap) return;
  _autowrap = mode;
  _layout.set_autowrap(mode);
  update_minimum_size();
  queue_redraw();
}

void Label::set_visible_characters(int count) {
  if (count == _visible_characters) return;
  // Does not touch the minimum size, so text being revealed does not shift its surroundings.
  _visible_characters = count;
  queue_redraw();
}

double Label::get_visible_ratio() const {
  // A negative count means no limit; an empty text also reads as fully shown.
  if (_visible_characters < 0) return 1.0;
  const size_t total = _layout.char_count();
  return total == 0 ? 1.0 : std::min(1.0, _visible_characters / static_cast<double>(total));
}

void Label::set_visible_ratio(double ratio) {
  if (ratio >= 1.0) {
    // Storing -1 rather than the total keeps a longer text set later fully visible.
    set_visible_characters(-1);
    return;
  }
  // Stores a count, not the ratio: 0.5 of 7 characters gives 3, which reads back as about 0.43.
  set_visible_characters(
      static_cast<int>(std::floor(std::max(0.0, ratio) * static_cast<double>(_layout.char_count()))));
}

int Label::get_total_character_count() { return static_cast<int>(_layout.char_count()); }

int Label::get_line_count() { return static_cast<int>(_layout.line_count()); }

Vector2 Label::_get_minimum_size() const {
  if (_autowrap != AutowrapMode::Off) {
    // Wrapped text can be any width; it needs the height of its lines at the current width.
    return {1, _layout.size().y};
  }
  // Unwrapped lines are as wide as they are, whatever the width they align in.
  return _layout.size();
}

void Label::_resized() {
  _layout.set_width(get_size().x);
  // A new width can change the number of wrapped lines and so the height needed.
  if (_autowrap != AutowrapMode::Off) update_minimum_size();
}

void Label::_theme_changed() { apply_style(); }

void Label::_translation_changed() { refresh(); }

void Label::_draw(Canvas& canvas) {
  _layout.set_width(get_size().x);
  const double h = _layout.size().y;
  double y = 0;
  // Rounded down to a whole unit: 17 high in 30 gives 6.5, so 6. Text taller than the label gets a
  // negative offset and sticks out at both ends.
  if (_v_align == VerticalAlignment::Center) y = std::floor((get_size().y - h) / 2);
  if (_v_align == VerticalAlignment::Bottom) y = get_size().y - h;
  _layout.draw(canvas, {0, y}, get_theme_color("font_color"), _visible_characters);
}

}  // namespace zad
