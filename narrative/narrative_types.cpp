/*
 * Adds the narrative classes to the shared class registry in one pass. It is a plain list with no
 * state of its own, run once at start after the core types are registered.
 */
#include "narrative/narrative_types.h"

#include "engine/core/class_registry.h"
#include "narrative/backgrounds/background_holder.h"
#include "narrative/backgrounds/narrative_background.h"
#include "narrative/backgrounds/portrait.h"
#include "narrative/history/seen_history.h"
#include "narrative/layout/default_layout_style.h"
#include "narrative/layout/dialogue_layout.h"
#include "narrative/layout/layers/choice_layer.h"
#include "narrative/layout/layers/full_background_layer.h"
#include "narrative/layout/layers/history_layer.h"
#include "narrative/layout/layers/next_indicator.h"
#include "narrative/layout/layers/portrait_layer.h"
#include "narrative/layout/layers/text_box_layer.h"
#include "narrative/layout/layers/typing_sounds.h"
#include "narrative/layout/layout_layer.h"
#include "narrative/layout/layout_style.h"
#include "narrative/runner/dialogue_runner.h"
#include "narrative/saves/save_store.h"
#include "narrative/timeline/timeline.h"

namespace zad {

void register_narrative_types() {
  // Each class is passed by type alone, so whatever the registry needs must come from the class
  // itself. A new narrative class needs its own line here.
  ClassRegistry& r = ClassRegistry::instance();
  r.add<DialogueRunner>();
  r.add<Timeline>();
  r.add<SaveStore>();
  r.add<SeenHistory>();
  r.add<NarrativeBackground>();
  r.add<BackgroundHolder>();
  r.add<Portrait>();
  // LayoutLayer stands ahead of TextBoxLayer, which derives from it.
  r.add<LayoutLayer>();
  r.add<LayoutStyle>();
  r.add<DefaultLayoutStyle>();
  r.add<DialogueLayout>();
  r.add<TextBoxLayer>();
  r.add<TypingSounds>();
  r.add<NextIndicator>();
  r.add<ChoiceLayer>();
  r.add<HistoryLayer>();
  r.add<FullBackgroundLayer>();
  r.add<PortraitLayer>();
}

}  // namespace zad
