#pragma once
// Room: the root of every room scene (the night scenes included). When a room is added to the
// game screen it marks its background as seen in the gallery and, unless a timeline is running,
// starts the room's story: a condition timeline whose condition holds, or else its entry timeline
// (<route>_<day|night><day>_<room_id>, plus the extra data a derived room gives) if that exists
// and has not been seen in this slot. Rooms with room_id "none" have no entry timeline.
//
// A room lives from the game screen's load_room until the next one frees it; everything in it
// goes with it. Derived rooms override _get_extra_data and _on_entry_timeline_ended.

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene2d/node2d.h"

namespace zad::game {

class Room : public Registered<Room, Node2D> {
public:
  static constexpr const char* TYPE_NAME = "Room";
  static void bind(ClassBuilder<Room>& b);

  static constexpr const char* NO_ROOM_ID = "none";

  // Settings. room_id: "bathroom", "bedroom", "hallway", "kitchen", "living_room", "office", "wc",
  // "wc_ceiling", "outside", or "none".
  std::string room_id = NO_ROOM_ID;
  // Condition names under ZADRoute.TimelineConditions, tried in order before the entry timeline.
  std::vector<std::string> _overwrite_entry_timeline_conditions;
  // Identifier of a background scene to mark as seen ("" for none).
  std::string _unlock_background_uid;

  ValueList get_overwrite_entry_timeline_conditions() const;
  void set_overwrite_entry_timeline_conditions(ValueList names);

  // The entry timeline name as composed so far (with the extra data once it is asked for).
  std::string entry_timeline_name;

  void _ready() override;

  // The entry procedure; _ready runs it. Derived rooms that must do something first (end a
  // running timeline, wait a frame) override _ready and call it themselves.
  void run_entry_procedure();

protected:
  // Appended as "_" + text to the entry timeline name when not empty.
  virtual std::string _get_extra_data() { return ""; }
  // Runs when the entry timeline this room started has ended; the base disconnects it.
  virtual void _on_entry_timeline_ended();

private:
  void unlock_background();
  bool start_condition_timeline();

  Connection _entry_timeline_ended;
};

}  // namespace zad::game
