/*
 * Puts the base node and the timer into the class registry under their type names.
 */
#include "engine/core/core_types.h"

#include "engine/core/class_registry.h"
#include "engine/core/node.h"
#include "engine/core/timer.h"

namespace zad {

void register_core_types() {
  ClassRegistry& r = ClassRegistry::instance();
  r.add<Node>();
  r.add<Timer>();
}

}  // namespace zad
