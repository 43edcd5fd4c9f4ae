/*
 * Resolves an element's key, looks it up in the unlock tree and hands the result to the derived
 * class's apply_unlocked().
 */
#include "game/ui/gallery/unlockable_display.h"

#include "engine/core/log.h"
#include "game/services/file.h"
#include "game/services/services.h"

namespace zad::game {

std::string UnlockableDisplay::unlock_key() const {
  return _unlock_path.empty() ? fallback_unlock_path() : _unlock_path;
}

void UnlockableDisplay::sync(const std::string& node_name) {
  const std::string key = unlock_key();
  if (key.empty()) {
    log::warning(node_name + " missing unlock path.");
    _unlocked = false;
  } else {
    // Without game services the lookup is skipped and the element shows as locked.
    _unlocked = has_game_services() && file().is_unlockable_unlocked(key);
  }
  apply_unlocked(_unlocked);
}

}  // namespace zad::game
