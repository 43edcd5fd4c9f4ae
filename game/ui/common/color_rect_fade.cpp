/*
 * Fades a full-rectangle colour by tweening its alpha. to_clear and to_black settle the duration
 * and pass a target to animate, which replaces the running tween and waits for the new one. The
 * tween writes the "color" property by name, so the binding and the setter are both part of the
 * path.
 */
#include "game/ui/common/color_rect_fade.h"

#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/render/canvas.h"

namespace zad::game {

void ColorRectFade::bind(ClassBuilder<ColorRectFade>& b) {
  b.field("_duration", &ColorRectFade::_duration);
  // Bound through the setter so that a write by name also queues a redraw.
  b.property("color", &ColorRectFade::get_color, &ColorRectFade::set_color);
  b.method_raw("to_clear", [](ColorRectFade& self, const ValueList& args) {
    // No argument, or one that is not a number, becomes -1 and so selects _duration. The Task is
    // dropped here, so a caller by name cannot wait for the fade.
    self.to_clear(args.empty() ? -1.0 : args[0].as_real(-1.0));
    return CallResult::success();
  });
  b.method_raw("to_black", [](ColorRectFade& self, const ValueList& args) {
    self.to_black(args.empty() ? -1.0 : args[0].as_real(-1.0));
    return CallResult::success();
  });
}

ColorRectFade::ColorRectFade() {
  mouse_filter = MouseFilter::Ignore;
  set_process_mode(ProcessMode::Always);
  set_anchors_and_offsets_preset(LayoutPreset::FullRect);
}

void ColorRectFade::set_color(const Color& c) {
  color = c;
  queue_redraw();
}

// The pointer outlives a finished fade, so its validity is checked too.
bool ColorRectFade::is_fading() const { return _tween && _tween->is_valid(); }

Task ColorRectFade::to_clear(double duration) {
  log::info("Fading to Clear");
  return animate(CLEAR, duration < 0.0 ? _duration : duration);
}

Task ColorRectFade::to_black(double duration) {
  log::info("Fading to Black");
  return animate(BLACK, duration < 0.0 ? _duration : duration);
}

Task ColorRectFade::animate(Color target, double duration) {
  // The stopped tween never raises finished; the tree drops it and, with it, its waiters.
  if (_tween) _tween->kill();
  _tween = create_tween();
  _tween->tween_property(this, "color", to_value(target), duration).set_trans(TransitionType::Linear);
  co_await wait_for(*_tween);
}

void ColorRectFade::_draw(Canvas& canvas) {
  if (color.a <= 0.0) return;
  canvas.draw_rect(get_rect(), color);
}

}  // namespace zad::game
