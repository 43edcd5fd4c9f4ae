/*
 * Plays one timeline on text streams: story output goes to one, problems to another, and choices
 * are read as numbers. Variables are set and callbacks connected before the start; the loop then
 * answers whatever the runner waits for, or steps the tree so that game time passes. The result is
 * 0 at the end of the timeline, 2 for a bad variable setting and 1 for the other failures.
 */
#include "narrative/tools/terminal_player.h"

#include <cstdlib>
#include <istream>
#include <ostream>

#include "engine/core/scene_tree.h"
#include "engine/core/strings.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad {
namespace {

// Game time the player lets pass at most between two lines (a `wait` that never ends).
constexpr int MAX_IDLE_FRAMES = 60 * 60 * 10;

}  // namespace

TerminalPlayer::TerminalPlayer(std::istream& in, std::ostream& out, std::ostream& err)
    : _in(in), _out(out), _err(err) {}

int TerminalPlayer::play(const std::shared_ptr<StoryFiles>& files, const std::string& timeline,
                         const std::vector<std::string>& sets) {
  SceneTree tree(std::make_unique<FixedStepClock>(1.0 / 60.0));
  auto* runner = tree.root()->make_child<DialogueRunner>("DialogueRunner");
  tree.step();
  runner->load_story(files);
  runner->set_text_speed(0.0);

  for (const std::string& set : sets) {
    // The split is at the first '='. Without one, `eq` is npos, no value is parsed, and the error
    // below is reported.
    const size_t eq = set.find('=');
    const std::string path(strings::trim(set.substr(0, eq), strings::LINE_BLANKS));
    std::string problem;
    auto value = eq == std::string::npos ? std::nullopt : Value::parse(set.substr(eq + 1), &problem);
    if (!value) {
      _err << "--set " << set << ": expected PATH=VALUE" << (problem.empty() ? "" : " (" + problem + ")") << "\n";
      return 2;
    }
    if (!runner->variables().is_variable(path)) {
      _err << "--set " << set << ": unknown variable '" << path << "'\n";
      return 2;
    }
    runner->set_variable(path, *value);
  }

  runner->set_call_dispatcher([this](const std::string& service, const std::string& method, const ValueList& args) {
    _out << "[call " << service << "." << method;
    for (size_t i = 0; i < args.size(); ++i) _out << (i ? ", " : " ") << args[i].to_text();
    _out << "]\n";
    return CallResult::success();
  });
  // Connected before start(), so that nothing raised while starting goes unprinted.
  runner->text_shown.connect([this](const ShownText& t) {
    _out << (t.character.empty() ? "narrator" : t.character) << ": " << t.text << "\n";
  });
  runner->choices_offered.connect([this](const std::vector<OfferedChoice>& choices) {
    for (size_t i = 0; i < choices.size(); ++i) {
      _out << "  " << i + 1 << ". " << choices[i].text << (choices[i].disabled ? " (disabled)" : "") << "\n";
    }
  });
  runner->text_signal.connect([this](const Value& arg) { _out << "[signal " << arg.as_text() << "]\n"; });

  if (!runner->start(timeline)) return 1;
  int idle = 0;
  while (runner->is_running()) {
    if (runner->is_awaiting_choice()) {
      const auto& offered = runner->offered_choices();
      std::string line;
      if (!std::getline(_in, line)) {
        _out.flush();
        _err << "zad-story: the input ended at a choice\n";
        return 1;
      }
      const std::string answer(strings::trim(line, strings::LINE_BLANKS));
      char* end = nullptr;
      const long n = std::strtol(answer.c_str(), &end, 10);
      // The test on `end` refuses trailing text such as `2x`. The range is checked before the list
      // is indexed, so an answer of 1 reads entry 0 and an answer of 0 is not looked up.
      if (answer.empty() || *end != '\0' || n < 1 || static_cast<size_t>(n) > offered.size() ||
          offered[static_cast<size_t>(n) - 1].disabled) {
        _err << "choose one of the numbers 1 to " << offered.size() << " that is not disabled\n";
        continue;
      }
      _out << "> " << n << "\n";
      runner->choose(static_cast<size_t>(n) - 1);
      idle = 0;
    } else if (runner->is_awaiting_text()) {
      runner->advance();
      idle = 0;
    } else {
      tree.step();
      // Counts steps since the last line or accepted choice. The limit is 60 * 60 * 10 = 36000
      // steps, which the message gives as 600 seconds.
      if (++idle > MAX_IDLE_FRAMES) {
        _err << "zad-story: the timeline waited for more than " << MAX_IDLE_FRAMES / 60 << " seconds; stopped\n";
        return 1;
      }
    }
  }
  _out << "[end]\n";
  return 0;
}

}  // namespace zad
