/*
 * Carries the player from the language choice into the introduction. _ready connects the language
 * buttons below it to select_language, which turns the id into an index, changes the locale and
 * goes on to end_start_sequence. That records the start, unmutes the menu bus, starts the timeline
 * and leaves a task to lower the music a frame later. An unknown id keeps the locale but still
 * ends the sequence, so the player is not held on this overlay.
 */
#include "game/ui/title/language_select.h"

#include <array>

#include "engine/audio/audio_server.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "game/common/custom_resources/meta_progress.h"
#include "game/common/utils/utils.h"
#include "game/services/file.h"
#include "game/services/languages.h"
#include "game/services/music.h"
#include "game/services/services.h"
#include "game/ui/title/game_start.h"
#include "game/ui/title/language_button.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {

namespace {
// The position is the number handed to change_locale, so the order matters: "ru" is 2, and moving
// an entry would select another language.
constexpr std::array<std::string_view, 6> LANGUAGE_IDS{"en", "de", "ru", "zh", "tr", "es"};
}

void LanguageSelect::bind(ClassBuilder<LanguageSelect>& b) {
  b.method("end_start_sequence", &LanguageSelect::end_start_sequence);
}

int LanguageSelect::language_index(std::string_view id) {
  for (size_t i = 0; i < LANGUAGE_IDS.size(); ++i) {
    if (LANGUAGE_IDS[i] == id) return static_cast<int>(i);
  }
  return -1;
}

void LanguageSelect::_ready() {
  for (LanguageButton* button : find_all_of_type<LanguageButton>(true)) {
    button->change_language.connect(this, [this](const std::string& id) { select_language(id); });
  }
}

void LanguageSelect::select_language(const std::string& id) {
  const int index = language_index(id);
  if (index < 0) {
    log::error("language locale id not found");
  } else if (has_game_services()) {
    languages().change_locale(index, true);
  }
  end_start_sequence();
}

void LanguageSelect::end_start_sequence() {
  if (has_game_services()) {
    if (MetaProgress* meta = file().progress().meta_progress()) {
      // Makes GameStart::decide pass over its FirstStart row. It is saved before the introduction
      // starts, so quitting during it does not bring the overlays back.
      meta->game_started = true;
      file().save_meta_progress();
    }
  }
  hide();
  if (AudioServer* audio = AudioServer::current()) {
    if (const int bus = audio->get_bus_index(GameStart::MENU_SOUND_BUS); bus >= 0) audio->set_bus_mute(bus, false);
  }
  if (!has_game_services()) return;
  DialogueRunner& runner = dialogue_runner();
  // Connected before start, so that an end raised early is not missed.
  runner.timeline_ended.connect(
      this,
      [] {
        if (AudioStreamPlayer* player = music().player()) player->set_volume_db(0.0);
      },
      ConnectFlags::Once);
  // After a failed start the listener must go, or the end of some later timeline would reset the
  // player's volume.
  if (!runner.start(INTRODUCTION_TIMELINE)) runner.timeline_ended.disconnect(this);
  restart_music_low();
}

Task LanguageSelect::restart_music_low() {
  co_await next_frame();
  // Set on the player itself: the music's mute state stays as the first start left it.
  if (AudioStreamPlayer* player = music().player()) {
    // Only music already playing is restarted, but the volume is lowered either way.
    if (player->is_playing()) player->play(0.0);
    player->set_volume_db(INTRODUCTION_MUSIC_DB);
  }
}

}  // namespace zad::game
