#pragma once
// Sounds: the sound-effect service. One player on the "SFX" bus plays one effect at a time (a new
// one cuts the last), and every registered button plays the click sound when pressed. The click
// sound is loaded when the service enters the tree. It keeps playing while the tree is paused, so
// that the pause menu's buttons click. Created at start, lives for the whole run.

#include <memory>

#include "engine/audio/audio_stream.h"
#include "engine/core/node.h"

namespace zad {
class AudioStreamPlayer;
class BaseButton;
}  // namespace zad

namespace zad::game {

class Sounds : public Registered<Sounds, Node> {
public:
  static constexpr const char* TYPE_NAME = "Sounds";
  static void bind(ClassBuilder<Sounds>& b);

  static constexpr const char* CLICK_SOUND = "sounds/ui_click.wav";
  static constexpr const char* SFX_BUS = "SFX";

  Sounds();

  // Prints "Playing sound: " and the stream's text form, then plays it from the start.
  void play_sfx(std::shared_ptr<AudioStream> new_stream);
  // The button's pressed notification plays the click sound (when it is loaded).
  void register_button_sounds(BaseButton* button);
  void play_click();
  // Whether an effect (or the click) is sounding now.
  bool is_playing() const;

  AudioStreamPlayer* player() const { return _player; }
  const std::shared_ptr<AudioStream>& click_sound() const { return _click; }

  void _enter_tree() override;

private:
  AudioStreamPlayer* _player = nullptr;  // child, owned by the tree
  std::shared_ptr<AudioStream> _click;
};

}  // namespace zad::game
