#pragma once
// ObjectsTestTree: the room interaction test tree with the story variables the apartment's special
// objects read and write, and a helper to place an object with a sprite child of a given name.

#include <string>

#include "game/stages/rooms/room_interaction_test_tree.h"

namespace zad::testing {

class ObjectsTestTree : public RoomInteractionTestTree {
protected:
  static constexpr const char* OBJECT_VARIABLES = R"({
    "current_room_name": "apartment/hallway/hallway",
    "current_route": "zad",
    "current_music": "",
    "current_music_mute": false,
    "quest_state": "",
    "ZADRoute": {
      "day": 1, "is_night": false, "flashlight_active": false, "block_default_interactions": false,
      "relationship": 0, "zad_choices_counter": 0,
      "PlayerBehaviors": {"has_hammer": false, "secret_room_window_interacted": false, "secret_room_discovered": false},
      "SceneState": {"close_up_sink_mirror": false, "bedroom_window_open": false, "office_wall_broken": false,
                     "secret_room_open": false,
                     "night6_no_zad_in_rooms": false, "kitchen_day1_zad_box_opened": false},
      "TimelineConditions": {"night6_mirror": false, "night6_tool_box": false, "first": false}
    }
  })";

  ObjectsTestTree() { runner->variables().set_default_tree(*Value::parse(OBJECT_VARIABLES)); }

  // Sets day and night in one go.
  void set_time(int day, bool night) {
    set_variable("ZADRoute.day", Value(day));
    set_variable("ZADRoute.is_night", Value(night));
  }
  bool flag(const std::string& path) const { return runner->get_variable(path) == Value(true); }
  void click_at(Vector2 pos) {
    hover(pos);
    click(pos);
  }
};

}  // namespace zad::testing
