/*
 * Fades a shader-drawn frame in and out by moving its alpha and two radii together. _ready takes
 * the shown look from the material and puts the hidden one in its place; after that, showing and
 * hiding both go through animate_to, which replaces a running tween. The rectangle's visibility is
 * handled apart from the parameters, so a fully faded frame is not drawn.
 */
#include "game/stages/main_scene/vignette.h"

#include "engine/core/tween.h"
#include "engine/render/material.h"
#include "engine/scene2d/color_rect.h"
#include "game/services/events.h"
#include "game/services/services.h"

namespace zad::game {

void Vignette::bind(ClassBuilder<Vignette>& b) {
  b.field("transition_time", &Vignette::transition_time);
  b.field("hidden_inner_radius", &Vignette::hidden_inner_radius);
  b.field("hidden_outer_radius", &Vignette::hidden_outer_radius);
  // The default of -1 is negative and so selects transition_time; 0 is a real duration and applies
  // the look at once.
  b.method("show_vignette", &Vignette::show_vignette, {"duration"}, {Value(-1.0)});
  b.method("hide_vignette", &Vignette::hide_vignette, {"duration"}, {Value(-1.0)});
  b.method("hide_rect_immediately", &Vignette::hide_rect_immediately);
}

Vignette::Vignette() {
  mouse_filter = MouseFilter::Ignore;
  set_anchors_and_offsets_preset(LayoutPreset::FullRect);
}

void Vignette::_ready() {
  for (const auto& child : children()) {
    if (auto* rect = dynamic_cast<ColorRect*>(child.get())) {
      _rect = rect;
      break;
    }
  }
  ColorRect* rect = _rect.get();
  // A missing rectangle or another kind of material gives null, and the return below then leaves
  // the signals unconnected too.
  _material = rect ? std::dynamic_pointer_cast<ShaderMaterial>(rect->material) : nullptr;
  if (!_material) return;
  // The shown look must be read before set_parameters overwrites the same three values with the
  // hidden look. A parameter that cannot be read keeps the field's default.
  shown_alpha = parameter(ALPHA, shown_alpha);
  shown_inner_radius = parameter(INNER_RADIUS, shown_inner_radius);
  shown_outer_radius = parameter(OUTER_RADIUS, shown_outer_radius);
  set_parameters(0.0, hidden_inner_radius, hidden_outer_radius);
  rect->hide();
  if (!has_game_services()) return;
  Events& bus = events();
  bus.game.show_vignette.connect(this, [this] { show_vignette(); });
  bus.game.hide_vignette.connect(this, [this] { hide_vignette(); });
  bus.room.on_load.connect(this, [this] { hide_rect_immediately(); });
}

double Vignette::parameter(const char* name, double fallback) const {
  return _material ? _material->param_real(name, fallback) : fallback;
}

void Vignette::set_parameters(double alpha, double inner, double outer) {
  if (!_material) return;
  _material->set_shader_parameter(ALPHA, Value(alpha));
  _material->set_shader_parameter(INNER_RADIUS, Value(inner));
  _material->set_shader_parameter(OUTER_RADIUS, Value(outer));
  if (ColorRect* rect = _rect.get()) rect->queue_redraw();
}

bool Vignette::is_animating() const { return _tween && _tween->is_valid(); }

void Vignette::show_vignette(double duration) {
  animate_to(shown_alpha, shown_inner_radius, shown_outer_radius, duration < 0.0 ? transition_time : duration);
}

void Vignette::hide_vignette(double duration) {
  animate_to(0.0, hidden_inner_radius, hidden_outer_radius, duration < 0.0 ? transition_time : duration);
}

void Vignette::hide_rect_immediately() {
  if (ColorRect* rect = _rect.get(); rect && _material) rect->hide();
}

void Vignette::animate_to(double alpha, double inner, double outer, double duration) {
  ColorRect* rect = _rect.get();
  if (!_material || !rect) return;
  // The old tween must end first, or two would write the same parameters. Its last values stay in
  // the material and become the new start.
  if (_tween) _tween->kill();
  _tween.reset();
  if (duration <= 0.0) {
    set_parameters(alpha, inner, outer);
    rect->set_visible(alpha > 0.0);
    return;
  }
  // Fading out, the rectangle stays until the fade is done.
  if (alpha > 0.0) rect->show();
  // Starting from the present values avoids a jump when a fade is turned round midway.
  const double a0 = parameter(ALPHA, 0.0), i0 = parameter(INNER_RADIUS, hidden_inner_radius),
               o0 = parameter(OUTER_RADIUS, hidden_outer_radius);
  _tween = create_tween();
  _tween
      ->tween_method(
          [this, a0, i0, o0, alpha, inner, outer](double t) {
            // t runs from 0 to 1 for all three values. From alpha 0.4 towards 1.0, t = 0.5 gives
            // 0.4 + 0.6 * 0.5 = 0.7.
            set_parameters(a0 + (alpha - a0) * t, i0 + (inner - i0) * t, o0 + (outer - o0) * t);
          },
          0.0, 1.0, duration)
      .set_trans(TransitionType::Sine)
      .set_ease(EaseType::Out);
  // Runs after the fade: a target alpha of 0 hides the rectangle, and a positive one leaves it
  // visible.
  _tween->tween_callback([this, alpha] {
    if (ColorRect* r = _rect.get()) r->set_visible(alpha > 0.0);
  });
}

}  // namespace zad::game
