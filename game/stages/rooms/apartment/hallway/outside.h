#pragma once
// Outside (script outside): the hallway's front door, the apartment's exit. What a click does
// depends on the story, first matching row wins:
//   day2_no_kitchen              -> "hallway_day2_outside_not" (breakfast first)
//   hallway_day2_can_go_outside  -> "hallway_day2_go_outside", then the day-two exit to the title
//   day4_leave_house_not_yet     -> "hallway_day4_go_outside", then the day-four exit to the title
//   day5_can_exit_apartment      -> "day5_go_outside"
//   night6_exit_door             -> "night6_exit_door" and a rattle; after the fourth counted
//                                   click the player is sent to the title
//   good_end_exit_door           -> "zad_good_end_exit_door"
//   bad_end_exit                 -> "zad_bad_end_exit"
//   otherwise                    -> the door only rattles
// (conditions under ZADRoute.TimelineConditions, each exactly true; the first four rows also need
// their timeline). The door's own room setting is not used.
//
// Owns the DoorRattle sound player (made at setup when the scene has none) and the pending
// timeline-ended connections of the exits, which drop themselves after one run. Lives with the
// hallway.

#include <memory>

#include "engine/core/signal.h"
#include "game/stages/rooms/common/door_area_2d.h"
#include "game/story/variable_paths.h"

namespace zad {
class AudioStreamPlayer;
}

namespace zad::game::hallway {

class Outside : public Registered<Outside, DoorArea2D> {
public:
  static constexpr const char* TYPE_NAME = "outside";
  static void bind(ClassBuilder<Outside>& b);

  static constexpr const char* RATTLE_NAME = "DoorRattle";
  static constexpr const char* DEFAULT_RATTLE_SOUND = "sounds/door_rattle.wav";
  static constexpr const char* OUTSIDE_ROOM = "apartment/outside/outside";
  static constexpr int64_t NIGHT6_CLICKS_TO_LEAVE = 4;

  // Conditions under ZADRoute.TimelineConditions, in the order of the rows.
  static constexpr const char* DAY2_NO_KITCHEN = "day2_no_kitchen";
  static constexpr const char* HALLWAY_DAY2_CAN_GO_OUTSIDE = "hallway_day2_can_go_outside";
  static constexpr const char* DAY4_LEAVE_HOUSE_NOT_YET = "day4_leave_house_not_yet";
  static constexpr const char* DAY5_CAN_EXIT_APARTMENT = "day5_can_exit_apartment";
  static constexpr const char* NIGHT6_EXIT_DOOR = "night6_exit_door";
  static constexpr const char* GOOD_END_EXIT_DOOR = "good_end_exit_door";
  static constexpr const char* BAD_END_EXIT = "bad_end_exit";
  static constexpr const char* NIGHT6_EXIT_DOOR_CLICKS = variable_paths::NIGHT6_EXIT_DOOR_CLICKS;

  // --- settings ---
  // The rattle, for a DoorRattle made at setup; unset means DEFAULT_RATTLE_SOUND.
  std::shared_ptr<AudioStream> _rattle_sound;

  AudioStreamPlayer* door_rattle() const { return _door_rattle; }

  void _ready() override;

protected:
  void _interact() override;
  bool _has_available_action() override;

private:
  void rattle();
  void day2_exit();
  void day4_exit();
  void night6_test();
  // Autosaves the default slot and asks for the title screen.
  void leave_for_title();

  AudioStreamPlayer* _door_rattle = nullptr;  // child, owned by the tree
  Connection _day2_exit;
  Connection _day4_exit;
};

}  // namespace zad::game::hallway
