#include "narrative/narrative_types.h"

#include "engine/core/class_registry.h"
#include "narrative/history/seen_history.h"
#include "narrative/runner/dialogue_runner.h"
#include "narrative/saves/save_store.h"
#include "narrative/timeline/timeline.h"

namespace zad {

void register_narrative_types() {
  ClassRegistry& r = ClassRegistry::instance();
  r.add<DialogueRunner>();
  r.add<Timeline>();
  r.add<SaveStore>();
  r.add<SeenHistory>();
}

}  // namespace zad
