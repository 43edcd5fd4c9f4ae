/*
 * Adds the six end-of-demo types to the shared class registry. Whatever looks one of them up there
 * needs this call to have run first; the function does nothing else.
 */
#include "game/ui/endings/ending_types.h"

#include "engine/core/class_registry.h"
#include "game/ui/endings/ending_unlocked.h"
#include "game/ui/endings/game_over.h"
#include "game/ui/endings/zuro_breakout.h"
#include "game/ui/endings/zuro_preview.h"
#include "game/ui/endings/zuro_preview_container.h"
#include "game/ui/endings/zuro_preview_scene.h"

namespace zad::game {

void register_ending_types() {
  ClassRegistry& r = ClassRegistry::instance();
  r.add<EndingUnlocked>();
  r.add<GameOver>();
  r.add<ZuroPreviewContainer>();
  r.add<ZuroPreviewScene>();
  r.add<ZuroPreview>();
  r.add<ZuroBreakout>();
}

}  // namespace zad::game
