/*
 * Registers a command that finds a visible control by name, runs the layout check on it and fails
 * with a list of the faults found. It finishes in one call and keeps no state.
 */
#include "engine/automation/layout_commands.h"

#include <functional>
#include <string>

#include "engine/automation/automation_driver.h"
#include "engine/core/scene_tree.h"
#include "engine/ui/control.h"
#include "engine/ui/layout_check.h"

namespace zad {

namespace {
constexpr size_t MAX_LISTED_FAULTS = 6;
}

void register_layout_commands(AutomationDriver& driver) {
  driver.register_command("expect-tidy-layout", [](std::string_view args, CommandContext& c) {
    if (args.empty()) return CommandResult::fail("expect-tidy-layout needs a node name");
    const Control* found = nullptr;
    std::function<void(const Node*)> visit = [&](const Node* n) {
      if (found) return;
      // A visible node of that name that is not a Control casts to null, so the search goes on to
      // its children and beyond.
      if (n->name() == args && n->is_visible_in_tree()) found = dynamic_cast<const Control*>(n);
      for (const auto& child : n->children()) visit(child.get());
    };
    visit(c.tree.root());
    if (!found) return CommandResult::fail("no control '" + std::string(args) + "' is visible");
    const std::vector<std::string> faults = find_layout_faults(*found);
    if (faults.empty()) return CommandResult::done();
    std::string message = "the layout of '" + std::string(args) + "' is not tidy:";
    for (size_t i = 0; i < faults.size() && i < MAX_LISTED_FAULTS; ++i) message += "\n  " + faults[i];
    // Nine faults list six and end with "and 3 more"; exactly six need no such line.
    if (faults.size() > MAX_LISTED_FAULTS)
      message += "\n  and " + std::to_string(faults.size() - MAX_LISTED_FAULTS) + " more";
    return CommandResult::fail(message);
  });
}

}  // namespace zad
