#pragma once
// NullAudioBackend: the backend of headless runs and tests. Nothing is heard, but each voice
// "plays" for its stream's length in game time (the frame deltas update() receives) and then
// ends, so a sequence that waits for a sound behaves as it does with speakers. Paused voices
// keep their place.

#include <unordered_map>

#include "engine/audio/audio_backend.h"

namespace zad {

class NullAudioBackend : public AudioBackend {
public:
  const char* name() const override { return "null"; }
  VoiceId play(const AudioStream& stream, double from, double gain) override;
  void stop(VoiceId voice) override;
  void set_paused(VoiceId voice, bool paused) override;
  void set_gain(VoiceId voice, double gain) override;
  bool is_active(VoiceId voice) const override;
  double position(VoiceId voice) const override;
  void update(double delta) override;
  size_t active_voice_count() const override { return _voices.size(); }

  // Tests: what a voice would sound at.
  double gain(VoiceId voice) const;
  bool is_paused(VoiceId voice) const;

private:
  struct Voice {
    double length;
    double position;
    double gain;
    bool loop;
    bool paused;
  };
  std::unordered_map<VoiceId, Voice> _voices;
  VoiceId _next = 0;
};

}  // namespace zad
