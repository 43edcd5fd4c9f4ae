// zad-story: the writers' tool for timelines.
//
//   zad-story check [DIR]                                   parse and resolve every timeline
//   zad-story play NAME [--dir DIR] [--set PATH=VALUE]...    play one timeline in the terminal
//
// DIR is a story folder (default content/story) with its variables.json and characters.json.
// Calls are checked against the services registered in the command registry.

#include <iostream>
#include <string>
#include <vector>

#include "engine/core/core_types.h"
#include "engine/core/log.h"
#include "game/services/custom_narrative_events.h"
#include "narrative/narrative_types.h"
#include "narrative/runner/command_registry.h"
#include "narrative/tools/terminal_player.h"
#include "narrative/tools/timeline_checker.h"

namespace {

constexpr const char* DEFAULT_DIR = "content/story";

int usage() {
  std::cerr << "usage: zad-story check [DIR]\n"
               "       zad-story play NAME [--dir DIR] [--set PATH=VALUE]...\n";
  return 2;
}

int check(const std::string& dir) {
  zad::TimelineChecker checker(zad::StoryFiles::from_directory(dir), zad::CommandRegistry::global());
  const auto problems = checker.run();
  for (const auto& note : checker.notes()) std::cerr << "note: " << note << "\n";
  for (const auto& p : problems) std::cout << p.to_text() << "\n";
  std::cerr << checker.timeline_count() << " timelines, " << problems.size() << " problem"
            << (problems.size() == 1 ? "" : "s") << "\n";
  return problems.empty() ? 0 : 1;
}

int play(const std::vector<std::string>& args) {
  std::string name;
  std::string dir = DEFAULT_DIR;
  std::vector<std::string> sets;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--dir" && i + 1 < args.size()) {
      dir = args[++i];
    } else if (args[i] == "--set" && i + 1 < args.size()) {
      sets.push_back(args[++i]);
    } else if (args[i].rfind("--", 0) == 0 || !name.empty()) {
      return usage();
    } else {
      name = args[i];
    }
  }
  if (name.empty()) return usage();
  zad::TerminalPlayer player(std::cin, std::cout, std::cerr);
  return player.play(zad::StoryFiles::from_directory(dir), name, sets);
}

}  // namespace

int main(int argc, char** argv) {
  zad::register_core_types();
  zad::register_narrative_types();
  zad::game::register_timeline_services(zad::CommandRegistry::global());
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return usage();
  const std::string command = args[0];
  args.erase(args.begin());
  if (command == "check" && args.size() <= 1) return check(args.empty() ? DEFAULT_DIR : args[0]);
  if (command == "play") return play(args);
  return usage();
}
