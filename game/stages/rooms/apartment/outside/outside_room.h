#pragma once
// OutsideRoom (script outside_room; the name outside is the hallway's front door): the street in
// front of the building. The room is usually reached from a saved game after the title's day-two
// interruption, and whatever timeline is still current then would keep its own entry timeline
// from starting, so it ends that timeline first, waits one frame and only then runs the room's
// entry. After the day-two entry timeline ("zad_day2_outside") has ended it starts its child
// timer ReturnTimer (the wait is the scene's setting), and when that runs out the player is
// walked back into the hallway. After any other entry timeline it stays. A room change asked for
// by anything else (the front door, a timeline) stops the timer, so the walk back never starts a
// second change on top of it.
//
// Lives with its room; the room change that follows frees the room and its timer.

#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "game/stages/rooms/common/room.h"
#include "game/story/timeline_names.h"

namespace zad {
class Timer;
}

namespace zad::game::outside {

class OutsideRoom : public Registered<OutsideRoom, Room> {
public:
  static constexpr const char* TYPE_NAME = "outside_room";

  static constexpr const char* RETURN_TIMER = "ReturnTimer";
  static constexpr const char* DAY2_ENTRY = timeline_names::room_entries::ZAD_DAY2_OUTSIDE;
  static constexpr const char* HALLWAY = "apartment/hallway/hallway";
  static constexpr const char* FORCE_END_LINE = "Outside is force ending current timeline";

  void _ready() override;
  void _exit_tree() override;

protected:
  void _on_entry_timeline_ended() override;

private:
  Task setup();
  Timer* return_timer() const;
  void on_return_timeout();
  void stop_return_timer();

  Connection _return_timeout;
  bool _tearing_down = false;
};

}  // namespace zad::game::outside
