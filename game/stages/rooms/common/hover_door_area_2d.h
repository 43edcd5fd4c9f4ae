#pragma once
// HoverDoorArea2D: a door at a screen edge, where a room continues. It shows a half-transparent
// arrow at that edge (hidden while a timeline runs) and, while hovered, asks the game screen to
// darken that edge (Events.room.hover_gradient_screen_shadow with the side; unhover when the
// pointer leaves) instead of outlining a sprite. The door cursor shows while it is interactable
// and stays until the pointer leaves.
//
// Owns its arrow sprite (a child made at setup); lives with its room.

#include <memory>
#include <string>

#include "engine/core/task.h"
#include "game/stages/rooms/common/door_area_2d.h"

namespace zad {
class Sprite2D;
class Texture;
}  // namespace zad

namespace zad::game {

// The screen edge a hover door stands for; the value goes with the hover notification.
enum class DoorSide { Left = 0, Right = 1, Top = 2, Bottom = 3 };

}  // namespace zad::game

namespace zad {
// Scene files write the side as a number (0 to 3) or a name ("left", "right", "top", "bottom").
template <>
struct ValueConvert<game::DoorSide, void> {
  static bool from(const Value& v, game::DoorSide& out);
};
}  // namespace zad

namespace zad::game {

class HoverDoorArea2D : public Registered<HoverDoorArea2D, DoorArea2D> {
public:
  static constexpr const char* TYPE_NAME = "HoverDoorArea2D";
  static void bind(ClassBuilder<HoverDoorArea2D>& b);

  static constexpr const char* DEFAULT_INDICATOR = "stages/rooms/common/hover_door_arrow.png";
  static constexpr const char* INDICATOR_NAME = "Indicator";
  static constexpr int INDICATOR_Z_INDEX = 11;
  static constexpr double INDICATOR_ALPHA = 0.5;

  // --- settings ---
  DoorSide _side = DoorSide::Left;
  // Distance in pixels of the arrow's centre from the edge.
  double _indicator_margin = 40.0;
  // The arrow, drawn pointing up (rotated for the other sides); unset means DEFAULT_INDICATOR.
  std::shared_ptr<Texture> indicator_texture;

  Sprite2D* indicator_sprite() const { return _indicator_sprite; }

  void _ready() override;

protected:
  void _update_interaction_state() override;
  void _on_mouse_entered() override;
  void _on_mouse_exited() override;

private:
  void create_indicator();
  Task hide_indicator_if_story_runs();
  void set_indicator_visible(bool visible);

  Sprite2D* _indicator_sprite = nullptr;  // child, owned by the tree
};

}  // namespace zad::game
