#pragma once
// TimelineChecker: what `zad-story check` does. Reads a story folder the way the game does
// (timelines, variables.json, characters.json), parses every timeline and resolves every jump,
// variable, character and call: variables against the default tree, calls against the services
// of a CommandRegistry. Each problem names the file and line. Runs once, on its own data.

#include <memory>
#include <string>
#include <vector>

#include "narrative/characters/character_roster.h"
#include "narrative/files/story_files.h"
#include "narrative/runner/command_registry.h"
#include "narrative/timeline/timeline_library.h"
#include "narrative/variables/story_variables.h"

namespace zad {

struct CheckProblem {
  std::string file;
  int line = 1;
  std::string message;

  std::string to_text() const { return file + ":" + std::to_string(line) + ": " + message; }
};

class TimelineChecker {
public:
  TimelineChecker(std::shared_ptr<StoryFiles> files, const CommandRegistry& commands);

  // Problems in file and line order.
  std::vector<CheckProblem> run();
  // Things the check could not cover (no variables.json: variables were not checked).
  const std::vector<std::string>& notes() const { return _notes; }
  size_t timeline_count() const { return _timelines.size(); }

private:
  void check_timeline(Timeline& timeline);
  void check_paths(const Timeline& timeline, int line, const std::vector<std::string>& paths);
  void check_character(const Timeline& timeline, int line, const std::string& name);
  void add(const std::string& file, int line, std::string message);

  std::shared_ptr<StoryFiles> _files;
  const CommandRegistry& _commands;
  TimelineLibrary _timelines;
  StoryVariables _variables;
  CharacterRoster _characters;
  bool _have_variables = false;
  bool _have_characters = false;
  std::vector<CheckProblem> _problems;
  std::vector<std::string> _notes;
};

}  // namespace zad
