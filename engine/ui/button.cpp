/*
 * Draws a button from a translated text, an optional icon and the theme's style for the current
 * draw state. _text keeps the key; refresh translates it into _shown and lays it out in _layout,
 * and runs again when the text, the theme or the translation changes. _get_minimum_size and _draw
 * both read that layout, so they agree on the text's size.
 */
#include "engine/ui/button.h"

#include <cmath>

#include "engine/render/canvas.h"
#include "engine/render/texture.h"

namespace zad {

void Button::bind(ClassBuilder<Button>& b) {
  b.property("text", &Button::get_text, &Button::set_text);
  b.property("icon", &Button::get_icon, &Button::set_icon);
  b.property("flat", &Button::is_flat, &Button::set_flat);
  b.property("alignment", &Button::get_alignment, &Button::set_alignment);
  b.field("expand_icon", &Button::expand_icon);
  b.read_only("shown_text", &Button::get_shown_text);
}

Button::Button() { refresh(); }

Button::Button(std::string text) : Button() { set_text(std::move(text)); }

void Button::set_text(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  refresh();
}

void Button::set_icon(std::shared_ptr<Texture> icon) {
  if (icon == _icon) return;
  _icon = std::move(icon);
  // The icon counts towards the minimum size, but the text layout does not depend on it, so
  // refresh is not needed.
  update_minimum_size();
  queue_redraw();
}

void Button::set_flat(bool flat) {
  if (flat == _flat) return;
  _flat = flat;
  // A flat button still reserves the style margins in _get_minimum_size, so only the drawing
  // changes.
  queue_redraw();
}

void Button::set_alignment(HorizontalAlignment a) {
  if (a == _alignment) return;
  _alignment = a;
  queue_redraw();
}

void Button::refresh() {
  _shown = tr(_text);
  _layout.set_text(_shown, theme_text_style());
  update_minimum_size();
  queue_redraw();
}

void Button::_theme_changed() { refresh(); }
void Button::_translation_changed() { refresh(); }

const char* Button::style_name() const {
  switch (get_draw_mode()) {
    case DrawMode::Normal:
      return "normal";
    case DrawMode::Pressed:
      return "pressed";
    case DrawMode::Hover:
      return "hover";
    case DrawMode::HoverPressed:
      // hover_pressed is optional in a theme; without it the pressed box is used.
      return has_theme_stylebox("hover_pressed") ? "hover_pressed" : "pressed";
    case DrawMode::Disabled:
      return "disabled";
  }
  return "normal";
}

const char* Button::font_color_name() const {
  // The focus colour applies only in the normal state; hover, pressed and disabled colours win
  // over it.
  if (has_focus() && get_draw_mode() == DrawMode::Normal) return "font_focus_color";
  switch (get_draw_mode()) {
    case DrawMode::Normal:
      return "font_color";
    case DrawMode::Pressed:
      return "font_pressed_color";
    case DrawMode::Hover:
      return "font_hover_color";
    case DrawMode::HoverPressed:
      return has_theme_color("font_hover_pressed_color") ? "font_hover_pressed_color" : "font_pressed_color";
    case DrawMode::Disabled:
      return "font_disabled_color";
  }
  return "font_color";
}

Rect2 Button::content_rect() const {
  auto style = get_theme_stylebox(style_name());
  // A theme may have no box for the state; the content then fills the whole rectangle.
  return style ? style->content_rect(get_rect()) : get_rect();
}

Vector2 Button::_get_minimum_size() const {
  Vector2 content = _layout.size();
  if (_shown.empty()) content.y = std::max(content.y, 0.0);
  // An expanded icon takes its size from the button, so it does not help to decide that size.
  if (_icon && !expand_icon) {
    const double sep = _shown.empty() ? 0 : get_theme_constant("h_separation");
    content.x += _icon->width() + sep;
    content.y = std::max(content.y, static_cast<double>(_icon->height()));
  }
  // The largest margins of any state, so the size does not jump between states.
  Vector2 margins;
  for (const char* name : {"normal", "hover", "pressed", "disabled", "focus"}) {
    if (auto s = get_theme_stylebox(name)) {
      margins = {std::max(margins.x, s->minimum_size().x), std::max(margins.y, s->minimum_size().y)};
    }
  }
  // A text of 50 x 20 with a 16 x 16 icon, separation 4 and largest margins of 12 x 8 gives 82 x
  // 28.
  return content + margins;
}

void Button::draw_background(Canvas& canvas) const {
  if (!_flat) {
    if (auto style = get_theme_stylebox(style_name())) style->draw(canvas, get_rect());
  }
  if (has_focus()) {
    if (auto focus = get_theme_stylebox("focus")) focus->draw(canvas, get_rect());
  }
}

void Button::_draw(Canvas& canvas) {
  draw_background(canvas);
  const Rect2 area = content_rect();
  const Vector2 text_size = _layout.size();
  double icon_w = 0, icon_h = 0;
  if (_icon) {
    icon_h = expand_icon ? area.size.y : _icon->height();
    // Keeps the aspect ratio: a 32 x 16 icon in an area 24 high is drawn 48 wide. The max avoids a
    // division by zero.
    icon_w = expand_icon ? icon_h * _icon->width() / std::max(1, _icon->height()) : _icon->width();
  }
  const double sep = (_icon && !_shown.empty()) ? get_theme_constant("h_separation") : 0;
  const double total = icon_w + sep + text_size.x;
  double x = area.position.x;
  // Icon, gap and text move as one block: 16 + 4 + 50 in an area 100 wide starts at 15, with the
  // text at 35.
  if (_alignment == HorizontalAlignment::Center) x += std::floor((area.size.x - total) / 2);
  if (_alignment == HorizontalAlignment::Right) x += area.size.x - total;
  if (_icon) {
    const Color tint = get_draw_mode() == DrawMode::Disabled ? get_theme_color("icon_disabled_color")
                                                             : get_theme_color("icon_normal_color");
    canvas.draw_texture(*_icon, Rect2(x, area.position.y + std::floor((area.size.y - icon_h) / 2), icon_w, icon_h), {},
                        tint);
    x += icon_w + sep;
  }
  if (!_shown.empty()) {
    _layout.draw(canvas, {x, area.position.y + std::floor((area.size.y - text_size.y) / 2)},
                 get_theme_color(font_color_name()));
  }
}

}  // namespace zad
