#pragma once
// ScrollContainer: shows a part of a larger child and scrolls over it: with the mouse wheel, by
// dragging its scroll bars, from code (scroll_vertical / scroll_horizontal), and to a given
// descendant (ensure_control_visible; with follow_focus, to whatever takes the focus). The child
// is as large as its minimum size along a scrolling axis (at least the container's size) and
// exactly the container's size along an axis that does not scroll. Pointer input outside the
// container's rectangle does not reach the child (clip_contents).

#include "engine/ui/container.h"

namespace zad {

class ScrollContainer : public Registered<ScrollContainer, Container> {
public:
  static constexpr const char* TYPE_NAME = "ScrollContainer";
  static void bind(ClassBuilder<ScrollContainer>& b);

  enum class ScrollMode { Disabled = 0, Auto = 1, AlwaysShow = 2, ShowNever = 3 };

  ScrollContainer();

  ScrollMode horizontal_scroll_mode = ScrollMode::Disabled;
  ScrollMode vertical_scroll_mode = ScrollMode::Auto;
  bool follow_focus = false;
  // Pixels one wheel notch scrolls.
  double wheel_step = 80;

  double get_scroll_vertical() const { return _scroll.y; }
  void set_scroll_vertical(double v);
  double get_scroll_horizontal() const { return _scroll.x; }
  void set_scroll_horizontal(double v);
  // How far each axis can scroll (content size less the visible size, at least 0).
  Vector2 max_scroll() const;
  // Scrolls the least that brings the control (a descendant) fully into view.
  void ensure_control_visible(Control* control);

  Signal<> scroll_changed;

  Vector2 _get_minimum_size() const override;
  void _gui_input(InputEvent& event) override;
  void _draw(Canvas& canvas) override;

protected:
  void _sort_children() override;

private:
  bool scrolls(ScrollMode mode) const { return mode != ScrollMode::Disabled; }
  bool bar_visible(bool vertical) const;
  Rect2 bar_rect(bool vertical) const;
  Rect2 thumb_rect(bool vertical) const;
  void set_scroll(Vector2 scroll);
  Vector2 clamp_scroll(Vector2 scroll) const;
  Control* content() const;

  Vector2 _scroll;
  Vector2 _content_size;
  int _dragging = -1;  // 0 horizontal, 1 vertical bar
  double _drag_from = 0;
  double _drag_scroll_from = 0;
};

}  // namespace zad
