/*
 * Adds eight classes, room props and story backgrounds together, to the same ClassRegistry
 * instance that register_object_types fills. The two functions share no class and do not call each
 * other, so a program that needs both sets has to call both.
 */
#include "game/stages/rooms/apartment/common/props_types.h"

#include "engine/core/class_registry.h"
#include "game/stages/rooms/apartment/common/object_sticky_notes.h"
#include "game/stages/rooms/apartment/common/unpacking.h"
#include "game/stages/rooms/apartment/living_room/clock_ticking.h"
#include "game/stages/rooms/apartment/living_room/lamp_light.h"
#include "game/stages/rooms/apartment/office/unpacked.h"
#include "game/story/backgrounds/desk_close_up.h"
#include "game/story/backgrounds/zad_hiding_day_6.h"
#include "game/ui/common/basic_narrative_background.h"

namespace zad::game {

void register_prop_types() {
  ClassRegistry& r = ClassRegistry::instance();
  r.add<Unpacking>();
  r.add<office::Unpacked>();
  r.add<ObjectStickyNotes>();
  r.add<living_room::LampLight>();
  r.add<living_room::ClockTicking>();
  r.add<BasicNarrativeBackground>();
  r.add<ZadHidingDay6>();
  r.add<DeskCloseUp>();
}

}  // namespace zad::game
