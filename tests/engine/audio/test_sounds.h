#pragma once
// Small sound files made in memory for the audio tests: a 16-bit PCM WAV of a given length (with
// an optional sampler loop) and the two Ogg pages whose headers the stream reads.

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_stream.h"

namespace zad::testing {

inline void put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
inline void put16(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
inline void put_tag(std::vector<uint8_t>& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}

inline std::vector<uint8_t> make_wav(double seconds, int rate = 22050, int channels = 1, bool loop = false) {
  const uint32_t frames = static_cast<uint32_t>(seconds * rate);
  const uint32_t data_bytes = frames * static_cast<uint32_t>(channels) * 2;
  std::vector<uint8_t> b;
  put_tag(b, "RIFF");
  put32(b, 0);  // patched below
  put_tag(b, "WAVE");
  put_tag(b, "fmt ");
  put32(b, 16);
  put16(b, 1);
  put16(b, static_cast<uint16_t>(channels));
  put32(b, static_cast<uint32_t>(rate));
  put32(b, static_cast<uint32_t>(rate * channels * 2));
  put16(b, static_cast<uint16_t>(channels * 2));
  put16(b, 16);
  if (loop) {
    put_tag(b, "smpl");
    put32(b, 36 + 24);
    for (int i = 0; i < 7; ++i) put32(b, 0);
    put32(b, 1);  // one loop
    put32(b, 0);
    put32(b, 0);  // cue id
    put32(b, 0);  // type
    put32(b, 0);  // start
    put32(b, frames - 1);
    put32(b, 0);
    put32(b, 0);
  }
  put_tag(b, "data");
  put32(b, data_bytes);
  for (uint32_t i = 0; i < frames; ++i) {
    const auto s = static_cast<int16_t>(8000 * std::sin(i * 2 * M_PI * 440.0 / rate));
    for (int c = 0; c < channels; ++c) put16(b, static_cast<uint16_t>(s));
  }
  const uint32_t riff = static_cast<uint32_t>(b.size() - 8);
  for (int i = 0; i < 4; ++i) b[4 + i] = static_cast<uint8_t>(riff >> (8 * i));
  return b;
}

inline std::shared_ptr<AudioStream> make_stream(double seconds, bool loop = false) {
  std::string error;
  auto s = AudioStream::from_bytes(make_wav(seconds, 22050, 1, loop), error);
  return s;
}

// An Ogg page header with one segment carrying `packet`.
inline void ogg_page(std::vector<uint8_t>& b, uint64_t granule, const std::vector<uint8_t>& packet) {
  put_tag(b, "OggS");
  b.push_back(0);  // version
  b.push_back(0);  // flags
  put32(b, static_cast<uint32_t>(granule));
  put32(b, static_cast<uint32_t>(granule >> 32));
  put32(b, 1);  // serial
  put32(b, 0);  // sequence
  put32(b, 0);  // checksum (not checked by the header reader)
  b.push_back(1);
  b.push_back(static_cast<uint8_t>(packet.size()));
  b.insert(b.end(), packet.begin(), packet.end());
}

inline std::vector<uint8_t> make_ogg_headers(uint32_t rate, uint8_t channels, uint64_t total_samples) {
  std::vector<uint8_t> ident = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, channels};
  put32(ident, rate);
  for (int i = 0; i < 13; ++i) ident.push_back(0);
  std::vector<uint8_t> b;
  ogg_page(b, 0, ident);
  ogg_page(b, total_samples / 2, {9, 9, 9});
  ogg_page(b, total_samples, {7, 7});
  return b;
}

}  // namespace zad::testing
