#pragma once
// TypingSounds: the blips a text box makes while its line is typed. Every n-th letter that shows
// (letters of ignore_characters make none) plays one of the sounds, picked at random, at the
// volume give or take the variance, on the Voice bus; the end sound plays once the line is
// complete. Nothing plays while the runner skips. INTERRUPT cuts the blip before, AWAIT lets it
// finish and drops blips meanwhile.
//
// A speaker may bring its own sounds (characters.json "typing_sounds", a folder): they replace
// the layer's for that speaker's lines. The audio engine has no pitch control, so pitch and
// pitch_variance are kept as settings but every blip plays at its recorded pitch.
//
// Part of a text box layer, which feeds it the letters shown each frame. Main thread.

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/node.h"

namespace zad {

class AudioOneShotPlayer;
class AudioStream;
class DialogueRunner;

class TypingSounds : public Registered<TypingSounds, Node> {
public:
  static constexpr const char* TYPE_NAME = "TypingSounds";
  static void bind(ClassBuilder<TypingSounds>& b);

  enum class Mode { Interrupt = 0, Await = 1 };
  static constexpr const char* BUS = "Voice";

  TypingSounds();

  bool enabled = true;
  Mode mode = Mode::Interrupt;
  int every_nths_character = 1;
  double pitch = 1.0;
  double pitch_variance = 0.0;
  double volume_db = -10.0;
  double volume_variance = 0.0;
  std::string ignore_characters = " .,!?";

  // Every sound file (.wav, .ogg) of a content folder; "" clears the list.
  void set_sounds_folder(const std::string& folder);
  const std::vector<std::shared_ptr<AudioStream>>& sounds() const { return _sounds; }
  void set_end_sound(const std::string& path);
  const std::shared_ptr<AudioStream>& end_sound() const { return _end_sound; }

  void set_runner(DialogueRunner* runner);
  // A new line: the speaker's own sounds (a folder, "" for the layer's), counting from nothing.
  void begin_line(const std::string& speaker_folder);
  // The line as far as it shows now (plain text, no markup) and whether it is complete.
  void update(const std::string& shown_text, size_t letters_shown, bool complete);

  // Blips played since the start (tests).
  int played_count() const { return _played; }
  AudioOneShotPlayer* player() const { return _player; }

  static std::vector<std::shared_ptr<AudioStream>> load_folder(const std::string& folder);

private:
  void play_one(const std::vector<std::shared_ptr<AudioStream>>& from);

  AudioOneShotPlayer* _player = nullptr;
  Weak<DialogueRunner> _runner;
  std::vector<std::shared_ptr<AudioStream>> _sounds;
  std::vector<std::shared_ptr<AudioStream>> _speaker_sounds;
  std::string _speaker_folder;
  std::shared_ptr<AudioStream> _end_sound;
  size_t _letters_done = 0;
  int _count = 0;
  bool _ended = true;
  int _played = 0;
  std::minstd_rand _random{20261230};
};

}  // namespace zad
