/*
 * Parses a script into lines and walks them with one cursor, _running, that survives from one
 * update() to the next. Each update() calls the current line's handler with the frames and seconds
 * since that command began; the result moves the cursor on, leaves it for the next frame or fails
 * the script. Endings go through finish() or fail_at(), which set _finished and ask the tree to
 * quit. Log capture runs alongside, with its lines guarded by a mutex of their own.
 */
#include "engine/automation/automation_driver.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/automation/command_args.h"
#include "engine/automation/expect_commands.h"
#include "engine/automation/input_commands.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/resources/packed_scene.h"
#include "engine/resources/resource_loader.h"

namespace zad {
namespace {

// Slack for rounding in summed frame times: ten steps of 0.1 add up to 0.9999999999999999, which
// should still satisfy a wait of 1 second.
constexpr double TIME_EPSILON = 1e-9;

}  // namespace

AutomationDriver::AutomationDriver(SceneTree& tree) : _tree(tree) {
  // The sink captures `this`, so the destructor has to remove it; a line logged afterwards would
  // otherwise reach a dead object.
  _log_sink = log::add_sink([this](log::Level level, std::string_view line) {
    std::lock_guard lock(_log_mutex);
    _log_lines.push_back(log::format_line(level, line));
  });
  register_builtin_commands();
  register_input_commands(*this);
  register_expect_commands(*this);
}

AutomationDriver::~AutomationDriver() { log::remove_sink(_log_sink); }

void AutomationDriver::register_command(std::string name, CommandHandler handler) {
  _commands[std::move(name)] = std::move(handler);
}

bool AutomationDriver::has_command(std::string_view name) const { return _commands.count(std::string(name)) > 0; }

bool AutomationDriver::load_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A failed read returns before load_text(), so a script loaded earlier stays as it was.
  if (!in) {
    log::error("cannot read the script " + path);
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  load_text(text.str(), path);
  return true;
}

// Replaces the script and resets its run state, so a driver can play another one. Registered
// commands, captured log lines and the log cursor are kept.
void AutomationDriver::load_text(std::string_view text, std::string file_name) {
  _file = std::move(file_name);
  _lines.clear();
  int number = 0;
  size_t pos = 0;
  // `<=` lets a last line without a newline through; pos then becomes size + 1 and ends the loop.
  // Text that ends in a newline gives one extra empty line, which is skipped.
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    if (nl == std::string_view::npos) nl = text.size();
    std::string_view line = command_args::trim(text.substr(pos, nl - pos));
    // Counted before blank and comment lines are skipped, so failure messages show the line's
    // number in the file.
    ++number;
    pos = nl + 1;
    if (line.empty() || line.front() == '#') continue;
    // The line is trimmed, so it cannot start with a blank and the command is never empty. "wait
    // 0.5" splits into "wait" and "0.5"; without a blank, substr() takes the whole line and args
    // stay empty.
    size_t space = line.find_first_of(" \t");
    ScriptLine sl;
    sl.number = number;
    sl.command = std::string(line.substr(0, space));
    if (space != std::string_view::npos) sl.args = std::string(command_args::trim(line.substr(space)));
    _lines.push_back(std::move(sl));
  }
  _loaded = true;
  _checked = false;
  _finished = false;
  _failed = false;
  _failure.clear();
  _running = Running{};
}

int AutomationDriver::current_line() const {
  if (_lines.empty() || (!_running.started && _running.index == 0)) return 0;
  // After the last command the index equals the number of lines, so it is clamped to keep
  // reporting the last line.
  size_t i = std::min(_running.index, _lines.size() - 1);
  return _lines[i].number;
}

std::vector<std::string> AutomationDriver::log_lines(size_t first) const {
  std::lock_guard lock(_log_mutex);
  if (first >= _log_lines.size()) return {};
  return {_log_lines.begin() + static_cast<std::ptrdiff_t>(first), _log_lines.end()};
}

size_t AutomationDriver::log_line_count() const {
  std::lock_guard lock(_log_mutex);
  return _log_lines.size();
}

// Looks at every line before the first one runs, so a misspelt command near the end fails at once
// and not after minutes of play.
bool AutomationDriver::check_commands() {
  for (const auto& line : _lines) {
    if (!has_command(line.command)) {
      fail_at(line, "unknown command '" + line.command + "'");
      return false;
    }
  }
  return true;
}

// The common end of every failure: records the message, reports it, and sets _finished so that no
// further line runs.
void AutomationDriver::fail_at(const ScriptLine& line, const std::string& message) {
  _failed = true;
  _failure = _file + ":" + std::to_string(line.number) + ": " + message;
  if (_failure_sink) {
    _failure_sink(_failure);
  } else {
    std::fprintf(stderr, "%s\n", _failure.c_str());
    std::fflush(stderr);
  }
  _finished = true;
  _tree.quit(1);
}

void AutomationDriver::fail_now(const std::string& message) {
  // The first outcome stands: a script that has already ended is not turned into a failure.
  // Without lines there is no place to report.
  if (_finished || _lines.empty()) return;
  fail_at(_lines[std::min(_running.index, _lines.size() - 1)], message);
}

