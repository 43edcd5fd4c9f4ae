/*
 * Moves one child behind a clipped window. _sort_children() measures it into _content_size,
 * max_scroll() and clamp_scroll() derive the permitted offsets from that, and set_scroll() places
 * the child at minus the offset and raises scroll_changed. The wheel, the bars, the scroll
 * properties and ensure_control_visible() all go through set_scroll(). The bars are rectangles
 * computed on demand, not child controls, so _gui_input() does their hit testing and _draw()
 * paints them.
 */
#include "engine/ui/scroll_container.h"

#include <cmath>

#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "engine/render/canvas.h"
#include "engine/ui/gui_input.h"

namespace zad {

void ScrollContainer::bind(ClassBuilder<ScrollContainer>& b) {
  b.field("horizontal_scroll_mode", &ScrollContainer::horizontal_scroll_mode);
  b.field("vertical_scroll_mode", &ScrollContainer::vertical_scroll_mode);
  b.field("follow_focus", &ScrollContainer::follow_focus);
  b.field("wheel_step", &ScrollContainer::wheel_step);
  b.property("scroll_vertical", &ScrollContainer::get_scroll_vertical, &ScrollContainer::set_scroll_vertical);
  b.property("scroll_horizontal", &ScrollContainer::get_scroll_horizontal, &ScrollContainer::set_scroll_horizontal);
  b.method("max_scroll", &ScrollContainer::max_scroll);
}

ScrollContainer::ScrollContainer() {
  clip_contents = true;
  mouse_filter = MouseFilter::Stop;
}

Control* ScrollContainer::content() const {
  auto kids = layout_children();
  // Only the first laid-out child is measured and scrolled.
  return kids.empty() ? nullptr : kids.front();
}

Vector2 ScrollContainer::_get_minimum_size() const {
  // Along a scrolling axis the container can be small; along the other it needs the child's size.
  Vector2 m;
  if (Control* c = content()) {
    Vector2 cm = c->get_combined_minimum_size();
    if (!scrolls(horizontal_scroll_mode)) m.x = cm.x;
    if (!scrolls(vertical_scroll_mode)) m.y = cm.y;
  }
  return m;
}

Vector2 ScrollContainer::max_scroll() const {
  // Content 1000 high in a window of 200 can scroll by 800; content that fits gives 0.
  return {std::max(0.0, _content_size.x - get_size().x), std::max(0.0, _content_size.y - get_size().y)};
}

Vector2 ScrollContainer::clamp_scroll(Vector2 scroll) const {
  const Vector2 max = max_scroll();
  // Whole numbers keep the child on whole pixels. An axis that does not scroll is then forced to
  // 0.
  scroll = {std::round(std::clamp(scroll.x, 0.0, max.x)), std::round(std::clamp(scroll.y, 0.0, max.y))};
  if (!scrolls(horizontal_scroll_mode)) scroll.x = 0;
  if (!scrolls(vertical_scroll_mode)) scroll.y = 0;
  return scroll;
}

void ScrollContainer::set_scroll(Vector2 scroll) {
  scroll = clamp_scroll(scroll);
  // Compared after clamping, so pushing against either end moves nothing and raises no signal.
  if (scroll == _scroll) return;
  _scroll = scroll;
  if (Control* c = content()) c->fit_in_rect({-_scroll, _content_size});
  queue_redraw();
  scroll_changed.emit();
}

void ScrollContainer::set_scroll_vertical(double v) {
  // Content changed a moment ago may still await layout, and clamping against the old
  // _content_size could cut the new offset short.
  if (is_inside_tree()) GuiInput::of(*get_tree()).flush_layout();
  set_scroll({_scroll.x, v});
}

void ScrollContainer::set_scroll_horizontal(double v) {
  if (is_inside_tree()) GuiInput::of(*get_tree()).flush_layout();
  set_scroll({v, _scroll.y});
}

void ScrollContainer::_sort_children() {
  Control* c = content();
  if (!c) {
    _content_size = {};
    return;
  }
  const Vector2 m = c->get_combined_minimum_size();
  const Vector2 size = get_size();
  // A child with a minimum of 300x900 in a 400x200 container that scrolls only vertically becomes
  // 400x900.
  _content_size = {scrolls(horizontal_scroll_mode) ? std::max(m.x, size.x) : size.x,
                   scrolls(vertical_scroll_mode) ? std::max(m.y, size.y) : size.y};
  // A smaller content may have to scroll back.
  const Vector2 clamped = clamp_scroll(_scroll);
  const bool moved = clamped != _scroll;
  // Stored directly, because set_scroll() returns early on an unchanged offset and would leave a
  // resized child unplaced.
  _scroll = clamped;
  c->fit_in_rect({-_scroll, _content_size});
  // Raised last, when the offset and the child's position agree.
  if (moved) scroll_changed.emit();
}

void ScrollContainer::ensure_control_visible(Control* control) {
  if (!control || !is_ancestor_of(control)) return;
  if (is_inside_tree()) GuiInput::of(*get_tree()).flush_layout();
  // The control's rectangle in this container's space.
  Transform2D to_local = get_global_transform().affine_inverse() * control->get_global_transform();
  Rect2 r(to_local.origin, control->get_size() * to_local.get_scale());
  // The rectangle already reflects the present scroll, so what sticks out is added to the current
  // offset. In a window 200 high, a control from 250 to 290 adds 90, and one starting at -30 takes
  // off 30.
  Vector2 scroll = _scroll;
  const Vector2 size = get_size();
  if (r.end().y > size.y) scroll.y += r.end().y - size.y;
  if (r.position.y < 0) scroll.y += r.position.y;
  if (r.end().x > size.x) scroll.x += r.end().x - size.x;
  if (r.position.x < 0) scroll.x += r.position.x;
  set_scroll(scroll);
}

bool ScrollContainer::bar_visible(bool vertical) const {
  ScrollMode mode = vertical ? vertical_scroll_mode : horizontal_scroll_mode;
  if (mode == ScrollMode::Disabled || mode == ScrollMode::ShowNever) return false;
  if (mode == ScrollMode::AlwaysShow) return true;
  // In the remaining mode, Auto, a bar shows only when there is something to scroll.
  return (vertical ? max_scroll().y : max_scroll().x) > 0;
}

Rect2 ScrollContainer::bar_rect(bool vertical) const {
  const double w = get_theme_constant("scroll_width");
  const Vector2 s = get_size();
  // The bars lie over the right and bottom edges of the content; the layout reserves no room for
  // them.
  return vertical ? Rect2(s.x - w, 0, w, s.y) : Rect2(0, s.y - w, s.x, w);
}

Rect2 ScrollContainer::thumb_rect(bool vertical) const {
  Rect2 bar = bar_rect(vertical);
  const double visible = vertical ? get_size().y : get_size().x;
  // Never less than the visible size, so the thumb cannot come out longer than its track.
  const double total = std::max(visible, vertical ? _content_size.y : _content_size.x);
  const double track = vertical ? bar.size.y : bar.size.x;
  // The thumb takes the visible share of the track but at least 24 pixels, or the whole track if
  // that is shorter. A track and window of 200 give 40 for content of 1000, and 24 instead of 10
  // for content of 4000.
  const double len = std::max(track * visible / std::max(total, 1.0), std::min(track, 24.0));
  const double max = vertical ? max_scroll().y : max_scroll().x;
  // Scales the offset to the room the thumb leaves free: with a track of 200, a thumb of 40 and an
  // offset of 400 out of 800, it starts at 80.
  const double pos = max > 0 ? (track - len) * (vertical ? _scroll.y : _scroll.x) / max : 0;
  return vertical ? Rect2(bar.position.x, bar.position.y + pos, bar.size.x, len)
                  : Rect2(bar.position.x + pos, bar.position.y, len, bar.size.y);
}

void ScrollContainer::_gui_input(InputEvent& event) {
  if (auto* b = event.as<InputEventMouseButton>()) {
    if (b->pressed && (b->button == MouseButton::WheelUp || b->button == MouseButton::WheelDown)) {
      const double step = b->button == MouseButton::WheelUp ? -wheel_step : wheel_step;
      const Vector2 before = _scroll;
      // The wheel scrolls sideways only when the vertical axis is disabled or has nowhere to go.
      if (scrolls(vertical_scroll_mode) && max_scroll().y > 0) {
        set_scroll({_scroll.x, _scroll.y + step});
      } else if (scrolls(horizontal_scroll_mode)) {
        set_scroll({_scroll.x + step, _scroll.y});
      }
      // At the end of the range nothing moves, and the event is left unaccepted.
      if (_scroll != before) accept_event();
      return;
    }
    if (b->button != MouseButton::Left) return;
    if (b->pressed) {
      // The vertical bar is tried first, so it wins in the corner where the two overlap.
      for (int axis = 1; axis >= 0; --axis) {
        const bool vertical = axis == 1;
        if (!bar_visible(vertical) || !bar_rect(vertical).has_point(b->position)) continue;
        Rect2 thumb = thumb_rect(vertical);
        if (!thumb.has_point(b->position)) {
          // A press on the track pages towards it.
          const double page = vertical ? get_size().y : get_size().x;
          const bool before = vertical ? b->position.y < thumb.position.y : b->position.x < thumb.position.x;
          Vector2 s = _scroll;
          (vertical ? s.y : s.x) += before ? -page : page;
          set_scroll(s);
        }
        // A press on the track also starts a drag, measured from the offset that paging has just
        // produced.
        _dragging = axis;
        _drag_from = vertical ? b->position.y : b->position.x;
        _drag_scroll_from = vertical ? _scroll.y : _scroll.x;
        accept_event();
        return;
      }
    } else if (_dragging >= 0) {
      _dragging = -1;
      accept_event();
    }
    return;
  }
  if (auto* m = event.as<InputEventMouseMotion>(); m && _dragging >= 0) {
    const bool vertical = _dragging == 1;
    const Rect2 bar = bar_rect(vertical), thumb = thumb_rect(vertical);
    const double track = (vertical ? bar.size.y - thumb.size.y : bar.size.x - thumb.size.x);
    const double max = vertical ? max_scroll().y : max_scroll().x;
    // A thumb that fills its track has no room to move, and the division below would be by zero.
    if (track > 0) {
      // Measured from the press, not from the previous motion, so rounding does not add up over a
      // long drag. With 160 pixels of free track and 800 of scroll, moving 20 pixels scrolls 100.
      const double moved = (vertical ? m->position.y : m->position.x) - _drag_from;
      Vector2 s = _scroll;
      (vertical ? s.y : s.x) = _drag_scroll_from + moved * max / track;
      set_scroll(s);
    }
    accept_event();
  }
}

void ScrollContainer::_draw(Canvas& canvas) {
  for (bool vertical : {true, false}) {
    if (!bar_visible(vertical)) continue;
    const Color c =
        _dragging == (vertical ? 1 : 0) ? get_theme_color("scroll_hover_color") : get_theme_color("scroll_color");
    // Only the thumb is painted, though the rest of the bar's rectangle takes presses too.
    canvas.draw_rect(thumb_rect(vertical), c);
  }
}

}  // namespace zad
