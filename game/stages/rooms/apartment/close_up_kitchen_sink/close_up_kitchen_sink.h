#pragma once
// CloseUpKitchenSink (script close_up_kitchen_sink): the close-up of the kitchen sink. After the
// room's own entry it shows the sprite DirtyDishes only while the story says the dishes are dirty
// (ZADRoute.SceneState.close_up_kitchen_sink_dirty_dishes); the flag is read once, on entry.

#include "game/stages/rooms/common/room.h"
#include "game/story/variable_paths.h"

namespace zad::game::kitchen {

class CloseUpKitchenSink : public Registered<CloseUpKitchenSink, Room> {
public:
  static constexpr const char* TYPE_NAME = "close_up_kitchen_sink";

  static constexpr const char* DIRTY_DISHES = "DirtyDishes";
  static constexpr const char* DIRTY_DISHES_FLAG = variable_paths::CLOSE_UP_SINK_DIRTY_DISHES;

  void _ready() override;
};

}  // namespace zad::game::kitchen
