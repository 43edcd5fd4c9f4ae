/*
 * Turns presses, drags, wheel notches and direction actions into set_value() calls on the
 * underlying Range, which snaps, clamps and reports them. value_at() maps a pointer position to a
 * value and _draw() maps the value back to a position; both keep half a grabber free at each end,
 * so they must change together. _dragging carries a left press through the motion to its release,
 * and _vertical swaps the axes throughout.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/input/input_event.h"
#include "engine/render/canvas.h"
#include "engine/render/texture.h"

namespace zad {

void Slider::bind(ClassBuilder<Slider>& b) {
  b.field("editable", &Slider::editable);
  b.field("scrollable", &Slider::scrollable);
  b.method("is_dragging", &Slider::is_dragging);
}

Slider::Slider() {
  focus_mode = FocusMode::All;
  set_v_size_flags(SIZE_SHRINK_CENTER);
}

double Slider::grabber_size() const {
  // The icon's extent along the slider is what counts; the theme constant serves only when there
  // is no icon.
  if (auto icon = get_theme_icon("grabber")) return _vertical ? icon->height() : icon->width();
  return get_theme_constant("grabber_size");
}

Vector2 Slider::_get_minimum_size() const {
  const double g = grabber_size();
  Vector2 track;
  if (auto s = get_theme_stylebox("slider")) track = s->minimum_size();
  const double thick = std::max(g, _vertical ? track.x : track.y);
  // Twice the grabber's length leaves it some track to travel along.
  return _vertical ? Vector2{thick, g * 2} : Vector2{g * 2, thick};
}

double Slider::value_at(Vector2 point) const {
  const double g = grabber_size();
  const double len = (_vertical ? get_size().y : get_size().x) - g;
  // With no room for the grabber to travel there is no position to read, and the division below
  // needs a positive length.
  if (len <= 0) return get_min();
  // A grabber of 20 on a slider 220 long leaves 200 of travel, so a press at 60 gives 0.25.
  double t = ((_vertical ? point.y : point.x) - g / 2) / len;
  if (_vertical) t = 1.0 - t;  // a vertical slider grows upwards
  return get_min() + std::clamp(t, 0.0, 1.0) * (get_max() - get_min());
}

double Slider::step_amount() const {
  if (get_step() > 0) return get_step();
  // Without a step, one key press or wheel notch moves a twentieth of the range: 5 for 0 to 100.
  return (get_max() - get_min()) / 20.0;
}

void Slider::_gui_input(InputEvent& event) {
  if (!editable) return;
  if (auto* b = event.as<InputEventMouseButton>()) {
    if (b->button == MouseButton::Left) {
      if (b->pressed) {
        _dragging = true;
        // Stored before the press itself moves the value, so a plain click that changes it also
        // ends with drag_ended(true).
        _drag_start_value = get_value();
        drag_started.emit();
        set_value(value_at(b->position));
      } else if (_dragging) {
        _dragging = false;
        drag_ended.emit(get_value() != _drag_start_value);
      }
      queue_redraw();
      accept_event();
      return;
    }
    if (b->pressed && scrollable && (b->button == MouseButton::WheelUp || b->button == MouseButton::WheelDown)) {
      set_value(get_value() + (b->button == MouseButton::WheelUp ? step_amount() : -step_amount()));
      accept_event();
    }
    return;
  }
  if (auto* m = event.as<InputEventMouseMotion>()) {
    if (_dragging) {
      set_value(value_at(m->position));
      accept_event();
    }
    return;
  }
  // The actions follow the direction in which the slider grows: up or right raises the value.
  const char* less = _vertical ? "ui_down" : "ui_left";
  const char* more = _vertical ? "ui_up" : "ui_right";
  if (event.is_action_pressed(less, true)) {
    set_value(get_value() - step_amount());
    accept_event();
  } else if (event.is_action_pressed(more, true)) {
    set_value(get_value() + step_amount());
    accept_event();
  }
}

void Slider::_draw(Canvas& canvas) {
  const Vector2 size = get_size();
  const double g = grabber_size();
  const double ratio = get_as_ratio();
  auto track_style = get_theme_stylebox("slider");
  // The fallback of 8 still matters when no track is drawn, as the filled area takes its thickness
  // from it.
  const double thick = track_style ? (_vertical ? track_style->minimum_size().x : track_style->minimum_size().y) : 8;
  const bool lit = _dragging || is_hovered() || has_focus();
  Rect2 track = _vertical ? Rect2(std::floor((size.x - thick) / 2), 0, thick, size.y)
                          : Rect2(0, std::floor((size.y - thick) / 2), size.x, thick);
  if (track_style) track_style->draw(canvas, track);
  const double len = (_vertical ? size.y : size.x) - g;
  // The reverse of value_at(): a ratio of 0.25 with a grabber of 20 on a length of 220 puts the
  // centre at 60, or at 160 when vertical.
  const double at = g / 2 + (_vertical ? (1.0 - ratio) : ratio) * std::max(0.0, len);
  if (auto area = get_theme_stylebox(lit ? "grabber_area_highlight" : "grabber_area")) {
    // The filled part stops at the grabber's centre; a vertical one runs from there down to the
    // bottom, where the minimum lies.
    Rect2 filled = _vertical ? Rect2(track.position.x, at, track.size.x, size.y - at)
                             : Rect2(0, track.position.y, at, track.size.y);
    area->draw(canvas, filled);
  }
  const Vector2 centre = _vertical ? Vector2{size.x / 2, at} : Vector2{at, size.y / 2};
  if (auto icon = get_theme_icon(lit ? "grabber_highlight" : "grabber")) {
    canvas.draw_texture(*icon, Rect2(centre - icon->size() / 2, icon->size()));
  } else {
    canvas.draw_circle(centre, g / 2, get_theme_color(lit ? "grabber_highlight_color" : "grabber_color"));
  }
}

}  // namespace zad
