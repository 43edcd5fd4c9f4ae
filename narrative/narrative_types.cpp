#include "narrative/narrative_types.h"

#include "engine/core/class_registry.h"
#include "narrative/runner/dialogue_runner.h"
#include "narrative/timeline/timeline.h"

namespace zad {

void register_narrative_types() {
  ClassRegistry& r = ClassRegistry::instance();
  r.add<DialogueRunner>();
  r.add<Timeline>();
}

}  // namespace zad
