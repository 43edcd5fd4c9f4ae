#pragma once
// NightCanvasModulate (script night_canvas_modulate): the game screen's canvas-wide tint of the
// room. Its scene colour (default_color, remembered when it first enters) is the night tint; it
// is applied while ZADRoute.is_night holds and white otherwise, re-read on entering and on every
// variable change. While the flashlight is on at night the room is darker still
// (flashlight_color), so that only the torch's light shows it; the flashlight switching on or off
// re-reads it at the end of that frame, once the flashlight has written the variable.
// Events.specific.flip (under the bed) takes the tint away for 0.1 seconds.
// Lives with the game screen.

#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/scene2d/canvas_modulate.h"

namespace zad::game {

class NightCanvasModulate : public Registered<NightCanvasModulate, CanvasModulate> {
public:
  static constexpr const char* TYPE_NAME = "night_canvas_modulate";
  static void bind(ClassBuilder<NightCanvasModulate>& b);

  static constexpr double FLIP_SECONDS = 0.1;

  // The night tint: the scene's colour, taken when the node first enters.
  Color default_color{1, 1, 1, 1};
  // The tint at night while the flashlight is on.
  Color flashlight_color{0.1, 0.11, 0.2, 1};

  void _enter_tree() override;
  void _exit_tree() override;

  void refresh();
  void flip();

private:
  Task show_after_flip(int generation);

  bool _remembered = false;
  int _flip_generation = 0;
  Connection _variable_changed;
  Connection _flip;
  Connection _flashlight_on;
  Connection _flashlight_off;
};

}  // namespace zad::game
