#pragma once
// WcCeiling (script wc_ceiling): the view of the toilet's ceiling, where the music stops. The
// music is muted (with the music service's fade) the moment the room enters the tree, before its
// entry timeline is chosen, and unmuted the moment it leaves; the mute state itself is the music
// service's (and the story's current_music_mute), so it lasts exactly as long as the room.

#include "game/stages/rooms/common/room.h"

namespace zad::game::wc_ceiling {

class WcCeiling : public Registered<WcCeiling, Room> {
public:
  static constexpr const char* TYPE_NAME = "wc_ceiling";

  void _enter_tree() override;
  void _exit_tree() override;
};

}  // namespace zad::game::wc_ceiling
