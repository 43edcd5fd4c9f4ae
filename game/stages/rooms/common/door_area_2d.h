#pragma once
// DoorArea2D: a clickable area that takes the player to another room. A click plays the door's
// sound and raises Events.room.change_room with _room_id, unless the story holds the door shut: a
// door condition timeline (<route>_door_condition_<name>, first true condition with a timeline)
// then plays instead and the room stays. Doors work by day and by night and ignore the block on
// default interactions. While a door is interactable the mouse cursor is the door cursor
// (desktop only); it goes back through UiUtils::reset_mouse_cursor when the door stops being so.
//
// Owns its settings (target room, sound, cursor image); lives with its room.

#include <memory>
#include <string>

#include "game/stages/rooms/common/interactable_area_2d.h"

namespace zad {
class AudioStream;
class Texture;
}  // namespace zad

namespace zad::game {

class DoorArea2D : public Registered<DoorArea2D, InteractableArea2D> {
public:
  static constexpr const char* TYPE_NAME = "DoorArea2D";
  static void bind(ClassBuilder<DoorArea2D>& b);

  static constexpr const char* DEFAULT_DOOR_CURSOR = "ui/cursors/door.png";

  // --- settings ---
  // Room name behind the door ("apartment/hallway/hallway"); empty leads nowhere.
  std::string _room_id;
  // Played when the door is used; unset plays nothing.
  std::shared_ptr<AudioStream> _sound;
  // The cursor while the door is interactable; unset means DEFAULT_DOOR_CURSOR.
  std::shared_ptr<Texture> door_cursor;
  Vector2 door_cursor_hotspot{1, 1};

  void _ready() override;
  // The room it leads to ("ROOM_HALLWAY" for apartment/hallway/hallway) unless one is set.
  std::string hover_name() const override;

  // The condition timeline a click would play now, or "" (logs each time, as the story expects).
  std::string get_condition_timeline() { return _get_condition_timeline(); }

protected:
  void _interact() override;
  bool _has_available_action() override;
  void _update_interaction_state() override;
  void _on_mouse_exited() override;

  std::string _get_condition_timeline();
  // The door cursor as the platform's custom mouse cursor.
  void _show_door_cursor() const;
};

}  // namespace zad::game
