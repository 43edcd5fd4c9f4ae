#pragma once
// MusicTrack (script music_track): one row of the music gallery. It shows the track's name and
// artist; a track heard in any run ("music/" + its identifier, or its name when it has none)
// shows the play button (its name starts with "PlayButton", so that a scene can tell the rows'
// buttons apart: "PlayButton_music_night"), which fades the music over to it; a track never heard
// shows the locked placeholder ("ButtonNotUnlockedYet"). While the music service plays the row's
// track its "NowPlaying" mark shows. Read once, when the row is built, which
// is every time the title screen is.

#include <string>

#include "engine/ui/box_container.h"

namespace zad::game {

class MusicTrack : public Registered<MusicTrack, HBoxContainer> {
public:
  static constexpr const char* TYPE_NAME = "music_track";
  static void bind(ClassBuilder<MusicTrack>& b);

  static constexpr const char* TITLE = "Title";
  static constexpr const char* ARTIST = "Artist";
  static constexpr const char* PLAY_BUTTON = "PlayButton";
  static constexpr const char* NOT_UNLOCKED_BUTTON = "ButtonNotUnlockedYet";
  static constexpr const char* NOW_PLAYING = "NowPlaying";
  static constexpr const char* UNLOCK_PREFIX = "music/";

  // Settings.
  std::string _music_name;
  std::string _music_artist;
  std::string _music_uid;

  std::string unlock_key() const;
  bool is_unlocked() const { return _unlocked; }
  // Whether the music service plays this row's track now.
  bool is_playing_now() const;

  void _on_play_pressed();
  void _ready() override;
  void _process(double delta) override;

private:
  Node* play_button() const;
  bool _unlocked = false;
};

}  // namespace zad::game
