/*
 * Turns clicks and text signals into one shared break, with the story variable OFFICE_WALL_BROKEN
 * as its lasting record and the hole sprite as its picture. A click picks its outcome from the
 * story variables, while a text signal calls break_wall() or unbreak_wall() directly and skips
 * those conditions. Setup reads the variable back, so a wall broken earlier shows its hole at
 * once.
 */
#include "game/stages/rooms/apartment/office/secret_room_wall.h"

#include "engine/audio/audio_stream.h"
#include "engine/core/log.h"
#include "engine/resources/resource_loader.h"
#include "engine/scene2d/sprite2d.h"
#include "game/services/events.h"
#include "game/services/services.h"
#include "game/services/sounds.h"
#include "game/stages/rooms/apartment/common/object_story.h"
#include "game/story/text_signals.h"
#include "game/story/timeline_names.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game::office {

namespace names = timeline_names::objects;

void SecretRoomWall::bind(ClassBuilder<SecretRoomWall>& b) {
  b.field("_wall_break_sound", &SecretRoomWall::_wall_break_sound);
  b.method("break_wall", &SecretRoomWall::break_wall);
  b.method("unbreak_wall", &SecretRoomWall::unbreak_wall);
  b.read_only("hole_shown", &SecretRoomWall::is_hole_shown);
}

void SecretRoomWall::_ready() {
  InteractableObjectArea2D::_ready();
  // The default is loaded only when the scene set no sound. If that is missing too, the pointer
  // stays null and break_wall() works silently.
  if (!_wall_break_sound) {
    ResourceLoader* loader = ResourceLoader::current();
    if (loader && loader->exists(DEFAULT_WALL_BREAK_SOUND)) {
      _wall_break_sound = loader->load_as<AudioStream>(DEFAULT_WALL_BREAK_SOUND);
    } else {
      log::warning("secret_room_wall '" + name() + "': sound '" + DEFAULT_WALL_BREAK_SOUND + "' is missing");
    }
  }
  DialogueRunner* r = runner();
  if (r) r->text_signal.connect(this, [this](const Value& argument) { on_text_signal(argument); });
  if (Sprite2D* h = hole()) {
    h->set_visible(r && r->variables().is_true(object_story::OFFICE_WALL_BROKEN));
  } else {
    log::warning("secret_room_wall '" + name() + "' has no sprite " + HOLE);
  }
}

void SecretRoomWall::_interact() {
  InteractableObjectArea2D::_interact();
  DialogueRunner* r = runner();
  if (!r) return;
  const StoryVariables& variables = r->variables();
  if (!variables.is_true(object_story::SECRET_ROOM_WINDOW_INTERACTED)) return;
  if (variables.is_true(object_story::SECRET_ROOM_DISCOVERED)) return;
  // The order matters: a player who still holds the hammer after breaking the wall gets the
  // timeline here, not a second break. With neither hammer nor the night-six creature, the click
  // ends after the ordinary part.
  if (variables.is_true(object_story::OFFICE_WALL_BROKEN)) {
    r->start(names::ZAD_SECRET_ROOM);
  } else if (variables.is_true(object_story::HAS_HAMMER)) {
    break_wall();
  } else if (object_story::is_night6_with_zad_in_rooms(variables)) {
    // Connected before start(), so an end that came during the call would not be missed. Once
    // drops the connection after the first end, so later timelines do not break the wall again.
    Connection pending = r->timeline_ended.connect(
        this, [this] { break_wall(); }, ConnectFlags::Once);
    // Refused (the runner has said why): no later, unrelated timeline end may break the wall.
    if (!r->start(names::ZAD_BREAK_SECRET_ROOM_WALL_WITH_ZAD)) pending.disconnect();
  }
}

void SecretRoomWall::break_wall() {
  DialogueRunner* r = runner();
  // Written apart from the sprite, so the break is remembered for the next click and the next
  // setup even if the scene has no hole node.
  if (r) r->variables().write(object_story::OFFICE_WALL_BROKEN, Value(true));
  if (Sprite2D* h = hole()) h->show();
  if (r && object_story::is_night6_with_zad_in_rooms(r->variables())) send_zad_poses(true);
  if (!has_game_services()) return;
  // One effect at a time: a sound already playing is not cut for the wall.
  if (_wall_break_sound && !sounds().is_playing()) sounds().play_sfx(_wall_break_sound);
}

// Because the variable stays set, a later click in the same visit still takes the broken-wall
// branch of _interact(), although the hole is hidden.
void SecretRoomWall::unbreak_wall() {
  if (Sprite2D* h = hole()) h->hide();
  DialogueRunner* r = runner();
  if (r && object_story::is_night6_with_zad_in_rooms(r->variables())) send_zad_poses(false);
}

bool SecretRoomWall::is_hole_shown() const {
  const Sprite2D* h = hole();
  return h && h->is_visible();
}

void SecretRoomWall::on_text_signal(const Value& argument) {
  if (!argument.is_text()) return;
  if (argument.as_text() == text_signals::objects::BREAK_WALL) break_wall();
  if (argument.as_text() == text_signals::objects::UNBREAK_WALL) unbreak_wall();
}

// The two poses get opposite values, so one replaces the other: true hides the standing creature
// and shows the staring one, false does the reverse.
void SecretRoomWall::send_zad_poses(bool staring) {
  if (!has_game_services()) return;
  SpecificEvent& specific = events().specific;
  specific.toggle_zad_standing_visibility.emit(!staring);
  specific.toggle_zad_looking_at_wallcrack_visibility.emit(staring);
}

Sprite2D* SecretRoomWall::hole() const { return get_node_as<Sprite2D>(HOLE); }

}  // namespace zad::game::office
