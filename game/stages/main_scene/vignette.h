#pragma once
// Vignette (script vignette): the darkened frame that closes in around the view while the player
// looks closely at something at night (Events.game.show_vignette / hide_vignette). Its colour
// rectangle child carries a "vignette" shader material; the values that material has in the scene
// are the shown look, and the rectangle starts hidden with alpha 0 and the hidden radii. A show or
// a hide animates the three parameters from wherever they are; a room load hides the rectangle at
// once without touching them. Without a shader material it does nothing at all.
// Lives with the game screen.

#include <memory>

#include "engine/core/task.h"
#include "engine/ui/control.h"

namespace zad {
class ColorRect;
class ShaderMaterial;
class Tween;
}  // namespace zad

namespace zad::game {

class Vignette : public Registered<Vignette, Control> {
public:
  static constexpr const char* TYPE_NAME = "vignette";
  static void bind(ClassBuilder<Vignette>& b);

  static constexpr const char* ALPHA = "alpha";
  static constexpr const char* INNER_RADIUS = "inner_radius";
  static constexpr const char* OUTER_RADIUS = "outer_radius";

  Vignette();

  // --- settings ---
  double transition_time = 0.35;
  double hidden_inner_radius = 0.99;
  double hidden_outer_radius = 1.0;

  // The shown look, taken from the material when the node is ready.
  double shown_alpha = 1.0;
  double shown_inner_radius = 0.0;
  double shown_outer_radius = 1.0;

  // A negative duration means transition_time.
  void show_vignette(double duration = -1.0);
  void hide_vignette(double duration = -1.0);
  void hide_rect_immediately();

  ColorRect* rect() const { return _rect.get(); }
  bool is_animating() const;

  void _ready() override;

private:
  void animate_to(double alpha, double inner, double outer, double duration);
  void set_parameters(double alpha, double inner, double outer);
  double parameter(const char* name, double fallback) const;

  Weak<ColorRect> _rect;
  std::shared_ptr<ShaderMaterial> _material;
  std::shared_ptr<Tween> _tween;
};

}  // namespace zad::game
