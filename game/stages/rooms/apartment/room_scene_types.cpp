#include "game/stages/rooms/apartment/room_scene_types.h"

#include "engine/core/class_registry.h"
#include "game/stages/rooms/apartment/bedroom/bedroom.h"
#include "game/stages/rooms/apartment/bedroom/sheep_minigame/sheep_minigame.h"
#include "game/stages/rooms/apartment/close_up_kitchen_sink/close_up_kitchen_sink.h"
#include "game/stages/rooms/apartment/kitchen/kitchen.h"
#include "game/stages/rooms/apartment/outside/info_textbox.h"
#include "game/stages/rooms/apartment/outside/outside_room.h"
#include "game/stages/rooms/apartment/wc/night_6_end_setup.h"
#include "game/stages/rooms/apartment/wc_ceiling/wc_ceiling.h"

namespace zad::game {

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
}

}  // namespace zad::game
