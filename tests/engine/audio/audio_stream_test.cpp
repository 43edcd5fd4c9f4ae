/*
 * Checks how AudioStream reads format, length, rate, channels and loop flag from WAV and Ogg
 * bytes, and how it loads them from content. The bytes are built in memory by the helpers in
 * test_sounds.h, so each expected value follows from the arguments given to them. Failures come
 * back as a null stream, with an error text from from_bytes() or a logged warning from load().
 */
#include "engine/audio/audio_stream.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_types.h"
#include "engine/files/content_fs.h"
#include "engine/resources/resource_loader.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "test_sounds.h"

namespace zad {
namespace {

TEST(AudioStream, ReadsWavHeaders) {
  std::string error;
  auto mono = AudioStream::from_bytes(testing::make_wav(0.5, 22050, 1), error);
  ASSERT_TRUE(mono) << error;
  EXPECT_EQ(mono->format(), AudioStream::Format::Wav);
  EXPECT_NEAR(mono->length(), 0.5, 1e-4);
  EXPECT_EQ(mono->sample_rate(), 22050);
  EXPECT_EQ(mono->channels(), 1);
  EXPECT_FALSE(mono->loop());

  auto stereo_loop = AudioStream::from_bytes(testing::make_wav(1.25, 44100, 2, true), error);
  ASSERT_TRUE(stereo_loop) << error;
  EXPECT_NEAR(stereo_loop->length(), 1.25, 1e-4);
  EXPECT_EQ(stereo_loop->channels(), 2);
  EXPECT_TRUE(stereo_loop->loop());  // the sampler chunk marks a loop

  // A file cut short plays what it has.
  auto cut = testing::make_wav(1.0, 22050, 1);
  // One second of 16-bit mono at 22050 Hz is 44100 bytes of samples. Dropping 22050 of them leaves
  // 11025 samples, or 0.5 s, although the headers still announce the full second.
  cut.resize(cut.size() - 22050);
  auto shorter = AudioStream::from_bytes(cut, error);
  ASSERT_TRUE(shorter);
  EXPECT_NEAR(shorter->length(), 0.5, 1e-3);
}

TEST(AudioStream, ReadsOggLengthFromTheLastPage) {
  std::string error;
  // The last page carries the position 144000, and 144000 / 48000 gives 3 s. The page before it
  // carries half of that, so reading the wrong page would give 1.5 s.
  auto ogg = AudioStream::from_bytes(testing::make_ogg_headers(48000, 2, 48000 * 3), error);
  ASSERT_TRUE(ogg) << error;
  EXPECT_EQ(ogg->format(), AudioStream::Format::Ogg);
  EXPECT_EQ(ogg->channels(), 2);
  EXPECT_EQ(ogg->sample_rate(), 48000);
  EXPECT_NEAR(ogg->length(), 3.0, 1e-9);
}

TEST(AudioStream, RefusesWhatItCannotRead) {
  const struct {
    std::vector<uint8_t> bytes;
    const char* why;
  } cases[] = {
      {{}, "empty"},
      {{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, "no chunks"},
      {{'O', 'g', 'g', 'S', 1, 2, 3}, "short ogg"},
      {{'I', 'D', '3', 4, 0, 0}, "mp3"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(AudioStream::from_bytes(c.bytes, error)) << c.why;
    // A refusal has to explain itself: callers get the reason through the error string.
    EXPECT_FALSE(error.empty()) << c.why;
  }
}

TEST(AudioStream, LoadsThroughContentAndTheResourceLoader) {
  register_audio_types();
  testing::TempDir dir;
  const auto wav = testing::make_wav(0.25);
  dir.write("sounds/click.wav", std::string(wav.begin(), wav.end()));
  ContentFS fs;
  ASSERT_TRUE(fs.mount(dir.str()));
  auto direct = AudioStream::load("res://sounds/click.wav");
  ASSERT_TRUE(direct);
  EXPECT_EQ(direct->resource_path(), "sounds/click.wav");

  ResourceLoader loader(&fs);
  auto loaded = loader.load_as<AudioStream>("sounds/click.wav");
  ASSERT_TRUE(loaded);
  EXPECT_NEAR(loaded->length(), 0.25, 1e-4);
  EXPECT_EQ(loaded->resource_path(), "sounds/click.wav");

  testing::LogCapture logs;
  EXPECT_FALSE(AudioStream::load("sounds/none.wav"));
  EXPECT_TRUE(logs.contains("WARNING: Cannot load sound sounds/none.wav"));
}

}  // namespace
}  // namespace zad
