#include "game/ui/bootstrap/bootstrap.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/files/content_fs.h"
#include "engine/platform/platform.h"
#include "engine/platform/project_settings.h"
#include "engine/resources/resource_loader.h"
#include "game/stages/scene_manager.h"

namespace zad::game {

namespace {

// Mounts the pack when the file is there (so that a missing pack costs no warning line).
bool mount_if_present(ContentFS& fs, const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return false;
  return fs.mount(path.string(), true);
}

}  // namespace

bool Bootstrap::mount_web_pack() {
  ContentFS* fs = ContentFS::current();
  if (!fs) return false;
  // The root of the game's file system is the folder that serves the packaged content.
  const std::string content_root = fs->real_dir(ProjectSettings::FILE);
  const bool mounted =
      (!content_root.empty() && mount_if_present(*fs, std::filesystem::path(content_root) / PACK_FILE)) ||
      mount_if_present(*fs, std::filesystem::path(PACK_FILE));
  if (!mounted) return false;
  // Files of the pack replace packaged ones: what was read before must be read again.
  if (ResourceLoader* loader = ResourceLoader::current()) {
    loader->clear_cache();
    loader->reload_identifiers();
  }
  return true;
}

void Bootstrap::_ready() {
  if (Platform::current().has_feature("web") && !mount_web_pack()) {
    log::error(std::string("Could not mount ") + PACK_FILE);
    return;
  }
  SceneTree* tree = get_tree();
  if (!tree) return;
  tree->call_deferred([tree] { SceneManager::show_screen(*tree, TITLE_SCREEN); });
}

}  // namespace zad::game
