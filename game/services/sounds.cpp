/*
 * Plays sound effects through a single child player, so play_sfx and play_click share it and each
 * replaces the stream the other set. The click stream is fetched on entering the tree, and the
 * button hookup depends on it being there.
 */
#include "game/services/sounds.h"

#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/resources/resource_loader.h"
#include "engine/ui/base_button.h"

namespace zad::game {

void Sounds::bind(ClassBuilder<Sounds>& b) {
  b.method("play_sfx", &Sounds::play_sfx, {"new_stream"});
  b.read_only("playing", &Sounds::is_playing);
}

Sounds::Sounds() {
  // Menu clicks play under the pause menu too.
  set_process_mode(ProcessMode::Always);
  _player = make_child<AudioStreamPlayer>("SfxPlayer");
  _player->set_bus(SFX_BUS);
}

// Entering the tree again keeps the stream already loaded. With no loader or no such file _click
// stays null, and clicks are silent.
void Sounds::_enter_tree() {
  if (_click) return;
  if (ResourceLoader* loader = ResourceLoader::current()) {
    if (loader->exists(CLICK_SOUND)) _click = loader->load_as<AudioStream>(CLICK_SOUND);
  }
}

void Sounds::play_sfx(std::shared_ptr<AudioStream> new_stream) {
  log::info("Playing sound: " + (new_stream ? new_stream->resource_path() : std::string("null")));
  if (!new_stream) return;
  _player->set_stream(std::move(new_stream));
  _player->play();
}

bool Sounds::is_playing() const { return _player->is_playing(); }

void Sounds::play_click() {
  if (!_click) return;
  _player->set_stream(_click);
  _player->play();
}

// The click is checked at registration, so a button registered before it was loaded is never
// connected.
void Sounds::register_button_sounds(BaseButton* button) {
  if (!button || !_click) return;
  button->pressed.connect(this, [this] { play_click(); });
}

}  // namespace zad::game
