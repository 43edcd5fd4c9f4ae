/*
 * Adds both animation classes to the one shared ClassRegistry, Animation first, and keeps no
 * state.
 */
#include "engine/animation/animation_types.h"

#include "engine/animation/animation.h"
#include "engine/animation/animation_player.h"

namespace zad {

void register_animation_types() {
  ClassRegistry& r = ClassRegistry::instance();
  r.add<Animation>();
  r.add<AnimationPlayer>();
}

}  // namespace zad
