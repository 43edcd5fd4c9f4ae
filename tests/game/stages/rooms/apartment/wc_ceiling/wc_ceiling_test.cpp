/*
 * Checks that the toilet ceiling room mutes the music while it is in the tree and restores it on
 * leaving, by a fade both ways. The fixture plays a track up to full volume, and the test then
 * adds and removes the room while sampling the output volume halfway through and after each fade.
 */
#include "game/stages/rooms/apartment/wc_ceiling/wc_ceiling.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_stream_player.h"
#include "engine/audio/test_sounds.h"
#include "game/services/music.h"
#include "game/story_test_tree.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {
namespace {

using wc_ceiling::WcCeiling;

class WcCeilingTest : public testing::StoryTestTree {
protected:
  WcCeilingTest() {
    const auto bytes = testing::make_wav(30.0);
    write_content("music/day.wav", std::string(bytes.begin(), bytes.end()));
    write_content("resource_ids.json", R"({"uid://music_day": "music/day.wav"})");
    start_services();
    frames(2);
    add_story_timeline("zad_day1_wc_ceiling", "Ceiling tiles. Forty-one of them.\n");
    music().play_music("uid://music_day");
    // Lets the track reach full volume, which the test requires as its starting point.
    seconds(1.1);
  }

  // Hands the room over unattached, so that a test can connect its listeners before the room
  // enters the tree.
  std::unique_ptr<WcCeiling> make_room() {
    auto room = std::make_unique<WcCeiling>();
    room->set_name("WcCeiling");
    room->room_id = "wc_ceiling";
    return room;
  }
  bool story_mute() const { return runner->get_variable("current_music_mute").as_bool(); }

  testing::LogCapture log;
};

TEST_F(WcCeilingTest, EnteringFadesTheMusicOutBeforeTheEntryAndLeavingFadesItBackIn) {
  ASSERT_NEAR(music().output_volume(), 1.0, 1e-6);
  bool muted_at_entry = false;
  // Samples the mute at the moment the entry timeline starts; checking after add_child could not
  // show which of the two came first.
  runner->timeline_started.connect([&] { muted_at_entry = music().is_muted(); });

  WcCeiling* room = root()->add_child(make_room());
  EXPECT_EQ(current_timeline(), "zad_day1_wc_ceiling");
  EXPECT_TRUE(muted_at_entry);
  EXPECT_TRUE(story_mute());
  // A fade over the service's default time, not a cut.
  seconds(music().fade_time / 2);
  // A cut would already read 0 here, while a fade at its midpoint is well inside the band.
  EXPECT_GT(music().output_volume(), 0.2);
  EXPECT_LT(music().output_volume(), 0.8);
  seconds(music().fade_time / 2 + 0.1);
  EXPECT_EQ(music().output_volume(), 0.0);

  // The returned pointer keeps the room alive during the fade, so it is leaving the tree that
  // restores the music, not destruction.
  std::unique_ptr<Node> left = root()->remove_child(room);
  EXPECT_FALSE(music().is_muted());
  EXPECT_FALSE(story_mute());
  seconds(music().fade_time / 2);
  EXPECT_GT(music().output_volume(), 0.2);
  EXPECT_LT(music().output_volume(), 0.8);
  seconds(music().fade_time / 2 + 0.1);
  EXPECT_NEAR(music().output_volume(), 1.0, 1e-6);
  // The track played on underneath the whole time.
  EXPECT_TRUE(music().player()->is_playing());
}

}  // namespace
}  // namespace zad::game
