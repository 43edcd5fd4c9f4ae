#pragma once
// Music: the music service. One streaming player on the "Music" bus plays one track at a time
// with volume fades; the player and its fades keep running while the tree is paused. The output
// volume is held in decibels on the player and faded as a linear volume (0 is silence).
//
// Every fade replaces the running one; a replaced fade never completes, so whoever waited on it
// (a pending fade_out's stop) never continues. Created at start; waits until the dialogue runner
// is ready before it plays the story's current track.

#include <memory>
#include <string>

#include "engine/audio/audio_stream.h"
#include "engine/core/node.h"
#include "engine/core/task.h"

namespace zad {
class AudioStreamPlayer;
}

namespace zad::game {

class Music : public Registered<Music, Node> {
public:
  static constexpr const char* TYPE_NAME = "Music";
  static void bind(ClassBuilder<Music>& b);

  Music();

  // Settings.
  double fade_time = 0.5;
  std::string music_bus = "Music";

  // Starts a track with a fade out and a fade in; completes when the fade in has finished. A
  // negative duration or an empty bus means the settings above.
  Task play_track(std::shared_ptr<AudioStream> stream, double duration = -1.0, std::string custom_bus = "");
  // Fades to silence, then stops and forgets the track.
  Task fade_out(double duration = -1.0);
  // Plays the track with that identifier (loaded through the resource loader) and records it in
  // the story variable current_music; an empty identifier fades the music out.
  void play_music(const std::string& uid = "", const std::string& custom_bus = "");
  void mute_music(double new_fade_time = -1.0);
  void unmute_music(double new_fade_time = -1.0);
  void change_bus(const std::string& new_bus = "");

  AudioStreamPlayer* player() const { return _player; }
  double base_volume() const { return _base_volume; }
  bool is_muted() const { return _muted; }
  // The player's volume as a linear factor.
  double output_volume() const;

  void _ready() override;

private:
  Task fade_volume(double target, double duration);
  Task start_when_runner_ready();
  void set_output_volume(double linear);
  void apply_mute(bool muted, double duration);
  void on_room_loaded();

  AudioStreamPlayer* _player = nullptr;  // child, owned by the tree
  double _base_volume = 0.0;
  bool _muted = false;
  std::shared_ptr<Tween> _fade;
  std::shared_ptr<Tween> _mute_fade;
  Task _fade_task;
};

}  // namespace zad::game
