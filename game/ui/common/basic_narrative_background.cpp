/*
 * Records story backgrounds as seen. Entering the tree runs mark_seen, which asks seen_keys for
 * the scene's keys and unlocks them through the file service. seen_keys gets the identifier from
 * identifier_for, which tries the cached map before the resource loader.
 */
#include "game/ui/common/basic_narrative_background.h"

#include "engine/core/log.h"
#include "engine/files/content_fs.h"
#include "engine/resources/resource_loader.h"
#include "game/services/file.h"
#include "game/services/services.h"

namespace zad::game {

namespace {

struct MapCache {
  ValueDict map;
  bool loaded = false;
};

// The cache is built on first use and shared by every background. References to its map stay
// usable, but forget_scene_uid_map empties that same map under them.
MapCache& cache() {
  static MapCache c;
  return c;
}

}  // namespace

const ValueDict& BasicNarrativeBackground::scene_uid_map() {
  MapCache& c = cache();
  if (c.loaded) return c.map;
  // Marked first: a broken map is reported once, not by every background.
  c.loaded = true;
  ResourceLoader* loader = ResourceLoader::current();
  ContentFS* fs = loader ? loader->fs() : nullptr;
  if (!fs || !fs->exists(SCENE_UID_MAP)) return c.map;
  auto text = fs->read_text(SCENE_UID_MAP);
  if (!text) {
    log::error(std::string("Cannot read ") + SCENE_UID_MAP);
    return c.map;
  }
  auto parsed = Value::parse(*text);
  if (!parsed || !parsed->is_dict()) {
    log::error(std::string(SCENE_UID_MAP) + " is not a JSON object; scene identifiers come from the loader");
    return c.map;
  }
  c.map = parsed->as_dict();
  return c.map;
}

void BasicNarrativeBackground::forget_scene_uid_map() {
  cache().map.clear();
  cache().loaded = false;
}

std::optional<std::string> BasicNarrativeBackground::identifier_for(const std::string& content_path) {
  const ValueDict& map = scene_uid_map();
  // An entry that is not text, or is empty, counts as unknown, so the loader is still asked.
  if (const Value* id = map.find(content_path); id && id->is_text() && !id->as_text().empty()) return id->as_text();
  if (ResourceLoader* loader = ResourceLoader::current()) {
    std::string id = loader->identifier_of(content_path);
    if (!id.empty()) return id;
  }
  return std::nullopt;
}

std::vector<std::string> BasicNarrativeBackground::seen_keys(const std::string& content_path) {
  if (content_path.empty()) return {};
  std::vector<std::string> keys{content_path};
  // This tests whether the path starts with the prefix. If it does, the path already is an
  // identifier and is the only key.
  if (content_path.rfind(ResourceLoader::IDENTIFIER_PREFIX, 0) != 0) {
    if (auto id = identifier_for(content_path)) keys.push_back(*id);
  }
  return keys;
}

void BasicNarrativeBackground::_enter_tree() {
  NarrativeBackground::_enter_tree();
  mark_seen();
}

void BasicNarrativeBackground::mark_seen() {
  if (!has_game_services()) return;
  // A path "a/b" with identifier "X" unlocks "scenes/a/b" and "scenes/X"; an empty path yields no
  // keys.
  for (const std::string& key : seen_keys(scene_file_path())) file().set_unlockable_unlocked(UNLOCK_PREFIX + key);
}

}  // namespace zad::game
