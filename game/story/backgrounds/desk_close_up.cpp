/*
 * Plays the pen's roll and, after a delay, its fall, looking up the child nodes by name at each
 * use. _ready only warns about missing nodes and connects the narrative event, so a scene that
 * lacks one still runs the rest.
 */
#include "game/story/backgrounds/desk_close_up.h"

#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/scene2d/animated_sprite2d.h"
#include "game/services/custom_narrative_events.h"
#include "game/services/services.h"

namespace zad::game {

void DeskCloseUp::bind(ClassBuilder<DeskCloseUp>& b) { b.method("pen_roll", &DeskCloseUp::pen_roll); }

void DeskCloseUp::_ready() {
  if (!get_node_as<AnimatedSprite2D>("Pen")) log::warning("desk_close_up '" + name() + "' has no animated sprite Pen");
  if (!get_node_as<AudioStreamPlayer>("PenFalling")) {
    log::warning("desk_close_up '" + name() + "' has no sound player PenFalling: the pen falls silently");
  }
  GameServices* services = GameServices::current();
  if (services && services->custom_narrative_events) {
    services->custom_narrative_events->background.pen_roll.connect(this, [this] { pen_roll(); });
  }
}

void DeskCloseUp::pen_roll() {
  if (auto* pen = get_node_as<AnimatedSprite2D>("Pen")) pen->play(ROLL_ANIMATION);
  if (auto* rolling = get_node_as<AudioStreamPlayer>("PenRolling")) rolling->play();
  // The task is not awaited, so pen_roll returns at once while the fall waits on its own.
  fall_later();
}

Task DeskCloseUp::fall_later() {
  // Bound to this background: a picture that has gone before the pen lands plays no sound.
  co_await seconds(FALL_AFTER_SECONDS);
  // Looked up after the wait, so no node pointer is held across it.
  if (auto* falling = get_node_as<AudioStreamPlayer>("PenFalling")) falling->play();
}

}  // namespace zad::game
