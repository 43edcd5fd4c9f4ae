#include "game/stages/rooms/apartment/outside/outside_room.h"

#include "engine/core/log.h"
#include "engine/core/timer.h"
#include "game/services/events.h"
#include "game/services/services.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game::outside {

void OutsideRoom::_ready() {
  _tearing_down = false;
  if (Timer* timer = return_timer()) {
    _return_timeout.disconnect();
    _return_timeout = timer->timeout.connect(this, [this] { on_return_timeout(); });
  } else {
    log::warning("outside_room '" + name() + "' has no " + RETURN_TIMER + ": it will not walk the player back inside");
  }
  // A door or a timeline may already be taking the player somewhere while the timer runs; a
  // second room change on top of that one would load two rooms.
  if (has_game_services()) {
    events().room.change_room.connect(this, [this](const std::string&) { stop_return_timer(); });
    events().room.change_room_and_stop_timeline.connect(this, [this](const std::string&) { stop_return_timer(); });
  }
  setup();
}

void OutsideRoom::_exit_tree() {
  _tearing_down = true;
  Room::_exit_tree();
}

Task OutsideRoom::setup() {
  if (has_game_services()) {
    DialogueRunner& runner = dialogue_runner();
    if (runner.is_running()) {
      log::info(FORCE_END_LINE);
      // Without the end animation the runner is idle at once, so the entry below is not refused
      // because a text box was still fading out.
      runner.end_timeline(true);
    }
  }
  co_await next_frame();
  if (_tearing_down) co_return;
  run_entry_procedure();
}

void OutsideRoom::_on_entry_timeline_ended() {
  Room::_on_entry_timeline_ended();
  if (entry_timeline_name != DAY2_ENTRY) return;
  if (Timer* timer = return_timer()) timer->start();
}

void OutsideRoom::stop_return_timer() {
  if (Timer* timer = return_timer()) timer->stop();
}

Timer* OutsideRoom::return_timer() const { return get_node_as<Timer>(RETURN_TIMER); }

void OutsideRoom::on_return_timeout() {
  if (_tearing_down || !has_game_services()) return;
  events().room.change_room.emit(HALLWAY);
}

}  // namespace zad::game::outside
