/*
 * Hands the node classes of the dialogue styles to the shared ClassRegistry in one function, which
 * keeps no state of its own. The headers included here supply the class definitions that the add
 * calls are instantiated with, so a new style node takes an add line and, unless its header is
 * already here, an include.
 */
#include "game/ui/narrative/styles/narrative_style_types.h"

#include "engine/core/class_registry.h"
#include "game/entities/zad/zad_textbox_position_marker_2d.h"
#include "game/ui/narrative/styles/autoadvance_indicator.h"
#include "game/ui/narrative/styles/full_background_layers.h"
#include "game/ui/narrative/styles/history_item.h"
#include "game/ui/narrative/styles/narrative_common.h"
#include "game/ui/narrative/styles/overlay_filter.h"
#include "game/ui/narrative/styles/vn_choice_layer.h"
#include "game/ui/narrative/styles/vn_textbox_layer.h"
#include "game/ui/narrative/styles/zad_history_layer.h"
#include "game/ui/narrative/styles/zad_textbox_anchor.h"

namespace zad::game {

void register_narrative_style_types() {
  ClassRegistry& r = ClassRegistry::instance();
  r.add<ZADTextboxPositionMarker2D>();
  r.add<AutoadvanceIndicator>();
  r.add<VNTextboxLayer>();
  r.add<VNChoiceLayer>();
  r.add<ZADTextboxAnchor>();
  r.add<HistoryItem>();
  r.add<ZADHistoryLayer>();
  r.add<NarratorFullBackgroundLayer>();
  r.add<CreatureFullBackgroundLayer>();
  r.add<OverlayFilter>();
  r.add<NarrativeCommon>();
}

}  // namespace zad::game
