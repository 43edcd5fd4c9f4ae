#pragma once
// AutoadvanceIndicator: the thin bar in the text box that fills while auto-advance counts towards
// the next line. Hidden while `enabled` is off or no auto-advance runs (the runner's progress is
// below 0). Part of the game's text box layer, which sets its runner.

#include "engine/ui/progress_bar.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad {
class DialogueRunner;
}

namespace zad::game {

class AutoadvanceIndicator : public Registered<AutoadvanceIndicator, ProgressBar> {
public:
  static constexpr const char* TYPE_NAME = "AutoadvanceIndicator";
  static void bind(ClassBuilder<AutoadvanceIndicator>& b);

  AutoadvanceIndicator();

  bool enabled = true;
  void set_runner(DialogueRunner* runner) { _runner.reset(runner); }

  void _process(double delta) override;

private:
  Weak<DialogueRunner> _runner;
};

}  // namespace zad::game
