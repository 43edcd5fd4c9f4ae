/*
 * Runs the effect behind the engine's start button. Both tree callbacks darken the parts, so they
 * are dark before a press; the press then lights them and leaves a timer task to hide the overlay.
 */
#include "game/ui/title/engine_start.h"

#include "engine/audio/audio_stream_player.h"
#include "engine/ui/base_button.h"

namespace zad::game {

void EngineStart::bind(ClassBuilder<EngineStart>& b) { b.method("_on_start_pressed", &EngineStart::_on_start_pressed); }

void EngineStart::set_lit(bool lit) {
  for (const char* name : {"Lights", "LightShine", "Steam"}) {
    if (Node* part = find_child(name)) part->set_visible(lit);
  }
}

void EngineStart::_enter_tree() { set_lit(false); }

void EngineStart::_ready() {
  set_lit(false);
  if (auto* button = dynamic_cast<BaseButton*>(find_child("EngineStartButton"))) {
    button->pressed.connect(this, &EngineStart::_on_start_pressed);
  }
}

void EngineStart::_on_start_pressed() {
  // Hidden first, so the player cannot click it again while the timer runs.
  if (Node* button = find_child("EngineStartButton")) button->hide();
  if (auto* sound = dynamic_cast<AudioStreamPlayer*>(find_child("StartSound"))) sound->play();
  set_lit(true);
  hide_later();
}

Task EngineStart::hide_later() {
  co_await seconds(HIDE_AFTER_SECONDS);
  hide();
}

}  // namespace zad::game
