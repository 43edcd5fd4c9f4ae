/*
 * Simulates voices as rows in a table whose positions move only in update(), by the delta it is
 * given. play() copies length, gain and loop flag out of the stream, so later calls never consult
 * the stream again. A voice leaves the table through stop() or on reaching its end in update();
 * from then on setters ignore its id and getters answer zero or false.
 */
#include "engine/audio/null_audio_backend.h"

#include <cmath>

#include "engine/audio/audio_stream.h"

namespace zad {

VoiceId NullAudioBackend::play(const AudioStream& stream, double from, double gain) {
  const double length = stream.length();
  if (length <= 0.0) return 0;
  double start = std::max(0.0, from);
  // A loop wraps a start past its end: 7 s into a 3 s loop begins at 1 s. Without looping nothing
  // would be left to play, so the answer is 0, an id no voice gets because _next is incremented
  // before use.
  if (start >= length) {
    if (!stream.loop()) return 0;
    start = std::fmod(start, length);
  }
  _voices[++_next] = Voice{length, start, gain, stream.loop(), false};
  return _next;
}

void NullAudioBackend::stop(VoiceId voice) { _voices.erase(voice); }

void NullAudioBackend::set_paused(VoiceId voice, bool paused) {
  if (auto it = _voices.find(voice); it != _voices.end()) it->second.paused = paused;
}

void NullAudioBackend::set_gain(VoiceId voice, double gain) {
  if (auto it = _voices.find(voice); it != _voices.end()) it->second.gain = gain;
}

bool NullAudioBackend::is_active(VoiceId voice) const { return _voices.count(voice) > 0; }

double NullAudioBackend::position(VoiceId voice) const {
  auto it = _voices.find(voice);
  return it == _voices.end() ? 0.0 : it->second.position;
}

double NullAudioBackend::gain(VoiceId voice) const {
  auto it = _voices.find(voice);
  return it == _voices.end() ? 0.0 : it->second.gain;
}

bool NullAudioBackend::is_paused(VoiceId voice) const {
  auto it = _voices.find(voice);
  return it != _voices.end() && it->second.paused;
}

void NullAudioBackend::update(double delta) {
  for (auto it = _voices.begin(); it != _voices.end();) {
    Voice& v = it->second;
    if (!v.paused) v.position += delta;
    if (v.position >= v.length - 1e-9) {
      // A loop keeps its overshoot: with length 2 and position 2.5, one whole length is taken off
      // and the voice goes on at 0.5.
      if (v.loop) {
        // Frame steps add up with rounding: a position a hair short of the end is the end.
        v.position = std::max(0.0, v.position - v.length * std::floor((v.position + 1e-9) / v.length));
      } else {
        it = _voices.erase(it);
        continue;
      }
    }
    ++it;
  }
}

}  // namespace zad
