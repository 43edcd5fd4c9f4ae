/*
 * Tests a player whose play() calls overlap, each in a voice of its own, against a null backend
 * that needs no device. The tree's frames move the sounds on, and the backend's voice count shows
 * what the player really holds.
 */
#include "engine/audio/audio_one_shot_player.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_server.h"
#include "engine/audio/null_audio_backend.h"
#include "support/headless_tree.h"
#include "test_sounds.h"

namespace zad {
namespace {

class OneShotTest : public testing::HeadlessTree {
protected:
  OneShotTest() {
    auto b = std::make_unique<NullAudioBackend>();
    // Taken before the server becomes the owner; valid as long as the server lives.
    backend = b.get();
    server = std::make_unique<AudioServer>(std::move(b));
    ticks = add<AudioOneShotPlayer>("Ticks");
    // 0.1 s is 6 frames, and at most 3 voices sound at once.
    ticks->set_stream(testing::make_stream(0.1));
    ticks->set_max_voices(3);
  }
  NullAudioBackend* backend;
  std::unique_ptr<AudioServer> server;
  AudioOneShotPlayer* ticks;
};

TEST_F(OneShotTest, OverlapsUpToTheLimitAndCutsTheOldest) {
  // The starts are one frame apart, so no voice has run its 6 frames by the end of the loop; it is
  // the limit that cuts the first two.
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(ticks->play());
    frames(1);
  }
  EXPECT_EQ(ticks->playing_count(), 3);
  EXPECT_EQ(backend->active_voice_count(), 3u);
  frames(6);
  EXPECT_EQ(ticks->playing_count(), 0);  // each ends after its own 0.1 s
}

TEST_F(OneShotTest, FollowsThePauseAndStopsOnLeaving) {
  ticks->play();
  frames(2);
  tree.set_paused(true);
  frames(30);
  EXPECT_EQ(ticks->playing_count(), 1);  // waiting, not ended
  ticks->play();                         // started during the pause: waits too
  frames(30);
  EXPECT_EQ(ticks->playing_count(), 2);
  tree.set_paused(false);
  // The first voice had run 2 frames before the pause and the second none, so 7 frames are enough
  // for both.
  frames(7);
  EXPECT_EQ(ticks->playing_count(), 0);

  ticks->play();
  ticks->play();
  // `taken` keeps the node alive, so it is leaving the tree that stops the voices, not
  // destruction.
  auto taken = root()->remove_child(ticks);
  EXPECT_EQ(backend->active_voice_count(), 0u);
}

}  // namespace
}  // namespace zad
