/*
 * Starts one half-second effect, then another 0.3 s later, through the sounds service, and checks
 * that the second takes over, that both are logged, and that is_playing() and the "playing" value
 * agree.
 */
#include "game/services/sounds.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_stream_player.h"
#include "engine/audio/test_sounds.h"
#include "game/game_test_tree.h"
#include "support/log_capture.h"

namespace zad::game {
namespace {

class SoundsTest : public testing::GameTestTree {
protected:
  SoundsTest() {
    for (const char* path : {"sounds/door_open.wav", "sounds/door_rattle.wav"}) {
      // Both effects last 0.5 s, and the waits depend on it: 0.65 s after the first starts it
      // would be over, while the second is only 0.35 s in.
      const auto bytes = testing::make_wav(0.5);
      write_content(path, std::string(bytes.begin(), bytes.end()));
    }
    start_services();
  }
};

TEST_F(SoundsTest, ASecondEffectCutsTheFirstAndPlayingSaysWhenOneSounds) {
  testing::LogCapture log;
  EXPECT_FALSE(sounds().is_playing());
  sounds().play_sfx(loader.load_as<AudioStream>("sounds/door_open.wav"));
  seconds(0.3);
  sounds().play_sfx(loader.load_as<AudioStream>("sounds/door_rattle.wav"));
  EXPECT_EQ(log.lines,
            (std::vector<std::string>{"Playing sound: sounds/door_open.wav", "Playing sound: sounds/door_rattle.wav"}));
  EXPECT_EQ(sounds().get("playing"), Value(true));
  // The rattle plays from its start: it still sounds after the door sound would have ended.
  seconds(0.35);
  EXPECT_TRUE(sounds().is_playing());
  seconds(0.3);
  EXPECT_FALSE(sounds().is_playing());
  EXPECT_EQ(sounds().get("playing"), Value(false));
}

}  // namespace
}  // namespace zad::game
