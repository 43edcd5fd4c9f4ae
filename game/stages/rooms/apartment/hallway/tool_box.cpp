/*
 * Lets the player take the hammer from the tool box once the story allows it. The has_hammer story
 * variable is the only record of the pickup: a click sets it, and setup reads it to hide the
 * sprite again when the room is built anew.
 */
#include "game/stages/rooms/apartment/hallway/tool_box.h"

#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/scene2d/sprite2d.h"
#include "game/stages/rooms/apartment/common/object_story.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game::hallway {

void ToolBox::_ready() {
  InteractableObjectArea2D::_ready();
  if (!hammer()) log::warning("tool_box '" + name() + "' has no sprite " + HAMMER);
  if (!pickup_sound()) log::warning("tool_box '" + name() + "' has no sound player " + PICKUP_HAMMER_SOUND);
  DialogueRunner* r = runner();
  if (r && r->variables().is_true(object_story::HAS_HAMMER)) {
    if (Sprite2D* h = hammer()) h->hide();
  }
}

void ToolBox::_interact() {
  // The ordinary click comes first, so it happens even when one of the checks below ends the
  // function without a pickup.
  InteractableObjectArea2D::_interact();
  DialogueRunner* r = runner();
  if (!r) return;
  StoryVariables& variables = r->variables();
  if (!variables.is_true(object_story::SECRET_ROOM_OPEN)) return;
  if (!variables.is_true(object_story::SECRET_ROOM_WINDOW_INTERACTED)) return;
  // A click after the pickup stops here, so the sound is not played a second time.
  if (variables.is_true(object_story::HAS_HAMMER)) return;
  variables.write(object_story::HAS_HAMMER, Value(true));
  if (AudioStreamPlayer* sound = pickup_sound()) sound->play();
  if (Sprite2D* h = hammer()) h->hide();
}

Sprite2D* ToolBox::hammer() const { return get_node_as<Sprite2D>(HAMMER); }
AudioStreamPlayer* ToolBox::pickup_sound() const { return get_node_as<AudioStreamPlayer>(PICKUP_HAMMER_SOUND); }

}  // namespace zad::game::hallway
