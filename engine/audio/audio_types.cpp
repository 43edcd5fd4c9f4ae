/*
 * One function serves both sound extensions: it reads the file through the loader's ContentFS and
 * passes only the bytes, not the path, to AudioStream::from_bytes, so telling the formats apart is
 * left to that call.
 */
#include "engine/audio/audio_types.h"

#include "engine/audio/audio_one_shot_player.h"
#include "engine/audio/audio_stream.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/core/class_registry.h"
#include "engine/files/content_fs.h"
#include "engine/resources/resource_loader.h"

namespace zad {

namespace {

std::shared_ptr<Resource> load_audio(ResourceLoader& loader, const std::string& path, std::string& error) {
  ContentFS* fs = loader.fs();
  // A loader without a file system is treated like a failed read: same error text, null resource.
  auto bytes = fs ? fs->read_bytes(path) : std::nullopt;
  if (!bytes) {
    error = "the file could not be read";
    return nullptr;
  }
  return AudioStream::from_bytes(std::move(*bytes), error);
}

}  // namespace

void register_audio_types() {
  ClassRegistry& r = ClassRegistry::instance();
  r.add<AudioStream>();
  r.add<AudioStreamPlayer>();
  r.add<AudioOneShotPlayer>();
  ResourceLoader::register_format(".wav", &load_audio);
  ResourceLoader::register_format(".ogg", &load_audio);
}

}  // namespace zad
