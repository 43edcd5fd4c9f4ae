#pragma once
// SecretRoomWall (script secret_room_wall): the stretch of office wall with a room behind it. It
// outlines and takes clicks whenever no timeline runs, by day and by night. A click is first an
// ordinary object's click; then, once the player has seen the odd middle window from the street
// and while the secret room is not yet discovered: a broken wall plays "zad_secret_room", the
// hammer breaks it, and on night six with the creature in the rooms the creature breaks it when
// "zad_break_secret_room_wall_with_zad" has ended. The text signals "break_wall" and
// "unbreak_wall" break it and hide the hole again (the latter leaves
// ZADRoute.SceneState.office_wall_broken alone, so the next visit shows the hole once more).
//
// Owns the SecretRoomWallHole sprite's visibility and the wall-break sound; on night six it swaps
// the creature's standing pose for the one staring at the crack through Events. Lives with the
// office.

#include <memory>

#include "game/stages/rooms/common/interactable_object_area_2d.h"

namespace zad {
class AudioStream;
class Sprite2D;
}  // namespace zad

namespace zad::game::office {

class SecretRoomWall : public Registered<SecretRoomWall, InteractableObjectArea2D> {
public:
  static constexpr const char* TYPE_NAME = "secret_room_wall";
  static void bind(ClassBuilder<SecretRoomWall>& b);

  static constexpr const char* HOLE = "SecretRoomWallHole";
  static constexpr const char* DEFAULT_WALL_BREAK_SOUND = "sounds/wall_break.wav";

  // --- settings ---
  // Played through Sounds when the wall breaks (the default above when the scene gives none).
  std::shared_ptr<AudioStream> _wall_break_sound;

  void break_wall();
  void unbreak_wall();
  bool is_hole_shown() const;

  void _ready() override;

protected:
  void _interact() override;
  bool _has_available_action() override { return true; }

private:
  void on_text_signal(const Value& argument);
  void send_zad_poses(bool staring);
  Sprite2D* hole() const;
};

}  // namespace zad::game::office
