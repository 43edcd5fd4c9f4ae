/*
 * Tests the audio server's buses, volumes and voice lifetimes, mostly on a null backend where
 * update() moves time on, so no test there waits. Gains are read from the backend, past the
 * server, to show that a change reaches voices already playing. The last two tests open a device
 * backend through SDL: one with a driver that does not exist, one with the dummy driver, which
 * plays in real time and has to be polled.
 */
#include "engine/audio/audio_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "engine/audio/null_audio_backend.h"
#include "support/log_capture.h"
#include "test_sounds.h"

namespace zad {
namespace {

class AudioServerTest : public ::testing::Test {
protected:
  AudioServerTest() {
    auto b = std::make_unique<NullAudioBackend>();
    // Kept for reading gains; the server owns the backend from the next line on.
    backend = b.get();
    server = std::make_unique<AudioServer>(std::move(b));
  }
  NullAudioBackend* backend;
  std::unique_ptr<AudioServer> server;
};

TEST_F(AudioServerTest, HasTheFiveBusesByNameAllSendingToMaster) {
  // Constructing a server makes it the current one.
  EXPECT_EQ(AudioServer::current(), server.get());
  EXPECT_TRUE(server->is_null_backend());
  const char* names[] = {"Master", "Music", "SFX", "Voice", "MenuSound"};
  for (const char* n : names) {
    const int i = server->get_bus_index(n);
    ASSERT_GE(i, 0) << n;
    EXPECT_EQ(server->get_bus_name(i), n);
    EXPECT_EQ(server->get_bus_volume_db(i), 0.0);
    EXPECT_FALSE(server->is_bus_mute(i));
    // Master ends the chain and sends to nothing.
    EXPECT_EQ(server->get_bus_send(i), i == 0 ? "" : "Master");
  }
  EXPECT_EQ(server->get_bus_index("Ambience"), -1);
  EXPECT_EQ(server->get_bus_name(99), "");
}

TEST_F(AudioServerTest, DecibelConversions) {
  const struct {
    double linear;
    double db;
  } cases[] = {{1.0, 0.0}, {2.0, 6.0206}, {0.5, -6.0206}, {0.1, -20.0}};
  // Decibels are 20 * log10(linear): 2.0 gives 6.0206 and 0.1 gives -20. Zero has no finite level,
  // while SILENCE_DB turns back into exactly 0.
  for (const auto& c : cases) {
    EXPECT_NEAR(AudioServer::linear_to_db(c.linear), c.db, 1e-3);
    EXPECT_NEAR(AudioServer::db_to_linear(c.db), c.linear, 1e-4);
  }
  EXPECT_TRUE(std::isinf(AudioServer::linear_to_db(0.0)));
  EXPECT_EQ(AudioServer::db_to_linear(AudioServer::SILENCE_DB), 0.0);
}

TEST_F(AudioServerTest, BusVolumeAndMuteReachPlayingVoicesThroughMaster) {
  auto sound = testing::make_stream(2.0);
  const int master = server->get_bus_index("Master");
  const int music = server->get_bus_index("Music");
  const int sfx = server->get_bus_index("SFX");
  // A voice's gain is its own volume times its bus times Master. Here m starts at 0.5 * 1 * 1,
  // since -6.0206 dB is one half.
  const VoiceId m = server->play(*sound, "Music", -6.0206);
  const VoiceId s = server->play(*sound, "SFX", 0.0);
  const VoiceId unknown_bus = server->play(*sound, "NoSuchBus", 0.0);  // goes to Master
  ASSERT_TRUE(m && s && unknown_bus);
  EXPECT_NEAR(backend->gain(m), 0.5, 1e-4);

  // Doubling Music brings m to 0.5 * 2 = 1. Halving Master then brings m back to 0.5 and takes the
  // other two, which started at 1, to 0.5 as well.
  server->set_bus_volume_db(music, 6.0206);
  EXPECT_NEAR(backend->gain(m), 1.0, 1e-4);
  server->set_bus_volume_db(master, -6.0206);
  EXPECT_NEAR(backend->gain(m), 0.5, 1e-4);
  EXPECT_NEAR(backend->gain(s), 0.5, 1e-4);
  EXPECT_NEAR(backend->gain(unknown_bus), 0.5, 1e-4);

  server->set_bus_mute(music, true);
  EXPECT_EQ(backend->gain(m), 0.0);
  EXPECT_NEAR(backend->gain(s), 0.5, 1e-4);                     // the other bus is untouched
  EXPECT_NEAR(server->get_bus_volume_db(music), 6.0206, 1e-9);  // mute keeps the volume
  server->set_bus_mute(music, false);
  EXPECT_NEAR(backend->gain(m), 0.5, 1e-4);

  server->set_bus_mute(master, true);  // Master silences everything
  EXPECT_EQ(backend->gain(m), 0.0);
  EXPECT_EQ(backend->gain(s), 0.0);
  EXPECT_EQ(server->bus_gain(sfx), 0.0);
  server->set_bus_mute(master, false);

  server->set_voice_volume_db(s, AudioServer::SILENCE_DB);
  EXPECT_EQ(backend->gain(s), 0.0);
  // On SFX the voice loses Music's doubling, leaving its own half and Master's half: 0.25.
  server->set_voice_bus(m, "SFX");
  EXPECT_NEAR(backend->gain(m), 0.5 * 0.5, 1e-4);  // its own -6 dB and Master's -6 dB
}

TEST_F(AudioServerTest, CustomBusRoutingAndSendLoopsAreSafe) {
  const int amb = server->add_bus("Ambience", "Music");
  // Adding a name that exists answers the same bus and keeps its send: the gain below is still
  // Music's -20 dB, or 0.1.
  EXPECT_EQ(server->add_bus("Ambience"), amb);
  server->set_bus_volume_db(server->get_bus_index("Music"), -20.0);
  EXPECT_NEAR(server->bus_gain(amb), 0.1, 1e-6);
  server->set_bus_send(server->get_bus_index("Music"), "Ambience");  // a mistaken loop
  // With Music and Ambience sending to each other, following the chain must still come to an end.
  // The test asks for a finite gain and leaves its value open.
  EXPECT_TRUE(std::isfinite(server->bus_gain(amb)));
}

TEST_F(AudioServerTest, VoicesEndAfterTheirLengthInGameTime) {
  auto sound = testing::make_stream(0.5);
  auto loop = testing::make_stream(0.5, true);
  const VoiceId once = server->play_sound(*sound);
  const VoiceId looping = server->play(*loop, "Music", 0.0);
  // Starts 0.4 s into a 0.5 s sound, so 0.1 s or 6 frames remain.
  const VoiceId late = server->play(*sound, "SFX", 0.0, 0.4);
  for (int i = 0; i < 6; ++i) server->update(1.0 / 60);
  EXPECT_FALSE(server->is_voice_active(late));
  // 6 + 23 = 29 frames, one short of the sound's 0.5 s.
  for (int i = 0; i < 23; ++i) server->update(1.0 / 60);
  EXPECT_TRUE(server->is_voice_active(once));
  server->update(1.0 / 60);  // the 30th frame: 0.5 s
  EXPECT_FALSE(server->is_voice_active(once));
  EXPECT_TRUE(server->is_voice_active(looping));
  // The loop has wrapped exactly once and is back at its start.
  EXPECT_NEAR(server->voice_position(looping), 0.0, 1e-6);
  EXPECT_EQ(server->play(*sound, "SFX", 0.0, 0.6), 0u);  // starting past the end plays nothing
}

TEST(AudioDevice, WithoutADeviceFallsBackToNullWithOneWarning) {
  testing::LogCapture logs;
  const char* old = std::getenv("SDL_AUDIODRIVER");
  // Copied because the pointer from getenv() may not survive the setenv() below.
  const std::string saved = old ? old : "";
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  auto backend = AudioServer::open_device_backend();
  // Restored before the checks, so a failed ASSERT cannot leave the bad driver to later tests. A
  // variable that was not set is removed, not left empty.
  if (old) {
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
  ASSERT_TRUE(backend);
  EXPECT_STREQ(backend->name(), "null");
  EXPECT_EQ(logs.count("running without sound"), 1u);
  EXPECT_EQ(logs.lines.size(), 1u);
}

// The real mixer on SDL's dummy driver, which plays in real time.
TEST(AudioDevice, SdlBackendPlaysPausesAndEnds) {
  // The 0 keeps a driver that the environment has already chosen.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  testing::LogCapture logs;
  auto backend = AudioServer::open_device_backend();
  ASSERT_STREQ(backend->name(), "sdl") << (logs.lines.empty() ? "" : logs.lines[0]);
  AudioServer server(std::move(backend));
  auto sound = testing::make_stream(0.15);
  const VoiceId v = server.play(*sound, "SFX", 0.0);
  ASSERT_NE(v, 0u);
  // 0.05 s of the sound remain for this voice, so it ends while the first one is paused.
  const VoiceId v2 = server.play(*sound, "SFX", 0.0, 0.1);  // a second voice, part-way in
  ASSERT_NE(v2, 0u);
  server.set_voice_paused(v, true);
  // Waits at most 400 * 5 ms = 2 s, so a voice that does not end fails the test instead of hanging
  // it. update() gets 0 because the device keeps the time here; it is called so that the server
  // notices ended voices.
  for (int i = 0; i < 400 && server.is_voice_active(v2); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    server.update(0.0);
  }
  EXPECT_FALSE(server.is_voice_active(v2));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // longer than the whole sound
  server.update(0.0);
  EXPECT_TRUE(server.is_voice_active(v));  // paused voices wait
  server.set_voice_paused(v, false);
  bool ended = false;
  for (int i = 0; i < 400 && !ended; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    server.update(0.0);
    ended = !server.is_voice_active(v);
  }
  EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace zad
