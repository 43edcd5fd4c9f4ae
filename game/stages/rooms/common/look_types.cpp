/*
 * Adds seven node classes to the shared class registry in one call. Two of them live in the nested
 * wc namespace, and a further look type needs both its include and its own add line here.
 */
#include "game/stages/rooms/common/look_types.h"

#include "engine/core/class_registry.h"
#include "game/stages/main_scene/apartment_filter.h"
#include "game/stages/main_scene/night_canvas_modulate.h"
#include "game/stages/rooms/apartment/wc/wc_day_overlay.h"
#include "game/stages/rooms/apartment/wc/wc_zoom_in.h"
#include "game/stages/rooms/common/day_overlay.h"
#include "game/stages/rooms/common/night_overlay.h"
#include "game/stages/rooms/common/sky.h"

namespace zad::game {

void register_look_types() {
  ClassRegistry& r = ClassRegistry::instance();
  r.add<DayOverlay>();
  r.add<NightOverlay>();
  r.add<Sky>();
  r.add<NightCanvasModulate>();
  r.add<ApartmentFilter>();
  r.add<wc::WcDayOverlay>();
  r.add<wc::WcZoomIn>();
}

}  // namespace zad::game
