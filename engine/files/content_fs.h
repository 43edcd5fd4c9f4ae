#pragma once
// ContentFS: the read-only content file system the game reads scenes, images, sounds, shaders,
// translations and timelines from. It sits on PhysicsFS over the `content/` folder (or a packed
// content archive); extra folders or packs mounted in front take the place of files with the same
// path. Content paths are relative and slash-separated ("stages/rooms/apartment/kitchen/kitchen.json");
// a leading "res://" or "/" is accepted and ignored. A path that climbs out ("..") is refused.
//
// One instance is current at a time (the app's); tests mount a temporary folder.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zad {

class ContentFS {
public:
  ContentFS();
  ~ContentFS();
  ContentFS(const ContentFS&) = delete;
  ContentFS& operator=(const ContentFS&) = delete;

  static ContentFS* current();

  // Mounts a folder or archive (zip). in_front: its files win over those already mounted.
  bool mount(const std::string& real_path, bool in_front = true);
  bool unmount(const std::string& real_path);
  void unmount_all();

  bool exists(std::string_view path) const;
  bool is_directory(std::string_view path) const;
  std::optional<std::string> read_text(std::string_view path) const;
  std::optional<std::vector<uint8_t>> read_bytes(std::string_view path) const;
  // Entries of a folder (names only), sorted.
  std::vector<std::string> list(std::string_view dir) const;
  // Every file below a folder whose name ends with `suffix`, as content paths, sorted.
  std::vector<std::string> list_recursive(std::string_view dir, std::string_view suffix = "") const;
  // The mounted source that serves the path (for error messages), empty when none.
  std::string real_dir(std::string_view path) const;

  // "res://a//b/./c.json" -> "a/b/c.json"; nullopt for a path that climbs out of the content.
  static std::optional<std::string> normalize(std::string_view path);
};

}  // namespace zad
