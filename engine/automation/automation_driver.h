#pragma once
// AutomationDriver: plays a scripted session against a running scene tree. A script is one command
// a line (`#` starts a comment line, blank lines are skipped); a command is its first word, the
// rest of the line is its argument text. Coordinates are logical viewport pixels.
//
// The driver owns the parsed script, the command table and a capture of every log line printed
// since it was created (for expect-log). It runs from the main loop, outside the tree, so it keeps
// going while the tree is paused: the loop calls update() once before every tree step, and the
// driver runs commands until one waits for later frames, the script ends or a command fails. A
// failure prints "FILE:LINE: message" on standard error and ends the script with exit code 1; a
// script that ran to its end with every expectation held ends with 0 (and asks the tree to quit).
//
// The driver is the script runner: it reads the script, runs its commands frame by frame and
// reports. The engine's commands come in three groups: the session's own (wait, frames, window,
// screenshot, scene, quit; here), the input commands (input_commands.h) and the expectations
// (expect_commands.h); their arguments are read with command_args.h. Layers above add theirs
// through register_command (the dialogue runner adds advance, choose, set, expect, ...). What the
// engine cannot do itself (taking a screenshot) goes through the hooks the application sets.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/lifecycle.h"
#include "engine/core/math.h"

namespace zad {

class SceneTree;
class AutomationDriver;

enum class CommandStatus {
  Done,      // finished; the driver goes on with the next line in the same frame
  WaitMore,  // call me again next frame with the same arguments
  Failed,    // the script fails at this line with the message
};

struct [[nodiscard]] CommandResult {
  CommandStatus status = CommandStatus::Done;
  std::string message;

  static CommandResult done() { return {CommandStatus::Done, {}}; }
  static CommandResult wait_more() { return {CommandStatus::WaitMore, {}}; }
  static CommandResult fail(std::string message) { return {CommandStatus::Failed, std::move(message)}; }
};

// What a handler sees besides its argument text. Valid for the duration of the call only.
struct CommandContext {
  SceneTree& tree;
  AutomationDriver& driver;
  const std::string& file;  // the script's path as given
  int line;                 // 1-based line of the command
  // 0 on the first call; then the frames the tree has stepped since the command began.
  int frames_waited = 0;
  // Game seconds (the tree's clock) since the command began.
  double seconds_waited = 0.0;
  // Kept from one call to the next while the command waits; empty on the first call.
  std::any& state;

  bool first_call() const { return frames_waited == 0; }
};

// `args` is the rest of the line after the command name, with surrounding blanks trimmed.
using CommandHandler = std::function<CommandResult(std::string_view args, CommandContext& context)>;

class AutomationDriver {
public:
  struct ScriptLine {
    int number = 0;
    std::string command;
    std::string args;
  };

  // Registers the built-in commands and starts capturing log lines.
  explicit AutomationDriver(SceneTree& tree);
  ~AutomationDriver();
  AutomationDriver(const AutomationDriver&) = delete;
  AutomationDriver& operator=(const AutomationDriver&) = delete;

  // Adds a command or replaces the one of that name (names are case-sensitive).
  void register_command(std::string name, CommandHandler handler);
  bool has_command(std::string_view name) const;

  // False when the file cannot be read (logged as an error).
  bool load_file(const std::string& path);
  // `file_name` is what failure lines print.
  void load_text(std::string_view text, std::string file_name);

  // Runs commands until one waits or the script ends. Call once per frame before the tree steps;
  // does nothing once finished. Unknown commands fail when the script starts (before any runs),
  // so commands registered after loading still count.
  void update();

  bool loaded() const { return _loaded; }
  bool finished() const { return _finished; }
  bool failed() const { return _failed; }
  // 0 when the script ran to its end (or `quit`) with every expectation held, else 1.
  int exit_code() const { return _failed ? 1 : 0; }
  // "FILE:LINE: message" of the failure, empty otherwise.
  const std::string& failure() const { return _failure; }
  // The line being run (or last run), 0 before the start.
  int current_line() const;
  const std::vector<ScriptLine>& lines() const { return _lines; }

  // --- hooks the application sets ---
  // Writes the current frame as a PNG; answers false with the reason in `error`.
  using ScreenshotHook = std::function<bool(const std::string& path, std::string& error)>;
  void set_screenshot_hook(ScreenshotHook hook) { _screenshot = std::move(hook); }
  // Delivers a life-cycle event as the application would. Without a hook the driver delivers it
  // itself through deliver_lifecycle_event (engine/core/lifecycle.h), as the application does.
  using LifecycleHook = std::function<void(LifecycleEvent)>;
  void set_lifecycle_hook(LifecycleHook hook) { _lifecycle = std::move(hook); }
  // Writes failure lines; standard error by default (tests capture them).
  using FailureSink = std::function<void(std::string_view line)>;
  void set_failure_sink(FailureSink sink) { _failure_sink = std::move(sink); }

  // --- for command handlers ---
  SceneTree& tree() const { return _tree; }
  // Log lines (as the console prints them, with their prefix) seen since the driver was created,
  // from `first` on. Lines may arrive from other threads (the save worker), hence the copy.
  std::vector<std::string> log_lines(size_t first = 0) const;
  size_t log_line_count() const;
  // Index into the log lines after the line the last expect-log matched; expect-log searches from
  // here and moves it past its match.
  size_t log_cursor() const { return _log_cursor; }
  void set_log_cursor(size_t index) { _log_cursor = index; }
  void deliver_lifecycle(LifecycleEvent event);
  bool take_screenshot(const std::string& path, std::string& error);
  // Ends the script now as a success (the `quit` command).
  void finish();
  // Fails the script at the line being run (the application calls it when the game quits before
  // the script's end).
  void fail_now(const std::string& message);

private:
  struct Running {
    size_t index = 0;
    bool started = false;
    uint64_t start_frame = 0;
    double start_time = 0.0;
    std::any state;
  };

  void register_builtin_commands();
  bool check_commands();
  void fail_at(const ScriptLine& line, const std::string& message);

  SceneTree& _tree;
  std::unordered_map<std::string, CommandHandler> _commands;
  std::string _file;
  std::vector<ScriptLine> _lines;
  bool _loaded = false;
  bool _checked = false;
  bool _finished = false;
  bool _failed = false;
  std::string _failure;
  Running _running;

  mutable std::mutex _log_mutex;
  std::vector<std::string> _log_lines;
  size_t _log_cursor = 0;
  int _log_sink = -1;

  ScreenshotHook _screenshot;
  LifecycleHook _lifecycle;
  FailureSink _failure_sink;
};

}  // namespace zad
