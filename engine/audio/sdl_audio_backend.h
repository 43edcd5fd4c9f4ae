#pragma once
// SdlAudioBackend: plays voices through SDL2_mixer. Every stream is decoded once into the device
// format (kept with the stream) and each voice plays on a mixer channel of its own, so music and
// effects mix freely. Starting part-way in plays a chunk that points into the decoded data.
// Channel volume has 6 dB of headroom (gain 1 is half of the mixer's full scale) so that buses
// can be raised above 0 dB.
//
// open() fails on a machine without an audio device; the server then falls back to the null
// backend.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"

struct Mix_Chunk;

namespace zad {

class SdlAudioBackend : public AudioBackend {
public:
  SdlAudioBackend() = default;
  ~SdlAudioBackend() override;

  // Opens the device; false (reason in `error`) when there is none.
  bool open(std::string& error);

  const char* name() const override { return "sdl"; }
  VoiceId play(const AudioStream& stream, double from, double gain) override;
  void stop(VoiceId voice) override;
  void set_paused(VoiceId voice, bool paused) override;
  void set_gain(VoiceId voice, double gain) override;
  bool is_active(VoiceId voice) const override;
  double position(VoiceId voice) const override;
  void update(double delta) override;
  size_t active_voice_count() const override { return _voices.size(); }

private:
  struct Pcm;
  struct Voice {
    int channel = -1;
    Mix_Chunk* chunk = nullptr;
    std::shared_ptr<Pcm> pcm;
    double start = 0.0;        // seconds into the stream where this chunk begins
    double played = 0.0;       // seconds played before the current run
    uint64_t run_started = 0;  // SDL ticks when the current run began (0 while paused)
    bool loop = false;
    bool paused = false;
  };

  std::shared_ptr<Pcm> decode(const AudioStream& stream);
  int free_channel();
  bool start_chunk(Voice& v, double from, int loops);
  void release(Voice& v);
  int mixer_volume(double gain) const;

  bool _open = false;
  int _rate = 0;
  int _frame_bytes = 0;  // bytes per sample frame of the device format
  int _channels_allocated = 0;
  std::unordered_map<VoiceId, Voice> _voices;
  std::vector<VoiceId> _channel_owner;
  VoiceId _next = 0;
};

}  // namespace zad
