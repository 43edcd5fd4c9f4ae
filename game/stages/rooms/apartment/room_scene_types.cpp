/*
 * Adds the apartment's room roots, night mechanics and a few helper nodes to the one shared
 * ClassRegistry. The function keeps no state of its own; it is a plain list of add calls.
 */
#include "game/stages/rooms/apartment/room_scene_types.h"

#include "engine/core/class_registry.h"
#include "game/entities/zad/zad_at_bed.h"
#include "game/stages/rooms/apartment/bedroom/bedroom.h"
#include "game/stages/rooms/apartment/bedroom/night/from_bed_interactive.h"
#include "game/stages/rooms/apartment/bedroom/night/night4_game_over.h"
#include "game/stages/rooms/apartment/bedroom/night/yes_no_mechanics.h"
#include "game/stages/rooms/apartment/bedroom/night/zoom_area_2d.h"
#include "game/stages/rooms/apartment/bedroom/night/zoom_in_mechanics.h"
#include "game/stages/rooms/apartment/bedroom/sheep_minigame/sheep_minigame.h"
#include "game/stages/rooms/apartment/close_up_kitchen_sink/close_up_kitchen_sink.h"
#include "game/stages/rooms/apartment/kitchen/kitchen.h"
#include "game/stages/rooms/apartment/outside/info_textbox.h"
#include "game/stages/rooms/apartment/outside/outside_room.h"
#include "game/stages/rooms/apartment/wc/night_6_end_setup.h"
#include "game/stages/rooms/apartment/wc_ceiling/wc_ceiling.h"

namespace zad::game {

// Each class is named as a template argument, so a new entry needs its header included above as
// well as a line here. Namespaces do not always follow the folders: CloseUpKitchenSink has its own
// folder but belongs to kitchen.
void register_room_scene_types() {
  ClassRegistry& r = ClassRegistry::instance();
  r.add<bedroom::Bedroom>();
  r.add<kitchen::Kitchen>();
  r.add<kitchen::CloseUpKitchenSink>();
  r.add<outside::OutsideRoom>();
  r.add<outside::InfoTextbox>();
  r.add<wc::Night6EndSetup>();
  r.add<wc_ceiling::WcCeiling>();
  r.add<sheep_minigame::SheepMinigame>();
  r.add<night::FromBedInteractive>();
  r.add<night::ZoomArea2D>();
  r.add<night::ZoomInMechanics>();
  r.add<night::YesNoMechanics>();
  r.add<night::Night4GameOver>();
  r.add<zad_entity::ZADAtBed>();
}

}  // namespace zad::game
