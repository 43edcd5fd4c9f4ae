/*
 * Ties the node to a single voice id, where 0 means none, and sends every start through
 * start_voice(). A play() outside the tree only leaves its position in _pending_from, which
 * _enter_tree() takes up ahead of autoplay. While a voice runs, volume, bus and pause changes go
 * straight to it through the current AudioServer, and _process() watches for its end. stop()
 * raises no signal; finished comes from _process() alone.
 */
#include "engine/audio/audio_stream_player.h"

#include "engine/audio/audio_server.h"
#include "engine/core/scene_tree.h"

namespace zad {

void AudioStreamPlayer::bind(ClassBuilder<AudioStreamPlayer>& b) {
  b.property("stream", &AudioStreamPlayer::stream, &AudioStreamPlayer::set_stream);
  b.property("volume_db", &AudioStreamPlayer::volume_db, &AudioStreamPlayer::set_volume_db);
  b.property("bus", &AudioStreamPlayer::bus, &AudioStreamPlayer::set_bus);
  b.property("autoplay", &AudioStreamPlayer::autoplay, &AudioStreamPlayer::set_autoplay);
  b.property("stream_paused", &AudioStreamPlayer::stream_paused, &AudioStreamPlayer::set_stream_paused);
  b.property("playing", &AudioStreamPlayer::is_playing, &AudioStreamPlayer::set_playing);
  b.method("play", &AudioStreamPlayer::play, {"from_position"}, {0.0});
  b.method("stop", &AudioStreamPlayer::stop);
  b.method("is_playing", &AudioStreamPlayer::is_playing);
  b.method("get_playback_position", &AudioStreamPlayer::get_playback_position);
}

AudioStreamPlayer::~AudioStreamPlayer() {
  if (_voice) {
    if (AudioServer* s = AudioServer::current()) s->stop(_voice);
  }
}

void AudioStreamPlayer::set_stream(std::shared_ptr<AudioStream> stream) {
  if (stream == _stream) return;
  // This also drops a play() that was waiting for the tree, since stop() clears _pending_from.
  stop();
  _stream = std::move(stream);
}

void AudioStreamPlayer::set_volume_db(double db) {
  _volume_db = db;
  if (AudioServer* s = AudioServer::current(); s && _voice) s->set_voice_volume_db(_voice, db);
}

void AudioStreamPlayer::set_bus(std::string bus) {
  _bus = std::move(bus);
  if (AudioServer* s = AudioServer::current(); s && _voice) s->set_voice_bus(_voice, _bus);
}

void AudioStreamPlayer::set_stream_paused(bool paused) {
  _stream_paused = paused;
  apply_pause();
}

void AudioStreamPlayer::set_playing(bool playing) {
  // Setting playing to true on a running player leaves it alone, whereas play() would restart it.
  if (playing == _playing) return;
  if (playing) {
    play();
  } else {
    stop();
  }
}

void AudioStreamPlayer::play(double from) {
  if (!is_inside_tree()) {
    // A later call replaces an earlier one, and a negative position counts as no request.
    _pending_from = from;
    return;
  }
  start_voice(from);
}

void AudioStreamPlayer::start_voice(double from) {
  AudioServer* s = AudioServer::current();
  // The old voice is stopped before its id is overwritten, or it would play on with nobody holding
  // it. The resets below leave the player stopped if the new start fails.
  if (_voice && s) s->stop(_voice);
  _voice = 0;
  _playing = false;
  _voice_paused = false;
  if (!_stream || !s) return;
  s->attach(*get_tree());
  _voice = s->play(*_stream, _bus, _volume_db, from);
  _playing = _voice != 0;
  _paused_position = from;
  // _voice_paused was reset above, so a start during a pause counts as a change here and the new
  // voice is paused at once.
  apply_pause();
}

void AudioStreamPlayer::stop() {
  _pending_from = -1.0;
  if (_voice) {
    if (AudioServer* s = AudioServer::current()) s->stop(_voice);
  }
  _voice = 0;
  _playing = false;
  _voice_paused = false;
}

double AudioStreamPlayer::get_playback_position() const {
  AudioServer* s = AudioServer::current();
  return s && _voice ? s->voice_position(_voice) : 0.0;
}

void AudioStreamPlayer::apply_pause() {
  AudioServer* s = AudioServer::current();
  if (!_voice || !s) return;
  // Either reason is enough: when the tree resumes, a voice with stream_paused set stays paused.
  const bool pause = _stream_paused || !can_process();
  if (pause == _voice_paused) return;
  _voice_paused = pause;
  s->set_voice_paused(_voice, pause);
}

void AudioStreamPlayer::_enter_tree() {
  if (AudioServer* s = AudioServer::current()) s->attach(*get_tree());
  if (_pending_from >= 0.0) {
    const double from = _pending_from;
    // Cleared before the start, so that entering the tree again does not replay the old request.
    _pending_from = -1.0;
    start_voice(from);
  } else if (_autoplay) {
    start_voice(0.0);
  }
}

void AudioStreamPlayer::_exit_tree() { stop(); }

void AudioStreamPlayer::_process(double) {
  if (!_voice) return;
  AudioServer* s = AudioServer::current();
  if (!s) return;
  apply_pause();  // the process mode may have changed since the last pause notification
  if (!s->is_voice_active(_voice)) {
    // The state is cleared before the signal, so a handler may call play() to start over; clearing
    // it afterwards would lose the new voice.
    _voice = 0;
    _playing = false;
    _voice_paused = false;
    finished.emit();
  }
}

void AudioStreamPlayer::_notification(Notification what) {
  if (what == Notification::Paused || what == Notification::Unpaused) apply_pause();
}

}  // namespace zad