void AutomationDriver::finish() {
  if (_finished) return;
  // Set before quit(), so a call back into finish() or fail_now() from there does nothing.
  _finished = true;
  _tree.quit(exit_code());
}

void AutomationDriver::update() {
  if (!_loaded || _finished) return;
  // Checked on the first update(), not on loading, to give other layers time to register their
  // commands.
  if (!_checked) {
    if (!check_commands()) return;
    _checked = true;
  }
  while (_running.index < _lines.size()) {
    const ScriptLine& line = _lines[_running.index];
    // The start marks are taken once per command and kept while it waits. A command begun at frame
    // 10 and called again at frame 13 sees frames_waited 3.
    if (!_running.started) {
      _running.started = true;
      _running.start_frame = _tree.frame();
      _running.start_time = _tree.now();
      _running.state.reset();
    }
    CommandContext context{_tree,
                           *this,
                           _file,
                           line.number,
                           static_cast<int>(_tree.frame() - _running.start_frame),
                           _tree.now() - _running.start_time,
                           _running.state};
    // Relies on check_commands() having found every name: operator[] would insert an empty handler
    // for an unknown one, and calling that throws.
    CommandResult result = _commands[line.command](line.args, context);
    if (_finished) return;  // quit, or a hook that failed the script
    switch (result.status) {
      case CommandStatus::Done:
        ++_running.index;
        // Makes the next line take fresh start marks, even though it runs in this same frame.
        _running.started = false;
        _running.state.reset();
        break;
      case CommandStatus::WaitMore:
        return;
      case CommandStatus::Failed:
        fail_at(line, result.message);
        return;
    }
  }
  // Reached when no lines are left, so a script with no commands succeeds on its first update().
  finish();
}

void AutomationDriver::deliver_lifecycle(LifecycleEvent event) {
  if (_lifecycle) {
    _lifecycle(event);
  } else {
    deliver_lifecycle_event(_tree, event);
  }
}

bool AutomationDriver::take_screenshot(const std::string& path, std::string& error) {
  if (!_screenshot) {
    error = "screenshots are not available in this run";
    return false;
  }
  return _screenshot(path, error);
}

void AutomationDriver::register_builtin_commands() {
  register_command("wait", [](std::string_view args, CommandContext& c) {
    auto s = command_args::number(args);
    if (!s || *s < 0) return CommandResult::fail("wait needs SECONDS (a number >= 0)");
    // The handler is called afresh each frame and keeps nothing itself; the context's clock
    // carries the progress. `wait 0` is done on its first call.
    return c.seconds_waited + TIME_EPSILON >= *s ? CommandResult::done() : CommandResult::wait_more();
  });

  register_command("frames", [](std::string_view args, CommandContext& c) {
    auto n = command_args::whole(args);
    if (!n || *n < 0) return CommandResult::fail("frames needs N (a whole number >= 0)");
    // `frames 3` waits on the calls that see 0, 1 and 2 and is done on the one that sees 3.
    return c.frames_waited >= *n ? CommandResult::done() : CommandResult::wait_more();
  });

  register_command("window", [this](std::string_view args, CommandContext&) {
    const std::optional<LifecycleEvent> event = lifecycle_event_from_name(args);
    if (!event) {
      return CommandResult::fail("window needs close, focus-lost, focus-gained, background, foreground or go-back");
    }
    deliver_lifecycle(*event);
    return CommandResult::done();
  });

  register_command("screenshot", [this](std::string_view args, CommandContext&) {
    std::string path(args);
    // Five characters is the shortest name with something before ".png".
    if (path.size() < 5 || path.substr(path.size() - 4) != ".png") {
      return CommandResult::fail("screenshot needs FILE.png");
    }
    std::string error;
    if (!take_screenshot(path, error)) return CommandResult::fail("screenshot " + path + ": " + error);
    return CommandResult::done();
  });

  // Swaps the current scene for a scene file (at the end of the next frame, as change_scene does).
  register_command("scene", [this](std::string_view args, CommandContext&) {
    if (args.empty()) return CommandResult::fail("scene needs a scene file path");
    ResourceLoader* loader = ResourceLoader::current();
    if (!loader) return CommandResult::fail("no resource loader to read " + std::string(args));
    std::string error;
    auto scene = std::dynamic_pointer_cast<PackedScene>(loader->load(args, error));
    // Null either because loading failed or because the file holds another kind of resource. The
    // second case may leave `error` empty, hence the optional suffix.
    if (!scene)
      return CommandResult::fail("cannot load the scene " + std::string(args) + (error.empty() ? "" : ": " + error));
    auto root = scene->instantiate();
    if (!root) return CommandResult::fail("cannot instance the scene " + std::string(args));
    _tree.change_scene(std::move(root));
    return CommandResult::done();
  });

  register_command("quit", [this](std::string_view, CommandContext&) {
    // finish() sets _finished, so update() returns before it looks at the result and the lines
    // after `quit` never run.
    finish();
    return CommandResult::done();
  });
}

}  // namespace zad
