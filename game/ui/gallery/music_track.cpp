/*
 * Runs one row of the music list: _ready fills the labels and reads the unlock state once, a press
 * hands the track to the music service, and _process keeps the playing mark up to date while the
 * row can be seen.
 */
#include "game/ui/gallery/music_track.h"

#include "engine/audio/audio_stream_player.h"
#include "engine/resources/resource_loader.h"
#include "engine/ui/base_button.h"
#include "engine/ui/label.h"
#include "game/services/file.h"
#include "game/services/music.h"
#include "game/services/services.h"

namespace zad::game {

void MusicTrack::bind(ClassBuilder<MusicTrack>& b) {
  b.field("_music_name", &MusicTrack::_music_name);
  b.field("_music_artist", &MusicTrack::_music_artist);
  b.field("_music_uid", &MusicTrack::_music_uid);
  b.read_only("unlocked", &MusicTrack::is_unlocked);
  b.read_only("playing", &MusicTrack::is_playing_now);
  b.method("_on_play_pressed", &MusicTrack::_on_play_pressed);
}

// Matches by prefix and returns the first such child in order, or null when the row has none.
Node* MusicTrack::play_button() const {
  for (const auto& child : children()) {
    if (child->name().starts_with(PLAY_BUTTON)) return child.get();
  }
  return nullptr;
}

// With no uid and the name "Night" the key is "music/Night"; a uid, when set, replaces the name.
std::string MusicTrack::unlock_key() const {
  return std::string(UNLOCK_PREFIX) + (_music_uid.empty() ? _music_name : _music_uid);
}

void MusicTrack::_ready() {
  if (auto* title = dynamic_cast<Label*>(find_child(TITLE, false))) title->set_text(_music_name);
  if (auto* artist = dynamic_cast<Label*>(find_child(ARTIST, false))) artist->set_text(_music_artist);
  // A row with neither uid nor name would ask for the bare prefix, so it counts as locked without
  // asking.
  _unlocked = (!_music_uid.empty() || !_music_name.empty()) && has_game_services() &&
              file().is_unlockable_unlocked(unlock_key());
  if (Node* play = play_button()) {
    play->set_visible(_unlocked);
    if (auto* button = dynamic_cast<BaseButton*>(play)) button->pressed.connect(this, &MusicTrack::_on_play_pressed);
  }
  if (Node* locked = find_child(NOT_UNLOCKED_BUTTON, false)) locked->set_visible(!_unlocked);
}

void MusicTrack::_on_play_pressed() {
  if (has_game_services() && !_music_uid.empty()) music().play_music(_music_uid);
}

}  // namespace zad::game

namespace zad::game {

bool MusicTrack::is_playing_now() const {
  if (_music_uid.empty() || !has_game_services()) return false;
  AudioStreamPlayer* player = music().player();
  ResourceLoader* loader = ResourceLoader::current();
  if (!player || !player->is_playing() || !player->stream() || !loader) return false;
  // Compares the stream objects themselves, so it relies on the loader returning the same object
  // that the music service is playing.
  return loader->load_as<AudioStream>(_music_uid) == player->stream();
}

void MusicTrack::_process(double) {
  // Checked first, so hidden rows skip the loader lookup each frame.
  if (!is_visible_in_tree()) return;
  if (Node* mark = find_child(NOW_PLAYING, false)) mark->set_visible(is_playing_now());
}

}  // namespace zad::game
