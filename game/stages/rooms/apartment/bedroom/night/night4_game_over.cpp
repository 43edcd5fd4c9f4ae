/*
 * Keeps the story state from the room's setup and uses it to restart the night after a loss. The
 * game-over signal raises the panel and mutes the music; either answer lowers the panel and
 * unmutes, then one reloads the kept state and enters the night room again while the other changes
 * to the title.
 */
#include "game/stages/rooms/apartment/bedroom/night/night4_game_over.h"

#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/ui/base_button.h"
#include "game/services/custom_narrative_events.h"
#include "game/services/events.h"
#include "game/services/file.h"
#include "game/services/music.h"
#include "game/services/services.h"
#include "game/ui/endings/game_over.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game::night {

void Night4GameOver::bind(ClassBuilder<Night4GameOver>& b) {
  b.method("try_again", &Night4GameOver::try_again);
  b.method("return_to_title", &Night4GameOver::return_to_title);
  b.read_only("showing", &Night4GameOver::is_showing);
}

void Night4GameOver::_ready() {
  set_panel_visible(false);
  if (auto* yes = dynamic_cast<BaseButton*>(find_child("YesButton", true)))
    yes->pressed.connect(this, [this] { try_again(); });
  if (auto* no = dynamic_cast<BaseButton*>(find_child("NoButton", true)))
    no->pressed.connect(this, [this] { return_to_title(); });
  if (!has_game_services()) return;
  // Taken before the room starts the night's first timeline: the story as the night began.
  // The timeline that led here (it is still on its room change) is not part of it.
  _night_start = dialogue_runner().get_full_state();
  if (_night_start.is_dict()) _night_start.dict_mut().set("timeline", Value());
  custom_narrative_events().game.game_over.connect(this, [this] { show_game_over(); });
  add_to_group(GameOver::ROOM_GAME_OVER_GROUP);
}

void Night4GameOver::set_panel_visible(bool on) {
  // Set even when the scene has no panel, because both answers go by this flag and not by what is
  // visible.
  _showing = on;
  if (Node* panel = find_child("Panel", false)) panel->set_visible(on);
}

void Night4GameOver::show_game_over() {
  log::info("Game over: night four is lost");
  set_panel_visible(true);
  if (!has_game_services()) return;
  music().mute_music();
  if (auto* voice = dynamic_cast<AudioStreamPlayer*>(find_child("VoiceSound", true))) voice->play();
}

void Night4GameOver::try_again() {
  // Lowering the panel below clears this flag, so a second press, or the other answer after this
  // one, does nothing.
  if (!_showing) return;
  log::info("Game over: trying night four again");
  set_panel_visible(false);
  if (!has_game_services()) return;
  music().unmute_music();
  DialogueRunner& runner = dialogue_runner();
  // The order matters: the running timeline ends before the kept state is loaded, so its ending
  // cannot alter the restored variables, and the room change comes last because the night's room
  // reads those variables during its setup.
  if (runner.is_running()) runner.end_timeline(true);
  if (_night_start.is_dict()) runner.load_full_state(_night_start);
  events().room.change_room_and_stop_timeline.emit(NIGHT_ROOM);
}

void Night4GameOver::return_to_title() {
  if (!_showing) return;
  log::info("Game over: back to the title");
  set_panel_visible(false);
  if (!has_game_services()) return;
  music().unmute_music();
  events().game.change_scenes.emit(TITLE_SCREEN);
}

}  // namespace zad::game::night
