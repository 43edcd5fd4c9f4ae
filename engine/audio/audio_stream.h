#pragma once
// AudioStream: a sound or music file loaded from the content (WAV or Ogg Vorbis). It owns the
// encoded bytes and what the headers say (length, rate, channels, loop); a backend decodes it on
// first play and keeps its decoded form here, so every player of one stream shares one copy.
// The length is read from the headers alone, so the null backend can time a sound without
// decoding it. A WAV with a sampler ("smpl") loop plays as a loop; `loop` can also be set.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/resources/resource.h"

namespace zad {

class AudioStream : public Registered<AudioStream, Resource> {
public:
  static constexpr const char* TYPE_NAME = "AudioStream";
  static void bind(ClassBuilder<AudioStream>& b);

  enum class Format { Wav, Ogg };

  // Null (reason in `error`) when the bytes are neither a readable WAV nor an Ogg Vorbis file.
  static std::shared_ptr<AudioStream> from_bytes(std::vector<uint8_t> bytes, std::string& error);
  // Loads from the current content (logs one warning when it cannot).
  static std::shared_ptr<AudioStream> load(std::string_view content_path);

  Format format() const { return _format; }
  double length() const { return _length; }
  int sample_rate() const { return _rate; }
  int channels() const { return _channels; }
  bool loop() const { return _loop; }
  void set_loop(bool loop) { _loop = loop; }
  const std::vector<uint8_t>& bytes() const { return *_bytes; }

  // Decoded data a backend keeps with the stream; `owner` says which backend made it.
  std::shared_ptr<void> backend_data(const void* owner) const {
    return owner == _backend_owner ? _backend_data : nullptr;
  }
  void set_backend_data(const void* owner, std::shared_ptr<void> data) const {
    _backend_owner = owner;
    _backend_data = std::move(data);
  }

private:
  bool read_wav(std::string& error);
  bool read_ogg(std::string& error);

  std::shared_ptr<const std::vector<uint8_t>> _bytes = std::make_shared<std::vector<uint8_t>>();
  Format _format = Format::Wav;
  double _length = 0.0;
  int _rate = 0;
  int _channels = 0;
  bool _loop = false;
  mutable const void* _backend_owner = nullptr;
  mutable std::shared_ptr<void> _backend_data;
};

}  // namespace zad
