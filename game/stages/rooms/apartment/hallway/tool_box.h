#pragma once
// ToolBox (script tool_box): the tool box with the hammer on top. A click is an ordinary object's
// click (its timeline plays, so the box must have one to be clicked at all); then the player
// takes the hammer if the story has opened the way to the secret room
// (ZADRoute.SceneState.secret_room_open), they have seen the odd middle window from the street
// and do not carry it yet: ZADRoute.PlayerBehaviors.has_hammer is set, PickupHammerSound plays
// and the Hammer sprite goes. Once taken the hammer stays gone, on every later visit too.
// Lives with its room.

#include "game/stages/rooms/common/interactable_object_area_2d.h"

namespace zad {
class AudioStreamPlayer;
class Sprite2D;
}  // namespace zad

namespace zad::game::hallway {

class ToolBox : public Registered<ToolBox, InteractableObjectArea2D> {
public:
  static constexpr const char* TYPE_NAME = "tool_box";

  static constexpr const char* HAMMER = "Hammer";
  static constexpr const char* PICKUP_HAMMER_SOUND = "PickupHammerSound";

  void _ready() override;

protected:
  void _interact() override;

private:
  Sprite2D* hammer() const;
  AudioStreamPlayer* pickup_sound() const;
};

}  // namespace zad::game::hallway
