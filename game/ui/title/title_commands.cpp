/*
 * Registers one command that marks the first start as done, in the progress record and in a
 * session flag. Its checks all come before the first write, so a failed command changes nothing.
 */
#include "game/ui/title/title_commands.h"

#include "engine/automation/automation_driver.h"
#include "engine/core/scene_tree.h"
#include "game/common/custom_resources/meta_progress.h"
#include "game/common/utils/utils.h"
#include "game/services/file.h"
#include "game/services/global.h"
#include "game/services/services.h"
#include "game/ui/title/game_start.h"

namespace zad::game {

void register_title_commands(AutomationDriver& driver) {
  // The lambda captures nothing and fetches the services when it runs, so registering does not
  // need them to be up.
  driver.register_command("skip-first-start", [](std::string_view args, CommandContext& c) {
    if (!args.empty()) return CommandResult::fail("skip-first-start takes no arguments");
    if (!has_game_services()) return CommandResult::fail("skip-first-start: the game's services are not running");
    // The start decision is made when the title enters; after that this would change nothing.
    if (!c.tree.root()->find_all_of_type<GameStart>(true).empty()) {
      return CommandResult::fail("skip-first-start: the title is already shown; put it before anything that waits");
    }
    MetaProgress* meta = file().progress().meta_progress();
    if (!meta) return CommandResult::fail("skip-first-start: there is no progress record");
    meta->game_started = true;
    file().save_meta_progress();
    // Set separately from the record: game_started is written before the save, this flag on the
    // global service after it.
    global().opened_game_session_flag = true;
    return CommandResult::done();
  });
}

}  // namespace zad::game
