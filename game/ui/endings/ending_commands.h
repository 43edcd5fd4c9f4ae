#pragma once
// The automation driver's commands for the end-of-demo screens:
//
//   address-opener accept|refuse   from now on every address the game opens (store and credit
//                                  links) is only logged, "Address opener asked for URL", and the
//                                  opener answers as told: `refuse` plays a machine on which
//                                  neither the store client nor a browser can be started.
//
// So a script can press the newsletter's store button without starting a browser.

namespace zad {
class AutomationDriver;
}

namespace zad::game {

void register_ending_commands(AutomationDriver& driver);

}  // namespace zad::game
