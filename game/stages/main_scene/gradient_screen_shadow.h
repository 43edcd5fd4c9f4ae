#pragma once
// GradientScreenShadow (script gradient_screen_shadow): the screen edge that darkens on the side
// of a hovered hover door (Events.room.hover_gradient_screen_shadow), black by day and white at
// night. It fades out when the door is left, on a room change or load and when a timeline
// starts, and hides only once that fade has reached nothing. Its shader material ("edge_darkening")
// takes "side", "max_darkening" and "edge_color"; without one it stays inert. Lives with the game
// screen.

#include <memory>

#include "engine/scene2d/color_rect.h"

namespace zad {
class ShaderMaterial;
class Tween;
}  // namespace zad

namespace zad::game {

class GradientScreenShadow : public Registered<GradientScreenShadow, ColorRect> {
public:
  static constexpr const char* TYPE_NAME = "gradient_screen_shadow";
  static void bind(ClassBuilder<GradientScreenShadow>& b);

  static constexpr double FADE_TIME = 0.2;
  static constexpr double DARKENING = 0.6;
  static constexpr double HIDDEN_BELOW = 0.001;

  GradientScreenShadow();

  void hover(int side);
  void fade_out();
  void recolour();

  double max_darkening() const;
  bool is_fading() const;

  void _ready() override;

private:
  ShaderMaterial* shader() const;
  void set_max_darkening(double value);
  void tween_to(double target);

  std::shared_ptr<Tween> _tween;
};

}  // namespace zad::game
