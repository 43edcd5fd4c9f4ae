/*
 * Recognises a sound file by its first bytes and fills in its channels, rate and length. load()
 * reads the file through the current ContentFS and hands the bytes to from_bytes(), which stores
 * them in a new stream and then picks read_wav() or read_ogg(). Both readers work on the stored
 * bytes, so the storing has to come first. A failure travels up as a null stream with a reason,
 * which load() logs.
 */
#include "engine/audio/audio_stream.h"

#include <cstring>

#include "engine/core/log.h"
#include "engine/files/content_fs.h"

namespace zad {

namespace {

// Builds the value byte by byte, so neither the alignment of p nor the byte order of the machine
// matters: 44 AC 00 00 in hex gives 44100. The caller makes sure that four bytes are there.
uint32_t le32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint64_t le64(const uint8_t* p) { return uint64_t(le32(p)) | uint64_t(le32(p + 4)) << 32; }

}  // namespace

void AudioStream::bind(ClassBuilder<AudioStream>& b) {
  b.property("loop", &AudioStream::loop, &AudioStream::set_loop);
  b.read_only("length", &AudioStream::length);
  b.method("get_length", &AudioStream::length);
}

std::shared_ptr<AudioStream> AudioStream::from_bytes(std::vector<uint8_t> bytes, std::string& error) {
  auto stream = std::make_shared<AudioStream>();
  stream->_bytes = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
  const auto& b = *stream->_bytes;
  if (b.size() >= 12 && std::memcmp(b.data(), "RIFF", 4) == 0 && std::memcmp(b.data() + 8, "WAVE", 4) == 0) {
    stream->_format = Format::Wav;
    if (!stream->read_wav(error)) return nullptr;
  } else if (b.size() >= 4 && std::memcmp(b.data(), "OggS", 4) == 0) {
    stream->_format = Format::Ogg;
    if (!stream->read_ogg(error)) return nullptr;
  } else {
    error = "not a WAV or Ogg file";
    return nullptr;
  }
  return stream;
}

std::shared_ptr<AudioStream> AudioStream::load(std::string_view content_path) {
  ContentFS* fs = ContentFS::current();
  auto path = ContentFS::normalize(content_path);
  std::optional<std::vector<uint8_t>> bytes;
  if (fs && path) bytes = fs->read_bytes(*path);
  // This reason stands when there are no bytes to parse; from_bytes() replaces it when parsing
  // fails.
  std::string error = "the file could not be read";
  auto stream = bytes ? from_bytes(std::move(*bytes), error) : nullptr;
  if (!stream) {
    log::warning("Cannot load sound " + std::string(content_path) + ": " + error);
    return nullptr;
  }
  // The path holds a value here, because bytes are read only after normalize() succeeded.
  stream->set_resource_path(*path);
  return stream;
}

bool AudioStream::read_wav(std::string& error) {
  const auto& b = *_bytes;
  size_t pos = 12;
  bool have_fmt = false;
  uint32_t data_size = 0;
  bool have_data = false;
  int bits = 0;
  int block_align = 0;
  // Each chunk is a four-byte id, a four-byte size and a body. Unknown chunks are skipped by their
  // size, and chunks may come in any order.
  while (pos + 8 <= b.size()) {
    const uint8_t* chunk = b.data() + pos;
    const uint32_t size = le32(chunk + 4);
    const size_t body = pos + 8;
    const size_t available = b.size() - body;
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16 && available >= 16) {
      const uint16_t tag = le16(b.data() + body);
      _channels = le16(b.data() + body + 2);
      _rate = static_cast<int>(le32(b.data() + body + 4));
      block_align = le16(b.data() + body + 12);
      bits = le16(b.data() + body + 14);
      have_fmt = tag == 1 || tag == 3 || tag == 0xFFFE;  // PCM, float, extensible
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      data_size = static_cast<uint32_t>(std::min<size_t>(size, available));  // a short last chunk still plays
      have_data = true;
    } else if (std::memcmp(chunk, "smpl", 4) == 0 && size >= 36 && available >= 36) {
      _loop = le32(b.data() + body + 28) > 0;  // number of sample loops
    }
    // A body of 5 bytes at offset 20 puts the next chunk at 20 + 5 + 1 = 26.
    pos = body + size + (size & 1);  // chunks are padded to even sizes
  }
  if (!have_fmt || !have_data || _channels <= 0 || _rate <= 0 || bits <= 0) {
    error = "unsupported or damaged WAV";
    return false;
  }
  if (block_align <= 0) block_align = _channels * bits / 8;
  // The integer division drops an incomplete last frame: 176403 bytes at 4 bytes a frame are 44100
  // frames, one second at 44100 Hz.
  _length = static_cast<double>(data_size / static_cast<uint32_t>(block_align)) / _rate;
  return true;
}

bool AudioStream::read_ogg(std::string& error) {
  const auto& b = *_bytes;
  // First page: the Vorbis identification packet (type 1, "vorbis", version, channels, rate).
  if (b.size() < 28) {
    error = "damaged Ogg file";
    return false;
  }
  const size_t segments = b[26];
  // The page header has 27 fixed bytes, the last of which counts the segment table entries that
  // follow. With one entry the packet starts at 28, and the fields read here need 44 bytes in the
  // file.
  const size_t packet = 27 + segments;
  if (b.size() < packet + 16 || b[packet] != 1 || std::memcmp(b.data() + packet + 1, "vorbis", 6) != 0) {
    error = "Ogg file without Vorbis audio";
    return false;
  }
  _channels = b[packet + 11];
  _rate = static_cast<int>(le32(b.data() + packet + 12));
  // The last page's granule position is the number of samples per channel.
  uint64_t granule = 0;
  // Searches backwards for the last page header, starting where a whole one still fits. A granule
  // of all ones means that no packet ends on that page, so the search goes on to an earlier one.
  // The exit test sits in the body because an unsigned i would wrap below 0. A granule of 88200 at
  // 44100 Hz gives 2 seconds.
  for (size_t i = b.size() >= 27 ? b.size() - 27 : 0;; --i) {
    if (std::memcmp(b.data() + i, "OggS", 4) == 0 && i + 14 <= b.size()) {
      granule = le64(b.data() + i + 6);
      if (granule != ~uint64_t(0)) break;
    }
    if (i == 0) break;
  }
  if (_channels <= 0 || _rate <= 0) {
    error = "damaged Ogg file";
    return false;
  }
  _length = static_cast<double>(granule) / _rate;
  return true;
}

}  // namespace zad
