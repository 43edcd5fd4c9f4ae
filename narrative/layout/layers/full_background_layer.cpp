/*
 * Passes the runner's background changes to a child BackgroundHolder and turns input that the
 * holder blocked into the runner's default action; the holder is kept as a weak reference, so the
 * result of holder() is tested before use.
 */
#include "narrative/layout/layers/full_background_layer.h"

#include "engine/input/input_event.h"
#include "narrative/backgrounds/background_holder.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad {

void FullBackgroundLayer::bind(ClassBuilder<FullBackgroundLayer>& b) { b.method("reset", &FullBackgroundLayer::reset); }

FullBackgroundLayer::FullBackgroundLayer() {
  BackgroundHolder* holder = make_child<BackgroundHolder>("BackgroundHolder");
  _holder.reset(holder);
  holder->blocked_input.connect(this, [this](InputEvent* e) { on_blocked_input(e); });
}

void FullBackgroundLayer::reset() {
  if (BackgroundHolder* h = holder()) h->set_lets_pointer_through(false);
}

void FullBackgroundLayer::_runner_attached(DialogueRunner& runner) {
  runner.background_changed.connect(this, [this](const std::string& scene, double fade) {
    if (BackgroundHolder* h = holder()) h->show_background(scene, fade);
  });
}

void FullBackgroundLayer::_apply_layer_settings() {
  DialogueRunner* r = runner();
  BackgroundHolder* h = holder();
  // Applying the settings again must not restart a background that is already on screen, so only a
  // differing path triggers a change; the 0.0 makes it immediate.
  if (r && h && h->current_path() != r->background()) h->show_background(r->background(), 0.0);
}

void FullBackgroundLayer::on_blocked_input(InputEvent* event) {
  DialogueRunner* r = runner();
  if (!r || !event || !event->is_action_pressed(DialogueRunner::DEFAULT_ACTION)) return;
  r->handle_default_action();
}

}  // namespace zad
