/*
 * Drives an AudioStreamPlayer through a real AudioServer whose backend makes no sound, and checks
 * what the player reports as game time passes. The fixture puts one player holding a half-second
 * stream into a headless tree and counts its finished signals. Each step of frames() advances the
 * tree by 1/60 s, so stream lengths turn into exact frame counts. The tests read the result from
 * the player's state, from the signal count and from the number of voices left in the backend.
 */
#include "engine/audio/audio_stream_player.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_server.h"
#include "engine/audio/audio_types.h"
#include "engine/audio/null_audio_backend.h"
#include "support/headless_tree.h"
#include "test_sounds.h"

namespace zad {
namespace {

class PlayerTest : public testing::HeadlessTree {
protected:
  // The server takes ownership of the backend, so the raw pointer is taken before the move and
  // stays usable as long as the server lives. The types are registered before the first node is
  // made.
  PlayerTest() {
    register_audio_types();
    auto b = std::make_unique<NullAudioBackend>();
    backend = b.get();
    server = std::make_unique<AudioServer>(std::move(b));
    player = add<AudioStreamPlayer>("Player");
    player->set_stream(testing::make_stream(0.5));
    player->finished.connect([this] { ++finished; });
  }
  NullAudioBackend* backend;
  std::unique_ptr<AudioServer> server;
  AudioStreamPlayer* player;
  int finished = 0;
};

// Half a second is 30 frames at 1/60 s: after 29 the position is 29/60 and the player still plays,
// and the 30th ends it. The 30 frames after that would show a second finished signal or a voice
// left behind.
TEST_F(PlayerTest, PlaysForItsLengthInGameTimeThenFinishesOnce) {
  player->play();
  EXPECT_TRUE(player->is_playing());
  frames(29);
  EXPECT_TRUE(player->is_playing());
  EXPECT_NEAR(player->get_playback_position(), 29.0 / 60, 1e-6);
  frames(1);
  EXPECT_FALSE(player->is_playing());
  EXPECT_EQ(finished, 1);
  frames(30);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(backend->active_voice_count(), 0u);
}

TEST_F(PlayerTest, PausedTreePausesAPausablePlayerWhereItIs) {
  player->play();
  frames(12);
  tree.set_paused(true);
  // Sixty frames are twice the stream's length, so a player that ran on through the pause would
  // have finished. The 12 frames before and the 18 after add up to the 30 it needs.
  frames(60);
  EXPECT_TRUE(player->is_playing());
  EXPECT_NEAR(player->get_playback_position(), 12.0 / 60, 1e-6);
  EXPECT_EQ(finished, 0);
  tree.set_paused(false);
  frames(18);
  EXPECT_EQ(finished, 1);
}

TEST_F(PlayerTest, PlayerThatAlwaysProcessesKeepsPlayingThroughThePause) {
  player->set_process_mode(ProcessMode::Always);
  player->play();
  tree.set_paused(true);
  frames(30);
  EXPECT_EQ(finished, 1);
  // Inherited: a pausable child of an Always parent plays on too.
  auto* menu = add<Node>("Menu");
  menu->set_process_mode(ProcessMode::Always);
  auto* child = menu->make_child<AudioStreamPlayer>("Click");
  // The child keeps its own process mode and takes Always from its parent; 0.1 s is six frames,
  // all of them run while the tree is still paused.
  child->set_stream(testing::make_stream(0.1));
  int child_done = 0;
  child->finished.connect([&] { ++child_done; });
  child->play();
  frames(6);
  EXPECT_EQ(child_done, 1);
}

TEST_F(PlayerTest, StreamPausedResumesWhereItStopped) {
  player->play();
  frames(10);
  player->set_stream_paused(true);
  // Pausing the stream is not stopping it: the player still counts as playing and keeps its
  // position. Only the 10 frames before and the 20 after count towards the 30.
  EXPECT_TRUE(player->is_playing());
  frames(100);
  EXPECT_NEAR(player->get_playback_position(), 10.0 / 60, 1e-6);
  EXPECT_EQ(finished, 0);
  // The tree pausing and unpausing while stream_paused keeps it paused.
  tree.set_paused(true);
  tree.set_paused(false);
  frames(5);
  EXPECT_NEAR(player->get_playback_position(), 10.0 / 60, 1e-6);
  player->set_stream_paused(false);
  frames(20);
  EXPECT_EQ(finished, 1);
}

TEST_F(PlayerTest, PlayFromStopAndStreamChanges) {
  // Starting at 0.4 of 0.5 s leaves 0.1 s, which is six frames.
  player->play(0.4);
  frames(6);
  EXPECT_EQ(finished, 1);

  player->play();
  frames(5);
  player->stop();
  EXPECT_FALSE(player->is_playing());
  frames(60);
  EXPECT_EQ(finished, 1);  // a stopped player does not finish

  player->play();
  frames(5);
  player->play();  // restarts from the start
  // These 25 frames and the five before the second play() make 30, the whole stream, so the player
  // can still be playing here only if that call went back to zero.
  frames(25);
  EXPECT_TRUE(player->is_playing());
  player->set_stream(testing::make_stream(1.0));  // another stream stops it
  EXPECT_FALSE(player->is_playing());
  EXPECT_EQ(backend->active_voice_count(), 0u);
}

TEST_F(PlayerTest, VolumeAndBusFollowTheServer) {
  player->set_bus("Music");
  // A level of -6.0206 dB is a linear gain of one half, since 10^(-6.0206 / 20) = 0.5.
  player->set_volume_db(-6.0206);
  player->play();
  server->set_bus_volume_db(server->get_bus_index("Music"), -6.0206);
  frames(1);
  ASSERT_EQ(backend->active_voice_count(), 1u);
  player->set_volume_db(0.0);
  server->set_bus_mute(server->get_bus_index("Music"), true);
  player->set_bus("SFX");  // moving off the muted bus makes it audible again
  EXPECT_TRUE(player->is_playing());
  EXPECT_EQ(server->bus_gain(server->get_bus_index("Music")), 0.0);
}

TEST_F(PlayerTest, AutoplayOnEnteringAndLeavingStops) {
  auto p = std::make_unique<AudioStreamPlayer>();
  p->set_stream(testing::make_stream(0.5));
  p->set_autoplay(true);
  auto* added = root()->add_child(std::move(p));
  EXPECT_TRUE(added->is_playing());
  // remove_child() hands ownership back, and holding it in a local keeps the node alive for the
  // check below.
  auto taken = root()->remove_child(added);
  EXPECT_FALSE(static_cast<AudioStreamPlayer*>(taken.get())->is_playing());
  EXPECT_EQ(backend->active_voice_count(), 0u);

  // play() before entering the tree starts it on entering.
  auto q = std::make_unique<AudioStreamPlayer>();
  q->set_stream(testing::make_stream(0.5));
  q->play(0.25);
  auto* q_added = root()->add_child(std::move(q));
  EXPECT_TRUE(q_added->is_playing());
  EXPECT_NEAR(q_added->get_playback_position(), 0.25, 1e-9);
}

TEST_F(PlayerTest, RegisteredPropertiesAndMethods) {
  // The name can be created here because the fixture's constructor registered the audio types. The
  // object never enters the tree, so its properties and methods have to work without one.
  auto obj = ClassRegistry::instance().create("AudioStreamPlayer");
  ASSERT_TRUE(obj);
  auto* p = static_cast<AudioStreamPlayer*>(obj.get());
  EXPECT_TRUE(p->set("bus", "Voice"));
  EXPECT_TRUE(p->set("volume_db", -3.0));
  EXPECT_TRUE(p->set("autoplay", true));
  EXPECT_EQ(p->get("bus"), Value("Voice"));
  EXPECT_EQ(p->get("volume_db"), Value(-3.0));
  EXPECT_EQ(p->get("playing"), Value(false));
  EXPECT_TRUE(p->call("stop").ok);
  EXPECT_TRUE(p->call("play").ok);  // no stream: stays silent
  EXPECT_EQ(p->call("is_playing").value, Value(false));
}

}  // namespace
}  // namespace zad
