#pragma once
// HelperButton (script helper_button): the on-screen help button. Hidden while a timeline runs
// (hides on start, shows on end; one frame after entering it hides if a timeline is current) and
// between Events.ui.disable_help and enable_help (enable shows it even during a timeline).
// Hints connects its press to toggle_help.

#include "engine/core/task.h"
#include "engine/ui/button.h"

namespace zad::game {

class HelperButton : public Registered<HelperButton, Button> {
public:
  static constexpr const char* TYPE_NAME = "helper_button";

  void _enter_tree() override;

private:
  Task hide_if_timeline_runs();
};

}  // namespace zad::game
