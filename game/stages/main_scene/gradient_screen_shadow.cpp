/*
 * Drives one shader from hover, room and story signals. The current strength is kept in the
 * material, not in a member, so each fade starts from what is set there. hover() and fade_out()
 * both go through tween_to, which allows one running tween, while recolour() changes only the
 * colour.
 */
#include "game/stages/main_scene/gradient_screen_shadow.h"

#include "engine/core/tween.h"
#include "engine/render/material.h"
#include "game/services/events.h"
#include "game/services/services.h"
#include "game/story/variable_paths.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {

namespace {
// Parameters are set by name, so these must match the names in the shader.
constexpr const char* SIDE = "side";
constexpr const char* MAX_DARKENING = "max_darkening";
constexpr const char* EDGE_COLOR = "edge_color";
}  // namespace

void GradientScreenShadow::bind(ClassBuilder<GradientScreenShadow>& b) {
  b.method("hover", &GradientScreenShadow::hover, {"side"});
  b.method("fade_out", &GradientScreenShadow::fade_out);
  b.method("recolour", &GradientScreenShadow::recolour);
}

GradientScreenShadow::GradientScreenShadow() {
  mouse_filter = MouseFilter::Ignore;
  set_anchors_and_offsets_preset(LayoutPreset::FullRect);
}

// Null when there is no material or it is of another kind; callers test for that.
ShaderMaterial* GradientScreenShadow::shader() const { return dynamic_cast<ShaderMaterial*>(material.get()); }

void GradientScreenShadow::_ready() {
  hide();
  set_max_darkening(0.0);
  if (has_game_services()) {
    Events& bus = events();
    bus.room.hover_gradient_screen_shadow.connect(this, [this](int side) { hover(side); });
    bus.room.unhover_gradient_screen_shadow.connect(this, [this] { fade_out(); });
    bus.room.change_room.connect(this, [this](const std::string&) {
      recolour();
      fade_out();
    });
    bus.room.on_load.connect(this, [this] { fade_out(); });
    DialogueRunner& runner = dialogue_runner();
    runner.timeline_started.connect(this, [this] { fade_out(); });
    // Not filtered by name: recolour() reads the night variable itself, so an unrelated change
    // just sets the same colour again.
    runner.variables().variable_changed.connect(this, [this](const Value&) { recolour(); });
  }
  recolour();
}

double GradientScreenShadow::max_darkening() const {
  ShaderMaterial* m = shader();
  return m ? m->param_real(MAX_DARKENING, 0.0) : 0.0;
}

bool GradientScreenShadow::is_fading() const { return _tween && _tween->is_valid(); }

void GradientScreenShadow::set_max_darkening(double value) {
  if (ShaderMaterial* m = shader()) {
    m->set_shader_parameter(MAX_DARKENING, Value(value));
    queue_redraw();
  }
}

void GradientScreenShadow::tween_to(double target) {
  // Two live tweens would both write the strength. Reading it afterwards lets a reversal go on
  // smoothly: left at 0.3, it fades from 0.3 to 0, still over the full FADE_TIME.
  if (_tween) _tween->kill();
  const double from = max_darkening();
  _tween = create_tween();
  _tween->tween_method([this](double v) { set_max_darkening(v); }, from, target, FADE_TIME);
}

void GradientScreenShadow::hover(int side) {
  ShaderMaterial* m = shader();
  if (!m) return;
  // The side switches at once, while the strength carries on from its present value.
  m->set_shader_parameter(SIDE, Value(static_cast<int64_t>(side)));
  show();
  tween_to(DARKENING);
}

void GradientScreenShadow::fade_out() {
  if (!shader()) return;
  tween_to(0.0);
  // tween_to has just made a new _tween, so this step follows that fade. A hover in the meantime
  // kills the tween and this step with it, so the shadow stays visible.
  _tween->tween_callback([this] {
    if (max_darkening() <= HIDDEN_BELOW) hide();
  });
}

void GradientScreenShadow::recolour() {
  ShaderMaterial* m = shader();
  if (!m) return;
  // Without services it counts as day, which gives black.
  const bool night = has_game_services() && dialogue_runner().variables().is_true(variable_paths::IS_NIGHT);
  m->set_shader_parameter(EDGE_COLOR, to_value(night ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1}));
  queue_redraw();
}

}  // namespace zad::game
