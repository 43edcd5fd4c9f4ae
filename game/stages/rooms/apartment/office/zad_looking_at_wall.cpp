/*
 * Passes each wall-crack visibility event straight to the sprite's own visibility; without game
 * services nothing is connected and the sprite stays as it was.
 */
#include "game/stages/rooms/apartment/office/zad_looking_at_wall.h"

#include "game/services/events.h"
#include "game/services/services.h"

namespace zad::game::office {

void ZadLookingAtWall::_ready() {
  if (!has_game_services()) return;
  events().specific.toggle_zad_looking_at_wallcrack_visibility.connect(this,
                                                                       [this](bool shown) { set_visible(shown); });
}

}  // namespace zad::game::office
