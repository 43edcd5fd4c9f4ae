/*
 * Adds a "vignette" automation command that raises the show or hide signal on the event bus.
 */
#include "game/stages/main_scene/screen_effect_commands.h"

#include "engine/automation/automation_driver.h"
#include "game/services/events.h"
#include "game/services/services.h"

namespace zad::game {

void register_screen_effect_commands(AutomationDriver& driver) {
  driver.register_command("vignette", [](std::string_view args, CommandContext&) {
    if (!has_game_services()) return CommandResult::fail("vignette: the game's services are not running");
    // The argument must match exactly. Success means the signal was raised; the command does not
    // wait for an animation to finish.
    if (args == "show") {
      events().game.show_vignette.emit();
    } else if (args == "hide") {
      events().game.hide_vignette.emit();
    } else {
      return CommandResult::fail("vignette needs show or hide");
    }
    return CommandResult::done();
  });
}

}  // namespace zad::game
