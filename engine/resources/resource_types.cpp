/*
 * Makes the resource classes and the JSON and PNG formats known at start-up. A PNG can be decoded
 * by load_png_texture() where it is loaded, or from its bytes alone on a pool thread.
 */
#include "engine/resources/resource_types.h"

#include "engine/core/class_registry.h"
#include "engine/files/content_fs.h"
#include "engine/files/image_io.h"
#include "engine/render/texture.h"
#include "engine/resources/packed_scene.h"
#include "engine/resources/resource_loader.h"
#include "engine/resources/scene_file_reader.h"

namespace zad {
namespace {

// Reads through the loader's own content, so a loader made with a given ContentFS stays within it.
std::shared_ptr<Resource> load_png_texture(ResourceLoader& loader, const std::string& path, std::string& error) {
  ContentFS* fs = loader.fs();
  auto bytes = fs ? fs->read_bytes(path) : std::nullopt;
  if (!bytes) {
    error = "the file could not be read";
    return nullptr;
  }
  std::shared_ptr<Texture> texture = load_png(*bytes, path);
  if (!texture) error = "not a readable PNG image";
  return texture;
}

}  // namespace

void register_resource_types() {
  ClassRegistry& r = ClassRegistry::instance();
  r.add<Resource>();
  r.add<PackedScene>();
  ResourceLoader::register_format(".json", &SceneFileReader::read);
  ResourceLoader::register_format(".png", &load_png_texture);
  ResourceLoader::register_background_decoder(".png", [](const std::vector<uint8_t>& bytes, std::string& error) {
    std::shared_ptr<Resource> texture = decode_png(bytes, error);
    // Replaces the decoder's reason, so that a bad image gives the same error on both routes.
    if (!texture) error = "not a readable PNG image";
    return texture;
  });
}

}  // namespace zad
