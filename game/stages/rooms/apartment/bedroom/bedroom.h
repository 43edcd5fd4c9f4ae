#pragma once
// Bedroom (script bedroom): the bedroom's root. It is a Room with nothing added; it has a name of
// its own so that the bedroom scene says which room it is and can gain rules later without a
// change of its root type.

#include "game/stages/rooms/common/room.h"

namespace zad::game::bedroom {

class Bedroom : public Registered<Bedroom, Room> {
public:
  static constexpr const char* TYPE_NAME = "bedroom";
};

}  // namespace zad::game::bedroom
