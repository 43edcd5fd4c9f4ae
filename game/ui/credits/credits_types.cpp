/*
 * Registers the credits classes with the shared class registry, which must happen before scenes
 * can create them by type name.
 */
#include "game/ui/credits/credits_types.h"

#include "engine/core/class_registry.h"
#include "game/ui/credits/credit.h"
#include "game/ui/credits/credits.h"
#include "game/ui/credits/license_manager.h"

namespace zad::game {

void register_credits_types() {
  ClassRegistry& r = ClassRegistry::instance();
  r.add<Credits>();
  r.add<Credit>();
  r.add<LicenseManager>();
}

}  // namespace zad::game
