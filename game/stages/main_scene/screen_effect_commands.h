#pragma once
// The automation driver's screen-effect commands:
//
//   vignette show|hide   raises Events.game.show_vignette / hide_vignette, as the close looks of
//                        the nights do, so that scripts can see the vignette before those exist.
//
// Blinking needs no command of its own: `tap blink` presses the input action.

namespace zad {
class AutomationDriver;
}

namespace zad::game {

void register_screen_effect_commands(AutomationDriver& driver);

}  // namespace zad::game
