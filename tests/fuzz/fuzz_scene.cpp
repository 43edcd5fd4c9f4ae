// The scene file reader on any bytes: JSON, nodes, resources, instances and animation tracks.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/animation/animation_types.h"
#include "engine/core/core_types.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/render/render_types.h"
#include "engine/resources/packed_scene.h"
#include "engine/resources/resource_loader.h"
#include "engine/resources/resource_types.h"
#include "engine/resources/scene_file_reader.h"
#include "engine/text/text_types.h"
#include "engine/ui/ui_types.h"

// libFuzzer calls this once before the first input. The types have to be registered by then, or
// the reader could not create the nodes and resources that a scene names, and inputs would end
// early. Console logging is off because malformed inputs would flood it.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zad::log::set_console_enabled(false);
  zad::register_core_types();
  zad::register_render_types();
  zad::register_resource_types();
  zad::register_animation_types();
  zad::register_text_types();
  zad::register_ui_types();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  zad::ResourceLoader loader;  // no content: every reference fails to load, cleanly
  std::string error;
  auto resource = zad::SceneFileReader::read_text(loader, "fuzz/scene.json", text, error);
  // The cast gives null both for a failed read and for a resource that is not a scene. The
  // unique_ptr frees the node tree before the next input.
  if (auto scene = std::dynamic_pointer_cast<zad::PackedScene>(resource)) {
    std::unique_ptr<zad::Node> node = scene->instantiate();
  }
  return 0;
}
