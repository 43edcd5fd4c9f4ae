// generate_scene_uid_map: writes the scene identifier map that story backgrounds read.
//
//   generate_scene_uid_map [--content DIR] [--output FILE] [--check]
//
// DIR defaults to content/ and FILE to DIR/common/scene_uid_map.json, so running it from the
// repository root after adding or renaming a scene is enough; commit the result. --check writes
// nothing and exits 1 when FILE differs from what would be written (the test that keeps it current).

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/tools/scene_uid_map.h"

namespace map = zad::game::scene_uid_map;

int main(int argc, char** argv) {
  std::filesystem::path content = "content";
  std::filesystem::path output;
  bool check = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--check") {
      check = true;
    } else if ((arg == "--content" || arg == "--output") && i + 1 < argc) {
      (arg == "--content" ? content : output) = argv[++i];
    } else {
      std::fprintf(stderr, "usage: generate_scene_uid_map [--content DIR] [--output FILE] [--check]\n");
      return 2;
    }
  }
  if (output.empty()) output = content / map::CONTENT_PATH;
  if (!std::filesystem::is_directory(content)) {
    std::fprintf(stderr, "generate_scene_uid_map: %s is not a folder\n", content.string().c_str());
    return 2;
  }
  if (!check) return map::generate(content, output) ? 0 : 1;

  std::ifstream in(output, std::ios::binary);
  const std::string on_disk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (on_disk == map::to_text(map::collect(content))) return 0;
  std::fprintf(stderr, "out of date: %s (run tools/generate_scene_uid_map from the repository root)\n",
               output.string().c_str());
  return 1;
}
