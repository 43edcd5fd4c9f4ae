#pragma once
// Slider: a range the user drags: pressing on the track jumps the grabber there and starts a drag,
// moving while held changes the value, releasing ends it; the wheel and ui_left/ui_right (ui_up/
// ui_down for vertical sliders) step it while focused. drag_started is raised when a drag begins,
// drag_ended(value_changed) when it ends, saying whether the value differs from where the drag
// began. HSlider and VSlider fix the direction.
//
// Drawn with the theme's "slider" style (the track), "grabber_area" (the part up to the grabber,
// "grabber_area_highlight" while hovered or dragged) and a round grabber of "grabber_size" in
// "grabber_color" (or the "grabber" icon).

#include "engine/ui/range.h"

namespace zad {

class Slider : public Registered<Slider, Range> {
public:
  static constexpr const char* TYPE_NAME = "Slider";
  static void bind(ClassBuilder<Slider>& b);

  Slider();

  bool editable = true;
  bool scrollable = true;
  bool is_dragging() const { return _dragging; }

  Signal<> drag_started;
  Signal<bool> drag_ended;

  Vector2 _get_minimum_size() const override;
  void _gui_input(InputEvent& event) override;
  void _draw(Canvas& canvas) override;
  void _pointer_entered() override { queue_redraw(); }
  void _pointer_exited() override { queue_redraw(); }

protected:
  bool _vertical = false;

private:
  // The value under a point along the track.
  double value_at(Vector2 point) const;
  double grabber_size() const;
  double step_amount() const;

  bool _dragging = false;
  double _drag_start_value = 0;
};

class HSlider : public Registered<HSlider, Slider> {
public:
  static constexpr const char* TYPE_NAME = "HSlider";
};

class VSlider : public Registered<VSlider, Slider> {
public:
  static constexpr const char* TYPE_NAME = "VSlider";
  VSlider() {
    _vertical = true;
    set_h_size_flags(SIZE_SHRINK_CENTER);
    set_v_size_flags(SIZE_FILL);
  }
};

}  // namespace zad
