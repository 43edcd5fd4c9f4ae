#pragma once
// The automation driver's room command:
//
//   room PATH   shows the room PATH (a room name as current_room_name holds it, e.g.
//               "apartment/bedroom/bedroom") on the game screen with the story variables as they
//               stand: on the game screen the room is swapped in place, from any other screen
//               (the title) the game screen is opened on it. Waits until the room is in and the
//               screen has faded in (its entry timeline may have started by then). Fails when no
//               room file has that name, while a timeline runs (let it end first), or when the
//               room is not shown within 10 seconds.
//
// Night and day scenarios set the variables they need (`set`) and start in the room they test
// instead of walking there from a new game. Unlike a door, the jump does not autosave.

namespace zad {
class AutomationDriver;
}

namespace zad::game {

void register_room_commands(AutomationDriver& driver);

}  // namespace zad::game
