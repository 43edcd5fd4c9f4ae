#include "game/services/music.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_stream_player.h"
#include "engine/audio/test_sounds.h"
#include "game/game_test_tree.h"
#include "game/services/events.h"
#include "game/services/file.h"
#include "support/log_capture.h"

namespace zad::game {
namespace {

using Lines = std::vector<std::string>;

// Three tracks in the content: two with identifiers, one known by its path only.
class MusicTest : public testing::GameTestTree {
protected:
  MusicTest() {
    for (const char* path : {"music/day.wav", "music/night.wav", "music/loose.wav"}) {
      const auto bytes = testing::make_wav(30.0);
      write_content(path, std::string(bytes.begin(), bytes.end()));
    }
    write_content("resource_ids.json",
                  R"({"uid://music_day": "music/day.wav", "uid://music_night": "music/night.wav"})");
    start_services();
    frames(2);  // the start has played the story's (empty) track
  }

  std::string current_music() const { return runner->get_variable("current_music").as_text(); }
  bool heard(const std::string& key) const { return file().is_unlockable_unlocked("music/" + key); }
  std::shared_ptr<AudioStream> load(const std::string& ref) { return loader.load_as<AudioStream>(ref); }

  testing::LogCapture log;
};

TEST_F(MusicTest, PlayMusicCutsTheOldTrackFadesInTheNewOneAndRecordsAndUnlocksIt) {
  music().play_music("uid://music_day");
  EXPECT_EQ(current_music(), "uid://music_day");
  EXPECT_TRUE(heard("uid://music_day"));
  EXPECT_FALSE(heard("uid://music_night"));
  seconds(1.1);
  EXPECT_NEAR(music().output_volume(), 1.0, 1e-6);

  music().play_music("uid://music_night");
  // The day track stops at once; the night one waits for the silent half of the fade.
  EXPECT_FALSE(music().player()->is_playing());
  seconds(0.55);
  EXPECT_TRUE(music().player()->is_playing());
  EXPECT_EQ(music().player()->stream()->resource_path(), "music/night.wav");
  EXPECT_LT(music().output_volume(), 0.2);
  seconds(0.5);
  EXPECT_NEAR(music().output_volume(), 1.0, 1e-6);
  EXPECT_EQ(current_music(), "uid://music_night");
  EXPECT_EQ(log.count("Start playing Music..."), 2u);
}

TEST_F(MusicTest, TheTrackThatPlaysIsNotRestartedButStillCountsAsHeard) {
  music().play_music("uid://music_day");
  seconds(2.0);
  const double position = music().player()->get_playback_position();
  file().set_unlockable_unlocked("music/uid://music_day", false);
  log.clear();

  music().play_music("uid://music_day");
  EXPECT_EQ(log.lines, (Lines{"Loading music for UID: uid://music_day"}));
  EXPECT_TRUE(heard("uid://music_day"));
  EXPECT_NEAR(music().output_volume(), 1.0, 1e-6);
  EXPECT_GE(music().player()->get_playback_position(), position);

  // play_track with the playing stream: no fade either.
  music().play_track(music().player()->stream());
  frames(1);
  EXPECT_NEAR(music().output_volume(), 1.0, 1e-6);
}

TEST_F(MusicTest, PlayTrackUnlocksByIdentifierWhenThePathHasOneElseByPath) {
  music().play_track(load("music/night.wav"));
  EXPECT_TRUE(heard("uid://music_night"));
  EXPECT_FALSE(heard("music/night.wav"));
  music().play_track(load("music/loose.wav"));
  EXPECT_TRUE(heard("music/loose.wav"));
  // A stream made in memory has no path and unlocks nothing.
  std::string error;
  music().play_track(AudioStream::from_bytes(testing::make_wav(1.0), error));
  EXPECT_FALSE(heard(""));
}

TEST_F(MusicTest, AnIdentifierThatDoesNotLoadChangesNothing) {
  music().play_music("uid://music_day");
  seconds(1.1);
  log.clear();
  music().play_music("uid://music_gone");
  EXPECT_EQ(current_music(), "uid://music_day");
  EXPECT_FALSE(heard("uid://music_gone"));
  EXPECT_TRUE(music().player()->is_playing());
  EXPECT_EQ(music().player()->stream()->resource_path(), "music/day.wav");
  EXPECT_TRUE(log.contains("Loading music for UID: uid://music_gone"));
}

TEST_F(MusicTest, AnEmptyIdentifierFadesOutAndRecordsNoTrack) {
  music().play_music("uid://music_day");
  seconds(1.1);
  log.clear();
  music().play_music("");
  EXPECT_EQ(log.lines, (Lines{"Loading music for UID: ", "No UID specified! Fading out music!"}));
  EXPECT_EQ(current_music(), "");
  seconds(0.6);
  EXPECT_FALSE(music().player()->is_playing());
  EXPECT_EQ(music().player()->stream(), nullptr);
}

TEST_F(MusicTest, ARoomLoadAppliesTheStorysMuteAtOnceAndItsTrack) {
  music().play_music("uid://music_day");
  seconds(1.1);

  // Same track: untouched, but muted at once as the story asks.
  runner->variables().write("current_music_mute", Value(true));
  events().room.on_load.emit();
  EXPECT_EQ(music().output_volume(), 0.0);
  EXPECT_TRUE(music().is_muted());
  EXPECT_TRUE(music().player()->is_playing());

  // Another track takes its place; unmuted at once, it fades in.
  runner->variables().write("current_music_mute", Value(false));
  runner->variables().write("current_music", Value("uid://music_night"));
  events().room.on_load.emit();
  seconds(1.1);
  EXPECT_EQ(music().player()->stream()->resource_path(), "music/night.wav");
  EXPECT_NEAR(music().output_volume(), 1.0, 1e-6);

  // No track: the music fades out.
  runner->variables().write("current_music", Value(""));
  events().room.on_load.emit();
  seconds(0.6);
  EXPECT_FALSE(music().player()->is_playing());
}

// A room that mutes on entering starts its fade before the room load arrives; the load must not
// cut that fade to silence at once.
TEST_F(MusicTest, ARoomLoadLeavesAMuteFadeThatIsAlreadyHeadingThere) {
  music().play_music("uid://music_day");
  seconds(1.1);
  music().mute_music();
  seconds(0.1);
  events().room.on_load.emit();
  EXPECT_GT(music().output_volume(), 0.1);
  seconds(0.5);
  EXPECT_EQ(music().output_volume(), 0.0);

  // The opposite state still applies at once.
  music().unmute_music();
  seconds(0.1);
  runner->variables().write("current_music_mute", Value(true));
  events().room.on_load.emit();
  EXPECT_EQ(music().output_volume(), 0.0);
}

TEST_F(MusicTest, MuteAndUnmuteRecordTheStateAndFadeTheOutputOnly) {
  music().play_music("uid://music_day");
  seconds(1.1);
  music().mute_music();
  EXPECT_EQ(runner->get_variable("current_music_mute"), Value(true));
  seconds(0.25);
  EXPECT_GT(music().output_volume(), 0.1);  // halfway down
  EXPECT_LT(music().output_volume(), 0.9);
  seconds(0.3);
  EXPECT_EQ(music().output_volume(), 0.0);
  EXPECT_NEAR(music().base_volume(), 1.0, 1e-6);

  tree.set_paused(true);  // the unmute fade runs through the pause
  music().unmute_music(1.0);
  EXPECT_EQ(runner->get_variable("current_music_mute"), Value(false));
  seconds(1.05);
  EXPECT_NEAR(music().output_volume(), 1.0, 1e-6);
  EXPECT_TRUE(music().player()->is_playing());
}

}  // namespace
}  // namespace zad::game
