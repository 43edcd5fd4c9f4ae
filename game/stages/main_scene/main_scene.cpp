/*
 * Starts the game screen, then turns event-bus signals into calls on the GameManager it derives
 * from: room changes, the default camera's transition speed and the way back to the title.
 */
#include "game/stages/main_scene/main_scene.h"

#include "engine/core/log.h"
#include "game/services/events.h"
#include "game/services/services.h"

namespace zad::game {

void MainScene::_ready() {
  start_game_screen();
  connect_listeners();
}

void MainScene::connect_listeners() {
  // Without the services the screen is still started, but none of these signals reach it.
  if (!has_game_services()) return;
  Events& bus = events();
  bus.room.change_room.connect(this, [this](const std::string& room) { change_room(room); });
  bus.room.change_room_and_stop_timeline.connect(this, [this](const std::string& room) {
    log::info("changing room and stopping timeline");
    change_room_and_stop_timeline(room);
  });
  bus.game.default_camera_fast.connect(this, [this] { set_default_camera_transition(CAMERA_TRANSITION_FAST); });
  bus.game.default_camera_reset.connect(this, [this] { set_default_camera_transition(CAMERA_TRANSITION_NORMAL); });
  bus.game.change_to_title.connect(this, [this] { change_scenes(TITLE_SCREEN); });
}

}  // namespace zad::game
