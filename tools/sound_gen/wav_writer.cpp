/*
 * Builds a complete 16-bit PCM WAV file in memory, then writes it to disk in one go. Header fields
 * and samples go through the little-endian helpers, so the bytes do not depend on the machine. The
 * result reaches its final name only after a complete write.
 */
#include "wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace zad::soundgen {

namespace {
// Lowest byte first: 44100 (0xAC44) becomes 44 AC 00 00.
void put32(std::string& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void put16(std::string& b, uint16_t v) {
  b.push_back(static_cast<char>(v & 0xFF));
  b.push_back(static_cast<char>(v >> 8));
}
// Clamping first keeps the product within 16 bits; -1 maps to -32767.
int16_t to_pcm(float s) { return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)); }
}  // namespace

bool write_wav(const std::string& path, const Buffer& left, const Buffer* right, bool loop) {
  const uint16_t channels = right ? 2 : 1;
  // With sides of unequal length the longer one is cut, so the loop below stays inside both.
  const uint32_t frames = static_cast<uint32_t>(right ? std::min(left.size(), right->size()) : left.size());
  const uint32_t data_bytes = frames * channels * 2;
  std::string b;
  b.reserve(data_bytes + 128);
  b += "RIFF";
  // Placeholder for the RIFF size, filled in once the whole length is known.
  put32(b, 0);
  b += "WAVEfmt ";
  put32(b, 16);
  put16(b, 1);
  put16(b, channels);
  put32(b, RATE);
  put32(b, RATE * channels * 2u);
  put16(b, static_cast<uint16_t>(channels * 2));
  put16(b, 16);
  if (loop) {
    b += "smpl";
    // Nine 4-byte fields, then one 24-byte loop record: 60 bytes.
    put32(b, 36 + 24);
    put32(b, 0);                        // manufacturer
    put32(b, 0);                        // product
    put32(b, 1000000000u / RATE);       // sample period in ns
    put32(b, 60);                       // MIDI unity note
    put32(b, 0);                        // pitch fraction
    put32(b, 0);                        // SMPTE format
    put32(b, 0);                        // SMPTE offset
    put32(b, 1);                        // one loop
    put32(b, 0);                        // no extra data
    put32(b, 0);                        // cue id
    put32(b, 0);                        // forward loop
    put32(b, 0);                        // start
    put32(b, frames ? frames - 1 : 0);  // end (inclusive)
    put32(b, 0);                        // fraction
    put32(b, 0);                        // play forever
  }
  b += "data";
  put32(b, data_bytes);
  for (uint32_t i = 0; i < frames; ++i) {
    put16(b, static_cast<uint16_t>(to_pcm(left[i])));
    if (right) put16(b, static_cast<uint16_t>(to_pcm((*right)[i])));
  }
  // The RIFF size leaves out its own first 8 bytes, the tag and this field.
  const uint32_t riff = static_cast<uint32_t>(b.size() - 8);
  for (int i = 0; i < 4; ++i) b[4 + static_cast<size_t>(i)] = static_cast<char>((riff >> (8 * i)) & 0xFF);

  std::error_code ec;
  // An error here is not checked on its own; without the folder, the fopen below fails.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  const std::string temp = path + ".part";
  FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(b.data(), 1, b.size(), f) == b.size();
  // Buffered data may only reach the disk on close, so a failed fclose counts as a failed write.
  if (std::fclose(f) != 0 || !ok) {
    std::remove(temp.c_str());
    return false;
  }
  std::filesystem::rename(temp, path, ec);
  return !ec;
}

}  // namespace zad::soundgen
