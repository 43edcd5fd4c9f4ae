/*
 * Adds a switch to the right of a left-aligned toggle button. Button supplies the text, the
 * background and the toggle state, while switch_size serves both _get_minimum_size and _draw. The
 * switch is the theme's icon for the state, or else a track with a knob built from a rectangle and
 * circles.
 */
#include "engine/ui/check_button.h"

#include <cmath>

#include "engine/render/canvas.h"
#include "engine/render/texture.h"

namespace zad {

CheckButton::CheckButton() {
  set_toggle_mode(true);
  set_alignment(HorizontalAlignment::Left);
}

CheckButton::CheckButton(std::string text) : CheckButton() { set_text(std::move(text)); }

Vector2 CheckButton::switch_size() const {
  if (auto on = get_theme_icon(is_pressed() ? "on" : "off")) return on->size();
  return {static_cast<double>(get_theme_constant("switch_width")),
          static_cast<double>(get_theme_constant("switch_height"))};
}

Vector2 CheckButton::_get_minimum_size() const {
  Vector2 m = Button::_get_minimum_size();
  const Vector2 sw = switch_size();
  // The gap is only needed between the switch and a text.
  const double sep = get_shown_text().empty() ? 0 : get_theme_constant("h_separation");
  return {m.x + sw.x + sep, std::max(m.y, sw.y)};
}

void CheckButton::_draw(Canvas& canvas) {
  // The text part draws as a left-aligned button; the switch takes the right end.
  Button::_draw(canvas);
  const Rect2 area = content_rect();
  const Vector2 sw = switch_size();
  const Rect2 track(area.end().x - sw.x, area.position.y + std::floor((area.size.y - sw.y) / 2), sw.x, sw.y);
  const bool on = is_pressed();
  const bool disabled = is_disabled();
  if (auto icon = get_theme_icon(on ? "on" : "off")) {
    canvas.draw_texture(*icon, track, {}, disabled ? Color{1, 1, 1, 0.5} : Color{1, 1, 1, 1});
    return;
  }
  Color track_color = get_theme_color(on ? "switch_on_color" : "switch_off_color");
  if (disabled) track_color.a *= 0.5;
  const double r = sw.y / 2;
  // A 40 x 20 switch has r = 10: a middle part 20 wide from x = 10, circles at 10 and 30, and a
  // knob of radius 7 centred at 30 when on and at 10 when off.
  canvas.draw_rect(Rect2(track.position.x + r, track.position.y, sw.x - 2 * r, sw.y), track_color);
  canvas.draw_circle({track.position.x + r, track.position.y + r}, r, track_color);
  canvas.draw_circle({track.end().x - r, track.position.y + r}, r, track_color);
  const double knob_r = r - 3;
  const double knob_x = on ? track.end().x - r : track.position.x + r;
  canvas.draw_circle({knob_x, track.position.y + r}, knob_r, get_theme_color("knob_color"));
}

}  // namespace zad
