#pragma once
// WcDoor (script wc_door): the hallway's toilet door, which sticks twice before it opens. Its
// stage lives in the story variables, so it survives saves:
//   1. ZADRoute.SceneState.hallway_wc_door false: the handle rattles (_stuck_sound),
//      "hallway_try_wc_door" plays, the flag is set;
//   2. ZADRoute.SceneState.hallway_wc_door_2 false: "hallway_try_wc_door_resolve" plays, the flag
//      is set, and the toilet is entered (with the door's sound) when that timeline ends;
//   3. afterwards an ordinary door, except on night six while
//      ZADRoute.SceneState.night6_cannot_go_to_wc holds ("zad_night6_wc_door_not_active").
// Its availability is that of any door. Lives with the hallway.

#include <memory>

#include "engine/core/signal.h"
#include "game/stages/rooms/common/door_area_2d.h"
#include "game/story/variable_paths.h"

namespace zad::game::hallway {

class WcDoor : public Registered<WcDoor, DoorArea2D> {
public:
  static constexpr const char* TYPE_NAME = "wc_door";
  static void bind(ClassBuilder<WcDoor>& b);
  static constexpr const char* DEFAULT_STUCK_SOUND = "sounds/door_rattle.wav";

  static constexpr const char* STUCK = variable_paths::HALLWAY_WC_DOOR;
  static constexpr const char* RESOLVED = variable_paths::HALLWAY_WC_DOOR_2;
  static constexpr const char* NIGHT6_BLOCKED = variable_paths::NIGHT6_CANNOT_GO_TO_WC;

  // --- settings ---
  // The stuck door's rattle; unset means DEFAULT_STUCK_SOUND.
  std::shared_ptr<AudioStream> _stuck_sound;

  void _ready() override;

protected:
  void _interact() override;

private:
  void enter_after_resolve();

  Connection _resolve_ended;
};

}  // namespace zad::game::hallway
