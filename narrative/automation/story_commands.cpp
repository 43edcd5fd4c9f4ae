/*
 * Registers the script commands that drive a DialogueRunner and check its state. Each run of a
 * command answers done, fail or wait_more; after wait_more the command runs again from its top and
 * reads the runner afresh. What must last between runs is kept in c.state, and c.seconds_waited
 * bounds the waiting. The commands hold the runner weakly and look it up first on each run.
 */
#include "narrative/automation/story_commands.h"

#include <string>

#include "engine/automation/automation_driver.h"
#include "engine/automation/command_args.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "narrative/runner/dialogue_runner.h"
#include "narrative/saves/save_store.h"

namespace zad {
namespace {

// The failure messages below spell these limits out as 10 seconds, 500 and 600 seconds, so a
// change here needs the same change there.
constexpr double WAIT_SECONDS = 10.0;
constexpr int ADVANCE_ALL_LIMIT = 500;
constexpr double ADVANCE_ALL_SECONDS = 600.0;

// "PATH VALUE": the path is the first word, the value the rest of the line.
bool split_path_value(std::string_view args, std::string& path, std::string& value) {
  const auto [head, rest] = command_args::split_first_word(args);
  path = std::string(head);
  value = std::string(rest);
  // A line of one word leaves the value empty and is refused. Both outputs are overwritten even
  // then.
  return !path.empty() && !value.empty();
}

// The word "none" stands for no current timeline, which is what lets "expect-timeline none" match.
std::string current_name(const DialogueRunner& r) {
  return r.current_timeline() ? r.current_timeline()->name() : std::string("none");
}

// Sends the action through the tree's input, as a player's press would come, instead of calling
// the runner directly.
void push_action(SceneTree& tree, bool pressed) {
  auto e = std::make_unique<InputEventAction>();
  e->action = DialogueRunner::DEFAULT_ACTION;
  e->pressed = pressed;
  tree.push_input(std::move(e));
}

}  // namespace

void register_story_commands(AutomationDriver& driver, DialogueRunner& runner) {
  Weak<DialogueRunner> weak(&runner);
  const auto missing = [] { return CommandResult::fail("the dialogue runner is gone"); };

  // Pressed in one frame and released in the next, like a key; the text is shown whole and a
  // layout animation cut short first, so that one press always moves on, whatever the text speed.
  driver.register_command("advance", [weak, missing](std::string_view, CommandContext& c) {
    DialogueRunner* r = weak.get();
    if (!r) return missing();
    // A filled state means the press went out on an earlier run, so only the release is left. This
    // comes before the other checks because the press may have ended the timeline or brought up
    // choices; failing on that would leave the action held down.
    if (c.state.has_value()) {
      push_action(c.tree, false);
      return CommandResult::done();
    }
    if (r->is_awaiting_choice()) return CommandResult::fail("advance: choices are offered; use choose N");
    if (!r->is_running()) return CommandResult::fail("advance: no timeline runs");
    if (!r->is_awaiting_text()) {
      if (c.seconds_waited >= WAIT_SECONDS) return CommandResult::fail("advance: no text was shown within 10 seconds");
      return CommandResult::wait_more();
    }
    r->interrupt_animations();
    r->finish_reveal();
    push_action(c.tree, true);
    // Only the presence of a value matters here; it tells the next run to release.
    c.state = true;
    return CommandResult::wait_more();
  });

  driver.register_command("choose", [weak, missing](std::string_view args, CommandContext& c) {
    DialogueRunner* r = weak.get();
    if (!r) return missing();
    auto n = command_args::whole(args);
    if (!n || *n < 1) return CommandResult::fail("choose needs N, the number of a choice from 1");
    // Only the state between lines is worth waiting for. With no timeline running, or with a text
    // that needs an advance first, waiting would not bring choices, so those cases fail at once.
    if (!r->is_awaiting_choice()) {
      if (!r->is_running()) return CommandResult::fail("choose: no timeline runs");
      if (r->is_awaiting_text()) return CommandResult::fail("choose: a text is shown, not choices; use advance");
      if (c.seconds_waited >= WAIT_SECONDS)
        return CommandResult::fail("choose: no choices were offered within 10 seconds");
      return CommandResult::wait_more();
    }
    const auto& offered = r->offered_choices();
    // Scripts count from 1 and the runner from 0: with three choices offered, "choose 3" passes
    // index 2 and "choose 4" fails here. Checking the range first leaves a refusal by choose() to
    // mean a disabled choice.
    if (static_cast<size_t>(*n) > offered.size()) {
      return CommandResult::fail("choose " + std::to_string(*n) + ": only " + std::to_string(offered.size()) +
                                 " choices are offered");
    }
    if (!r->choose(static_cast<size_t>(*n) - 1)) {
      return CommandResult::fail("choose " + std::to_string(*n) + ": that choice is disabled");
    }
    return CommandResult::done();
  });

  // Plays the running timeline to its end, taking the same choice number at each menu. It takes as
  // many steps as it can in one run and gives the frame back only when neither a text nor a choice
  // is awaited. With no timeline running it is done at once.
  driver.register_command("advance-all", [weak, missing](std::string_view args, CommandContext& c) {
    DialogueRunner* r = weak.get();
    if (!r) return missing();
    int pick = 1;
    if (!args.empty()) {
      auto n = command_args::whole(args);
      if (!n || *n < 1) return CommandResult::fail("advance-all takes N, the choice to take (from 1)");
      pick = *n;
    }
    if (!c.state.has_value()) c.state = 0;
    // The count must survive wait_more, so it lives in the state; the reference makes ++count
    // write back to it. The state has to hold an int, or the cast throws.
    int& count = std::any_cast<int&>(c.state);
    while (r->is_running()) {
      if (r->is_awaiting_text()) {
        r->advance();
      } else if (r->is_awaiting_choice()) {
        const auto& offered = r->offered_choices();
        if (static_cast<size_t>(pick) > offered.size() || !r->choose(static_cast<size_t>(pick) - 1)) {
          return CommandResult::fail("advance-all: choice " + std::to_string(pick) + " cannot be taken in '" +
                                     current_name(*r) + "' (" + std::to_string(offered.size()) + " offered)");
        }
      } else {
        if (c.seconds_waited >= ADVANCE_ALL_SECONDS) {
          return CommandResult::fail("advance-all: '" + current_name(*r) + "' did not end within 600 seconds");
        }
        return CommandResult::wait_more();  // a wait or the end animation
      }
      // Stops a timeline that loops through its lines forever. Texts and choices count alike and
      // waits do not: step 500 passes, step 501 fails.
      if (++count > ADVANCE_ALL_LIMIT) {
        return CommandResult::fail("advance-all: '" + current_name(*r) + "' still runs after 500 lines and choices");
      }
      // The step just taken may have led to the runner's end, so it is looked up again before the
      // loop condition uses it.
      r = weak.get();
      if (!r) return missing();
    }
    return CommandResult::done();
  });

  // Done as soon as the timeline has started; it waits neither for the first line nor for the end.
  driver.register_command("timeline", [weak, missing](std::string_view args, CommandContext&) {
    DialogueRunner* r = weak.get();
    if (!r) return missing();
    if (args.empty()) return CommandResult::fail("timeline needs a timeline name");
    if (!r->start(args)) return CommandResult::fail("timeline '" + std::string(args) + "' cannot start");
    return CommandResult::done();
  });

  driver.register_command("expect-timeline", [weak, missing](std::string_view args, CommandContext& c) {
    DialogueRunner* r = weak.get();
    if (!r) return missing();
    const auto [name, rest] = command_args::split_first_word(args);
    double limit = WAIT_SECONDS;
    if (!rest.empty()) {
      // The optional second word replaces the 10 seconds. A limit of 0 is allowed and means a
      // single look without waiting.
      auto s = command_args::number(rest);
      if (!s || *s < 0) return CommandResult::fail("expect-timeline needs NAME|none [SECONDS]");
      limit = *s;
    }
    if (name.empty()) return CommandResult::fail("expect-timeline needs NAME|none [SECONDS]");
    const std::string current = current_name(*r);
    // Compared before the time is checked, so a match on the last run still passes.
    if (current == name) return CommandResult::done();
    // The small margin absorbs floating-point rounding: 2.9999999999 seconds waited counts as
    // having reached a limit of 3.
    if (c.seconds_waited + 1e-9 >= limit) {
      return CommandResult::fail("expected timeline " + std::string(name) + ", but the current one is " + current);
    }
    return CommandResult::wait_more();
  });

  driver.register_command("set", [weak, missing](std::string_view args, CommandContext&) {
    DialogueRunner* r = weak.get();
    if (!r) return missing();
    std::string path, text, problem;
    if (!split_path_value(args, path, text)) return CommandResult::fail("set needs PATH VALUE");
    auto value = Value::parse(text, &problem);
    if (!value) return CommandResult::fail("set " + path + ": " + problem);
    // Checked before writing, so a misspelt path fails the script here instead of going unnoticed.
    if (!r->variables().is_variable(path)) return CommandResult::fail("set: unknown story variable '" + path + "'");
    r->set_variable(path, *value);
    return CommandResult::done();
  });

  driver.register_command("expect-text", [weak, missing](std::string_view args, CommandContext& c) {
    DialogueRunner* r = weak.get();
    if (!r) return missing();
    if (args.empty()) return CommandResult::fail("expect-text needs the text of a line (or a part of it)");
    // A line counts while its text or its choices are awaited. At other times shown_text() is not
    // consulted, so text left from an earlier line cannot match.
    const bool on_screen = r->is_awaiting_text() || r->is_awaiting_choice();
    // A plain, case-sensitive search for a part: "the door" matches "Open the door." but "The
    // door" does not.
    if (on_screen && r->shown_text().text.find(args) != std::string::npos) return CommandResult::done();
    if (c.seconds_waited >= WAIT_SECONDS) {
      return CommandResult::fail(
          "expected a line with \"" + std::string(args) + "\", but " +
          (on_screen ? "the line is \"" + r->shown_text().text + "\"" : std::string("no line is shown")));
    }
    return CommandResult::wait_more();
  });

  driver.register_command("save-slot", [weak, missing](std::string_view args, CommandContext&) {
    DialogueRunner* r = weak.get();
    if (!r) return missing();
    // The argument goes to the store as it stands; on failure the message joins the error's name
    // with the store's own explanation.
    const SaveError error = r->saves().save_slot(args);
    if (error != SaveError::Ok) {
      return CommandResult::fail("save-slot: " + std::string(save_error_name(error)) + " (" +
                                 r->saves().last_error_message() + ")");
    }
    return CommandResult::done();
  });

  driver.register_command("load-slot", [weak, missing](std::string_view args, CommandContext&) {
    DialogueRunner* r = weak.get();
    if (!r) return missing();
    const SaveError error = r->saves().load_slot(args);
    if (error != SaveError::Ok) {
      return CommandResult::fail("load-slot: " + std::string(save_error_name(error)) + " (" +
                                 r->saves().last_error_message() + ")");
    }
    return CommandResult::done();
  });

  // Looks once and does not wait, unlike expect-timeline and expect-text, so anything that changes
  // the variable must have happened before this command.
  driver.register_command("expect", [weak, missing](std::string_view args, CommandContext&) {
    DialogueRunner* r = weak.get();
    if (!r) return missing();
    std::string path, text, problem;
    if (!split_path_value(args, path, text)) return CommandResult::fail("expect needs PATH VALUE");
    auto expected = Value::parse(text, &problem);
    if (!expected) return CommandResult::fail("expect " + path + ": " + problem);
    auto actual = r->variables().find(path);
    if (!actual) return CommandResult::fail("expect: unknown story variable '" + path + "'");
    // Compares Values and not their text; the expected one comes from the same Value::parse that
    // "set" uses.
    if (*actual != *expected) {
      return CommandResult::fail(path + " is " + actual->to_text() + ", expected " + expected->to_text());
    }
    return CommandResult::done();
  });
}

}  // namespace zad
