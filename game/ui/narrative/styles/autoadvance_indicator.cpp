/*
 * Polls the runner each frame and mirrors its auto-advance progress, from 0 to 1, in a bar that
 * hides itself when there is nothing to count.
 */
#include "game/ui/narrative/styles/autoadvance_indicator.h"

#include "narrative/runner/dialogue_runner.h"

namespace zad::game {

void AutoadvanceIndicator::bind(ClassBuilder<AutoadvanceIndicator>& b) {
  b.field("enabled", &AutoadvanceIndicator::enabled);
}

AutoadvanceIndicator::AutoadvanceIndicator() {
  mouse_filter = MouseFilter::Ignore;
  show_percentage = false;
  set_min(0.0);
  set_max(1.0);
  hide();
}

void AutoadvanceIndicator::_process(double) {
  DialogueRunner* r = _runner.get();
  // A missing runner reads as -1, the same as no auto-advance running.
  const double progress = r ? r->auto_advance_progress() : -1.0;
  if (!enabled || progress < 0.0) {
    hide();
    return;
  }
  show();
  set_value_no_signal(progress);
}

}  // namespace zad::game
