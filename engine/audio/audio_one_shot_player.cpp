/*
 * Keeps a queue of voice ids, oldest at the front, and has the current AudioServer make the sound.
 * play_stream() adds an id at the back, _process() drops the ids whose voice has ended, and
 * stop_all(), which also runs on leaving the tree and on destruction, empties the queue. The
 * queued voices share one pause state, held in _voices_paused.
 */
#include "engine/audio/audio_one_shot_player.h"

#include <algorithm>

#include "engine/audio/audio_server.h"
#include "engine/core/scene_tree.h"

namespace zad {

void AudioOneShotPlayer::bind(ClassBuilder<AudioOneShotPlayer>& b) {
  b.property("stream", &AudioOneShotPlayer::stream, &AudioOneShotPlayer::set_stream);
  b.property("volume_db", &AudioOneShotPlayer::volume_db, &AudioOneShotPlayer::set_volume_db);
  b.property("bus", &AudioOneShotPlayer::bus, &AudioOneShotPlayer::set_bus);
  b.property("max_voices", &AudioOneShotPlayer::max_voices, &AudioOneShotPlayer::set_max_voices);
  b.method("play", &AudioOneShotPlayer::play);
  b.method("stop_all", &AudioOneShotPlayer::stop_all);
  b.method("playing_count", &AudioOneShotPlayer::playing_count);
}

AudioOneShotPlayer::~AudioOneShotPlayer() { stop_all(); }

bool AudioOneShotPlayer::play() { return play_stream(_stream); }

bool AudioOneShotPlayer::play_stream(const std::shared_ptr<AudioStream>& stream) {
  AudioServer* s = AudioServer::current();
  if (!stream || !s || !is_inside_tree()) return false;
  s->attach(*get_tree());
  // Voices that ended since the last _process() still count here. With max_voices 4 and four ids
  // queued, one is dropped and the new voice becomes the fourth; it takes a loop because
  // max_voices may have been lowered meanwhile.
  while (static_cast<int>(_voices.size()) >= _max_voices) {
    s->stop(_voices.front());
    _voices.pop_front();
  }
  const VoiceId v = s->play(*stream, _bus, _volume_db);
  if (!v) return false;
  _voices.push_back(v);
  // apply_pause() acts only when the flag changes, so a voice started during a pause has to be
  // paused here.
  if (_voices_paused) s->set_voice_paused(v, true);
  return true;
}

void AudioOneShotPlayer::stop_all() {
  if (AudioServer* s = AudioServer::current()) {
    for (VoiceId v : _voices) s->stop(v);
  }
  _voices.clear();
}

int AudioOneShotPlayer::playing_count() const {
  AudioServer* s = AudioServer::current();
  if (!s) return 0;
  return static_cast<int>(
      std::count_if(_voices.begin(), _voices.end(), [s](VoiceId v) { return s->is_voice_active(v); }));
}

void AudioOneShotPlayer::apply_pause() {
  AudioServer* s = AudioServer::current();
  const bool pause = !can_process();
  if (!s || pause == _voices_paused) return;
  _voices_paused = pause;
  for (VoiceId v : _voices) s->set_voice_paused(v, pause);
}

void AudioOneShotPlayer::_exit_tree() { stop_all(); }

void AudioOneShotPlayer::_process(double) {
  AudioServer* s = AudioServer::current();
  if (!s) return;
  apply_pause();
  std::erase_if(_voices, [s](VoiceId v) { return !s->is_voice_active(v); });
}

void AudioOneShotPlayer::_notification(Notification what) {
  if (what == Notification::Paused || what == Notification::Unpaused) apply_pause();
}

}  // namespace zad
