/*
 * Checks a story folder without playing it and gathers what is wrong as file, line and message.
 * run() loads the timelines, the variable tree and the characters in that order, because later
 * steps look names up in what was loaded before. check_timeline() then walks the events of one
 * timeline, passing variables to check_paths() and speakers to check_character(), and resolves
 * jumps, calls and styles in place. Problems go through add() and are sorted at the end; a missing
 * JSON file turns off its checks and leaves a note.
 */
#include "narrative/tools/timeline_checker.h"

#include <algorithm>

#include "narrative/files/json_value.h"

namespace zad {

TimelineChecker::TimelineChecker(std::shared_ptr<StoryFiles> files, const CommandRegistry& commands)
    : _files(std::move(files)), _commands(commands) {}

void TimelineChecker::add(const std::string& file, int line, std::string message) {
  _problems.push_back({file, std::max(1, line), std::move(message)});
}

std::vector<CheckProblem> TimelineChecker::run() {
  _problems.clear();
  _notes.clear();
  _timelines.load(_files);
  for (const LoadProblem& p : _timelines.problems()) add(p.file, p.line, p.message);

  const std::string variables_file = _files->display_path("variables.json");
  if (auto text = _files->read_text("variables.json")) {
    std::string error;
    auto tree = parse_json_value(*text, &error);
    if (!tree) {
      add(variables_file, 1, error);
    } else if (!tree->is_dict()) {
      add(variables_file, 1, "the variable tree must be a dictionary");
    } else {
      // Must happen before the characters are read, whose display names are checked against this
      // tree. When the text does not parse, _have_variables stays false and references are not
      // looked up.
      _variables.set_default_tree(*tree);
      _have_variables = true;
    }
  } else {
    _notes.push_back(variables_file + " is missing: variable references were not checked");
  }

  const std::string characters_file = _files->display_path("characters.json");
  if (auto text = _files->read_text("characters.json")) {
    std::vector<std::string> problems;
    _characters.load_json(*text, &problems);
    for (std::string& p : problems) add(characters_file, 1, std::move(p));
    _have_characters = true;
    if (_have_variables) {
      for (const std::string& name : _characters.names()) {
        for (const std::string& path : _characters.find(name)->display_name.variable_paths()) {
          // is_variable() is false for a folder too, so a display name that refers to one is
          // reported as unknown.
          if (!_variables.is_variable(path)) {
            add(characters_file, 1, "character '" + name + "': unknown variable '" + path + "'");
          }
        }
      }
    }
  } else {
    _notes.push_back(characters_file + " is missing: speakers were not checked");
  }

  for (const std::string& name : _timelines.names()) check_timeline(*_timelines.find(name));

  // Stable, so problems on the same line stay in the order they were found: for a Set event, the
  // target before the variables of its expression.
  std::stable_sort(_problems.begin(), _problems.end(), [](const CheckProblem& a, const CheckProblem& b) {
    return a.file != b.file ? a.file < b.file : a.line < b.line;
  });
  return _problems;
}

void TimelineChecker::check_paths(const Timeline& timeline, int line, const std::vector<std::string>& paths) {
  // Without a loaded tree has() would fail for every path and flood the result.
  if (!_have_variables) return;
  for (const std::string& path : paths) {
    if (!_variables.has(path)) {
      add(timeline.display_path(), line, "unknown variable '" + path + "'");
    } else if (_variables.is_folder(path)) {
      add(timeline.display_path(), line, "'" + path + "' is a folder, not a variable");
    }
  }
}

void TimelineChecker::check_character(const Timeline& timeline, int line, const std::string& name) {
  // An empty name is narration and passes.
  if (_have_characters && !name.empty() && !_characters.has(name)) {
    add(timeline.display_path(), line, "unknown character '" + name + "' (not in characters.json)");
  }
}

void TimelineChecker::check_timeline(Timeline& timeline) {
  if (!timeline.ensure_parsed()) {
    for (const ParseError& e : timeline.errors()) add(timeline.display_path(), e.line, e.message);
  }
  // A broken file still has its valid lines parsed: check them too.
  for (int i = 0; i < timeline.event_count(); ++i) {
    const TimelineEvent& e = *timeline.event(i);
    switch (e.kind) {
      case EventKind::Text:
        check_character(timeline, e.line, e.character);
        check_paths(timeline, e.line, e.text.variable_paths());
        break;
      case EventKind::Choice:
        check_paths(timeline, e.line, e.text.variable_paths());
        if (e.has_condition) check_paths(timeline, e.line, e.expression.variable_paths());
        break;
      case EventKind::If:
      case EventKind::Elif:
        check_paths(timeline, e.line, e.expression.variable_paths());
        break;
      case EventKind::Set:
        // The target must be in the default tree, since StoryVariables does not create a variable
        // on write.
        check_paths(timeline, e.line, {e.path});
        check_paths(timeline, e.line, e.expression.variable_paths());
        break;
      case EventKind::Call: {
        // An empty answer means the call is accepted. The number of arguments is checked, not
        // their values.
        const std::string problem = _commands.check_call(e.service, e.method, e.arguments.size());
        if (!problem.empty()) add(timeline.display_path(), e.line, "call: " + problem);
        break;
      }
      case EventKind::Jump: {
        // Without a target timeline the label can name either a label of this timeline or another
        // whole timeline, so it is wrong only when both lookups fail.
        if (e.target_timeline.empty()) {
          if (timeline.label_index(e.label) < 0 && !_timelines.has(e.label)) {
            add(timeline.display_path(), e.line, "jump to unknown label or timeline '" + e.label + "'");
          }
          break;
        }
        // The label is looked up only in a target that parses; a broken target reports its own
        // errors when run() reaches it.
        auto target = _timelines.find(e.target_timeline);
        if (!target) {
          add(timeline.display_path(), e.line, "jump to unknown timeline '" + e.target_timeline + "'");
        } else if (target->ensure_parsed() && target->label_index(e.label) < 0) {
          add(timeline.display_path(), e.line,
              "jump to unknown label '" + e.label + "' in timeline '" + e.target_timeline + "'");
        }
        break;
      }
      case EventKind::Join:
        check_character(timeline, e.line, e.character);
        break;
      case EventKind::Style:
        if (!_commands.knows_style(e.style))
          add(timeline.display_path(), e.line, "unknown dialogue style '" + e.style + "'");
        break;
      case EventKind::Leave:
        if (e.character != "all") check_character(timeline, e.line, e.character);
        break;
      default:
        break;
    }
  }
}

}  // namespace zad
