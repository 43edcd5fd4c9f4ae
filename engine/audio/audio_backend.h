#pragma once
// AudioBackend: where voices actually play. The AudioServer owns one; it is the SDL2_mixer device
// in a window and the NullAudioBackend headless and in tests. Every call comes from the main
// thread. A voice plays one stream once (or looping, when the stream loops) and ends by itself.

#include <cstddef>
#include <cstdint>

namespace zad {

class AudioStream;

using VoiceId = uint64_t;  // 0 is "no voice"

class AudioBackend {
public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;
  // Starts the stream at `from` seconds with a linear gain; 0 when it cannot play.
  virtual VoiceId play(const AudioStream& stream, double from, double gain) = 0;
  virtual void stop(VoiceId voice) = 0;
  virtual void set_paused(VoiceId voice, bool paused) = 0;
  virtual void set_gain(VoiceId voice, double gain) = 0;
  // Playing or paused; false once it ended or was stopped.
  virtual bool is_active(VoiceId voice) const = 0;
  virtual double position(VoiceId voice) const = 0;
  // Once per frame with the frame's game time: the null backend advances its voices by it; a
  // device backend collects the voices that ended.
  virtual void update(double delta) = 0;
  virtual size_t active_voice_count() const = 0;
};

}  // namespace zad
