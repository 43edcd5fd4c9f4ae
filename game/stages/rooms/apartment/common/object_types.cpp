/*
 * Adds ten object classes from the apartment's rooms to the shared ClassRegistry, one add call per
 * class. The hallway's Outside and WcDoor doors are not among them, so this call alone does not
 * make those two known. A further object class needs both its header and its own add line here to
 * be covered by this function.
 */
#include "game/stages/rooms/apartment/common/object_types.h"

#include "engine/core/class_registry.h"
#include "game/stages/rooms/apartment/bathroom/mirror.h"
#include "game/stages/rooms/apartment/bedroom/click_any_besides_window.h"
#include "game/stages/rooms/apartment/bedroom/window.h"
#include "game/stages/rooms/apartment/hallway/tool_box.h"
#include "game/stages/rooms/apartment/kitchen/kitchen_interactables.h"
#include "game/stages/rooms/apartment/kitchen/zad_box.h"
#include "game/stages/rooms/apartment/office/secret_room_wall.h"
#include "game/stages/rooms/apartment/office/zad_looking_at_wall.h"
#include "game/stages/rooms/apartment/outside/middle_window.h"
#include "game/stages/rooms/apartment/outside/window_interaction.h"

namespace zad::game {

void register_object_types() {
  ClassRegistry& r = ClassRegistry::instance();
  r.add<bathroom::Mirror>();
  r.add<bedroom::Window>();
  r.add<bedroom::ClickAnyBesidesWindow>();
  r.add<hallway::ToolBox>();
  r.add<kitchen::KitchenInteractables>();
  r.add<kitchen::ZadBox>();
  r.add<office::SecretRoomWall>();
  r.add<office::ZadLookingAtWall>();
  r.add<outside::MiddleWindow>();
  r.add<outside::WindowInteraction>();
}

}  // namespace zad::game
