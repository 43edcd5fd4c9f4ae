#pragma once
// AudioStreamPlayer: a node that plays one stream on a bus. It owns at most one voice of the
// current AudioServer. It follows its process mode: while the node cannot process (a pausable
// player in a paused tree) its voice is paused and resumes where it stopped; a player with mode
// Always keeps playing through the pause. stream_paused pauses it by hand the same way. When the
// voice ends by itself the player stops and raises `finished` (in the frame's processing phase).
// Leaving the tree stops it; autoplay starts it on entering.

#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_stream.h"
#include "engine/core/node.h"

namespace zad {

class AudioStreamPlayer : public Registered<AudioStreamPlayer, Node> {
public:
  static constexpr const char* TYPE_NAME = "AudioStreamPlayer";
  static void bind(ClassBuilder<AudioStreamPlayer>& b);

  AudioStreamPlayer() = default;
  ~AudioStreamPlayer() override;

  // Setting another stream stops the one that plays.
  const std::shared_ptr<AudioStream>& stream() const { return _stream; }
  void set_stream(std::shared_ptr<AudioStream> stream);
  double volume_db() const { return _volume_db; }
  void set_volume_db(double db);
  const std::string& bus() const { return _bus; }
  void set_bus(std::string bus);
  bool autoplay() const { return _autoplay; }
  void set_autoplay(bool autoplay) { _autoplay = autoplay; }
  bool stream_paused() const { return _stream_paused; }
  void set_stream_paused(bool paused);

  // Starts from `from` seconds (restarting if it plays). Outside the tree it starts on entering.
  void play(double from = 0.0);
  void stop();
  bool is_playing() const { return _playing; }
  void set_playing(bool playing);
  double get_playback_position() const;

  Signal<> finished;

  void _enter_tree() override;
  void _exit_tree() override;
  void _process(double delta) override;
  void _notification(Notification what) override;

private:
  void start_voice(double from);
  void apply_pause();

  std::shared_ptr<AudioStream> _stream;
  double _volume_db = 0.0;
  std::string _bus = "Master";
  bool _autoplay = false;
  bool _stream_paused = false;
  bool _playing = false;
  bool _voice_paused = false;
  double _pending_from = -1.0;  // play() before entering the tree
  double _paused_position = 0.0;
  VoiceId _voice = 0;
};

}  // namespace zad
