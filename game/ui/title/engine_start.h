#pragma once
// EngineStart: the first-start overlay with one button that starts the engine. On entering, its
// "Lights", "LightShine" and "Steam" are hidden; pressing "EngineStartButton" hides the button,
// plays "StartSound" (when there is one), shows the three, and hides the whole overlay five
// seconds later. It lives with the title.

#include "engine/core/task.h"
#include "engine/ui/control.h"

namespace zad::game {

class EngineStart : public Registered<EngineStart, Control> {
public:
  static constexpr const char* TYPE_NAME = "engine_start";
  static void bind(ClassBuilder<EngineStart>& b);

  static constexpr double HIDE_AFTER_SECONDS = 5.0;

  void _on_start_pressed();

  void _enter_tree() override;
  void _ready() override;

private:
  void set_lit(bool lit);
  Task hide_later();
};

}  // namespace zad::game
