#pragma once
// The automation driver's title commands:
//
//   skip-first-start   before the title is shown: the first start counts as done (the progress
//                      record's game_started, saved) and the welcome-back text as played in
//                      this run, so the title opens on its menu with no title timeline. Fails
//                      once the title screen is there; put it first in the script.
//
// Scripts that are about something after the title use it instead of pressing through the
// privacy, engine and language overlays; first_start.zs plays those for real.

namespace zad {
class AutomationDriver;
}

namespace zad::game {

void register_title_commands(AutomationDriver& driver);

}  // namespace zad::game
