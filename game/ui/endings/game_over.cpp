/*
 * Shows a hidden overlay when the game_over narrative event arrives and handles the two answers to
 * it. Showing it mutes the music, and each answer unmutes it, so another way out would have to do
 * the same.
 */
#include "game/ui/endings/game_over.h"

#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/ui/base_button.h"
#include "game/services/custom_narrative_events.h"
#include "game/services/events.h"
#include "game/services/music.h"
#include "game/services/services.h"

namespace zad::game {

void GameOver::bind(ClassBuilder<GameOver>& b) {
  b.field("_title_screen", &GameOver::_title_screen);
  b.method("game_over", &GameOver::game_over);
  b.method("_on_yes_pressed", &GameOver::_on_yes_pressed);
  b.method("_on_no_pressed", &GameOver::_on_no_pressed);
}

void GameOver::_ready() {
  hide();
  if (auto* yes = dynamic_cast<BaseButton*>(find_child(YES_BUTTON)))
    yes->pressed.connect(this, &GameOver::_on_yes_pressed);
  if (auto* no = dynamic_cast<BaseButton*>(find_child(NO_BUTTON))) no->pressed.connect(this, &GameOver::_on_no_pressed);
  if (has_game_services()) custom_narrative_events().game.game_over.connect(this, &GameOver::game_over);
}

void GameOver::game_over() {
  // The group is looked up at each game over, so a room entered after _ready counts too. Leaving
  // here keeps the music and the overlay untouched.
  if (SceneTree* tree = get_tree(); tree && !tree->get_nodes_in_group(ROOM_GAME_OVER_GROUP).empty()) return;
  log::info("Game over");
  show();
  if (has_game_services()) music().mute_music();
  if (auto* voice = dynamic_cast<AudioStreamPlayer*>(find_child(VOICE_LINES))) voice->play();
}

void GameOver::_on_yes_pressed() {
  if (has_game_services()) music().unmute_music();
  // The lines may still be playing when the player answers.
  if (auto* voice = dynamic_cast<AudioStreamPlayer*>(find_child(VOICE_LINES))) voice->stop();
  hide();
}

void GameOver::_on_no_pressed() {
  // Without services the scene change cannot be asked for, so the overlay stays up.
  if (!has_game_services()) return;
  music().unmute_music();
  events().game.change_scenes.emit(_title_screen);
}

}  // namespace zad::game
