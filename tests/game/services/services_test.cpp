/*
 * Starts the game services on a test tree and checks their start order, how they are reached, and
 * how music, languages and sounds behave once running. Services are nodes under the tree's root,
 * found through free functions such as music() and, by timelines, by name through the dialogue
 * runner. Tests advance the tree by frames or seconds and then read the services, the runner's
 * variables or the captured log. Whatever the start itself reads, such as content files and story
 * variables, has to be in place before start_services().
 */
#include "game/services/services.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_stream_player.h"
#include "engine/audio/test_sounds.h"
#include "game/game_test_tree.h"
#include "game/services/analytics.h"
#include "game/services/custom_narrative_events.h"
#include "game/services/events.h"
#include "game/services/file.h"
#include "game/services/global.h"
#include "game/services/languages.h"
#include "game/services/music.h"
#include "game/services/sounds.h"
#include "narrative/saves/save_store.h"
#include "support/log_capture.h"

namespace zad::game {
namespace {

using ServicesTest = testing::GameTestTree;

TEST_F(ServicesTest, AreCreatedUnderTheRootInTheStartOrderAndReachableByName) {
  start_services();
  std::vector<std::string> names;
  for (const auto& child : root()->children()) names.push_back(child->name());
  // The whole list is compared, so adding, renaming or moving a service fails here. The runner
  // comes first because the fixture has made it before the services start.
  EXPECT_EQ(names, (std::vector<std::string>{"DialogueRunner", "Events", "Global", "CustomNarrativeEvents", "File",
                                             "Music", "Sounds", "Analytics", "Languages"}));
  EXPECT_TRUE(has_game_services());
  EXPECT_EQ(&dialogue_runner(), runner);
  EXPECT_EQ(&events(), root()->get_node("Events"));
  EXPECT_EQ(&languages(), root()->get_node("Languages"));
  // Timelines call the services by their names.
  for (const char* name : {"CustomNarrativeEvents", "File", "Music", "Analytics", "Languages"}) {
    EXPECT_EQ(runner->find_service(name), root()->get_node(name)) << name;
  }
}

TEST_F(ServicesTest, WithoutARunnerTheRecordMakesOne) {
  // The fixture's runner is already in the tree but is not picked up; without one passed in, a
  // second is made. The record has to be held, since current() becomes null as soon as it is
  // destroyed.
  auto own = create_game_services(tree);
  EXPECT_TRUE(own->dialogue_runner.valid());
  EXPECT_NE(&dialogue_runner(), runner);
  own.reset();
  EXPECT_EQ(GameServices::current(), nullptr);
  EXPECT_FALSE(has_game_services());
}

// Until the first frame has run the current slot name is empty, so code that runs during the start
// cannot rely on it.
TEST_F(ServicesTest, FileSetsTheCurrentSlotOneFrameAfterItStarts) {
  start_services();
  EXPECT_FALSE(file().is_started());
  EXPECT_EQ(global().current_slot_name, "");
  frames(1);
  EXPECT_TRUE(file().is_started());
  EXPECT_EQ(global().current_slot_name, file().default_slot_name());
  EXPECT_FALSE(file().default_slot_name().empty());
}

TEST_F(ServicesTest, MusicWaitsForTheRunnerAndPlaysTheStorysTrack) {
  const auto bytes = testing::make_wav(5.0);
  write_content("music/day.wav", std::string(bytes.begin(), bytes.end()));
  runner->variables().write("current_music", Value("music/day.wav"));
  testing::LogCapture log;
  start_services();
  frames(1);
  EXPECT_TRUE(log.contains("Loading music for UID: music/day.wav"));
  // Longer than the fade in, which keeps the track waiting for about half a second and raises the
  // volume over the next half.
  seconds(1.2);
  EXPECT_TRUE(music().player()->is_playing());
  EXPECT_EQ(music().player()->bus(), "Music");
  EXPECT_NEAR(music().output_volume(), 1.0, 1e-6);

  // The same track again changes nothing.
  log.clear();
  music().play_music("music/day.wav");
  // A restart would also log that the music starts playing; the single line shows the call ended
  // after recognising the track.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"Loading music for UID: music/day.wav"}));
}

// A fade out ends by stopping the player and dropping its stream. If that last step survived the
// new track, it would stop the wrong music.
TEST_F(ServicesTest, AFadeOutInterruptedByANewTrackNeverStopsIt) {
  start_services();
  std::string error;
  auto first = AudioStream::from_bytes(testing::make_wav(20.0), error);
  auto second = AudioStream::from_bytes(testing::make_wav(20.0), error);
  ASSERT_TRUE(first && second);
  music().play_track(first);
  seconds(1.2);
  tree.set_paused(true);  // music and its fades run through the pause
  music().fade_out();
  seconds(0.2);
  EXPECT_LT(music().output_volume(), 1.0);
  music().play_track(second);
  // Long enough for the interrupted fade out to have reached its end, had it still been running,
  // and for the new track's fade in to finish.
  seconds(2.0);
  EXPECT_EQ(music().player()->stream(), second);
  EXPECT_TRUE(music().player()->is_playing());
  EXPECT_NEAR(music().output_volume(), 1.0, 1e-6);
}

// The output depends on two things: the base volume, which follows the track's fades, and the
// mute, which holds the output at silence without stopping those fades.
TEST_F(ServicesTest, MutingHoldsSilenceWhileTheBaseVolumeRises) {
  start_services();
  std::string error;
  auto track = AudioStream::from_bytes(testing::make_wav(20.0), error);
  ASSERT_TRUE(track);
  music().unmute_music(0.0);
  EXPECT_EQ(music().output_volume(), 0.0);  // nothing ever played: the base volume is 0
  music().play_track(track);
  seconds(0.7);  // fade in has begun
  music().mute_music(0.0);
  EXPECT_EQ(music().output_volume(), 0.0);
  // The mute came 0.7 seconds into the fade in; by 1.2 seconds the base volume has reached 1
  // unheard, so unmuting later goes straight back to full volume.
  seconds(0.5);
  EXPECT_EQ(music().output_volume(), 0.0);
  EXPECT_NEAR(music().base_volume(), 1.0, 1e-6);
  EXPECT_EQ(runner->get_variable("current_music_mute"), Value(true));
  music().unmute_music();
  seconds(0.6);
  EXPECT_NEAR(music().output_volume(), 1.0, 1e-6);
}

TEST_F(ServicesTest, LanguagesAppliesTheFirstLanguageAtStartAndClampsIndices) {
  testing::LogCapture log;
  start_services();
  EXPECT_TRUE(log.contains("Changing Language to en..."));
  struct Case {
    int index;
    int applied;
    const char* line;
  };
  // Indices run from 0 to 5: 3 is taken as it is, 9 is lowered to 5 and -2 is raised to 0.
  const Case cases[] = {{3, 3, "Changing Language to zh..."},
                        {9, 5, "Changing Language to es..."},
                        {-2, 0, "Changing Language to en..."}};
  for (const Case& c : cases) {
    log.clear();
    languages().change_locale(c.index);
    EXPECT_EQ(languages().current_index(), c.applied);
    EXPECT_EQ(log.lines, (std::vector<std::string>{c.line}));
  }
  // Every change is reported to analytics, which sends nothing without consent.
  EXPECT_EQ(analytics().events_requested(), 4);
  EXPECT_FALSE(analytics().has_consent());

  // Stored choices come back at the next start; an unstored one does not overwrite them.
  languages().change_locale(1, true);
  // The second argument decides whether the choice is stored: index 4 applies now, but the stored
  // value stays 1.
  languages().change_locale(4, false);
  EXPECT_EQ(runner->saves().global_info(Languages::LANGUAGE_KEY), Value(1));
  log.clear();
  // A second node under another name stands in for the next run: on joining the tree it reads the
  // stored index 1 and applies de.
  root()->make_child<Languages>("NextRunsLanguages");
  EXPECT_EQ(log.lines, (std::vector<std::string>{"Changing Language to de..."}));
}

TEST_F(ServicesTest, SoundsPlayOneEffectAtATimeAndLogIt) {
  start_services();
  std::string error;
  auto a = AudioStream::from_bytes(testing::make_wav(1.0), error);
  auto b = AudioStream::from_bytes(testing::make_wav(1.0), error);
  testing::LogCapture log;
  sounds().play_sfx(a);
  sounds().play_sfx(b);
  // A null sound is logged like the others but leaves b on the player, hence three log lines and b
  // as the stream.
  sounds().play_sfx(nullptr);
  EXPECT_EQ(sounds().player()->stream(), b);
  EXPECT_EQ(sounds().player()->bus(), "SFX");
  EXPECT_EQ(log.count("Playing sound: "), 3u);

  // A click under the pause menu still plays out.
  tree.set_paused(true);
  const double before = sounds().player()->get_playback_position();
  seconds(0.2);
  EXPECT_GT(sounds().player()->get_playback_position(), before + 0.1);
}

}  // namespace
}  // namespace zad::game
