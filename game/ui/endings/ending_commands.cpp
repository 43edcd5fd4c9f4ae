/*
 * Registers the automation command that swaps the platform's address opener for one that logs the
 * address and gives a preset answer.
 */
#include "game/ui/endings/ending_commands.h"

#include "engine/automation/automation_driver.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"

namespace zad::game {

void register_ending_commands(AutomationDriver& driver) {
  driver.register_command("address-opener", [](std::string_view args, CommandContext&) {
    if (args != "accept" && args != "refuse") return CommandResult::fail("address-opener takes accept or refuse");
    const bool answer = args == "accept";
    // The answer is captured by value because the opener is called after this command has
    // returned.
    Platform::current().set_address_opener([answer](const std::string& url) {
      log::info("Address opener asked for " + url);
      return answer;
    });
    return CommandResult::done();
  });
}

}  // namespace zad::game
