#pragma once
// AudioOneShotPlayer: a node for short sounds that may overlap (typing ticks, clicks, knocks).
// Each play() starts another voice of the same stream; with more than max_voices playing, the
// oldest is cut. Like AudioStreamPlayer it follows its process mode (its voices pause while the
// node cannot process) and leaving the tree stops them. It raises no finished signal: nobody
// waits for a tick.

#include <deque>
#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_stream.h"
#include "engine/core/node.h"

namespace zad {

class AudioOneShotPlayer : public Registered<AudioOneShotPlayer, Node> {
public:
  static constexpr const char* TYPE_NAME = "AudioOneShotPlayer";
  static void bind(ClassBuilder<AudioOneShotPlayer>& b);

  ~AudioOneShotPlayer() override;

  const std::shared_ptr<AudioStream>& stream() const { return _stream; }
  void set_stream(std::shared_ptr<AudioStream> stream) { _stream = std::move(stream); }
  double volume_db() const { return _volume_db; }
  void set_volume_db(double db) { _volume_db = db; }
  const std::string& bus() const { return _bus; }
  void set_bus(std::string bus) { _bus = std::move(bus); }
  int max_voices() const { return _max_voices; }
  void set_max_voices(int n) { _max_voices = n < 1 ? 1 : n; }

  // Starts the stream once more (or `stream` when given); answers whether a voice started.
  bool play();
  bool play_stream(const std::shared_ptr<AudioStream>& stream);
  void stop_all();
  int playing_count() const;

  void _exit_tree() override;
  void _process(double delta) override;
  void _notification(Notification what) override;

private:
  void apply_pause();

  std::shared_ptr<AudioStream> _stream;
  double _volume_db = 0.0;
  std::string _bus = "SFX";
  int _max_voices = 4;
  bool _voices_paused = false;
  std::deque<VoiceId> _voices;
};

}  // namespace zad
