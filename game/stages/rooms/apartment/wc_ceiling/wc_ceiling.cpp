/*
 * Mutes the music once the base room has entered the tree and unmutes it before the base room
 * leaves; without game services or a music service both steps are skipped.
 */
#include "game/stages/rooms/apartment/wc_ceiling/wc_ceiling.h"

#include "game/services/music.h"
#include "game/services/services.h"

namespace zad::game::wc_ceiling {

namespace {

Music* music_service() {
  GameServices* services = GameServices::current();
  return services ? services->music.get() : nullptr;
}

}  // namespace

void WcCeiling::_enter_tree() {
  Room::_enter_tree();
  if (Music* music = music_service()) music->mute_music();
}

void WcCeiling::_exit_tree() {
  if (Music* music = music_service()) music->unmute_music();
  Room::_exit_tree();
}

}  // namespace zad::game::wc_ceiling
