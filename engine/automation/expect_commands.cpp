/*
 * Registers commands that check the game's log, which nodes are visible and what a node's property
 * holds. A handler returns done, fail or wait_more; after wait_more it is called again, and the
 * two log commands keep their compiled pattern and their place in the log in the context's state
 * between those calls. expect-log reads from the driver's log cursor and moves it past a match, so
 * a run of them checks the order of lines, while expect-no-log leaves the cursor alone. The node
 * commands walk the tree from its root and answer in one call.
 */
#include "engine/automation/expect_commands.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

#include "engine/automation/automation_driver.h"
#include "engine/automation/command_args.h"
#include "engine/core/node.h"
#include "engine/core/scene_tree.h"

namespace zad {
namespace {

// Slack for rounding in summed frame times: a wait of 0.9999999999999999 s counts as the full 1 s
// instead of costing another frame.
constexpr double TIME_EPSILON = 1e-9;
constexpr double DEFAULT_EXPECT_LOG_SECONDS = 10.0;

// Compiled once per run of the command and kept in its state.
struct PatternState {
  std::string pattern;
  std::regex regex;
  size_t from = 0;  // first log line to look at
  double seconds = 0;
};

// An empty pattern is refused because it would match whatever line came first. The constructor
// throws on bad syntax before the assignment, so a failure leaves `out` as it was.
CommandResult compile_pattern(const std::string& pattern, std::regex& out) {
  if (pattern.empty()) return CommandResult::fail("a regular expression is needed");
  try {
    out = std::regex(pattern, std::regex::ECMAScript);
  } catch (const std::regex_error& e) {
    return CommandResult::fail("bad regular expression /" + pattern + "/: " + e.what());
  }
  return CommandResult::done();
}

// Stream formatting drops trailing zeros: 10.0 reads "10", where std::to_string would give
// "10.000000".
std::string seconds_text(double s) {
  std::ostringstream o;
  o << s;
  return o.str();
}

}  // namespace

void register_expect_commands(AutomationDriver& driver) {
  // Looks at lines printed after the line the previous expect-log matched, for up to SECONDS of
  // game time; lines printed while it waits count too.
  driver.register_command("expect-log", [&driver](std::string_view args, CommandContext& c) {
    if (c.first_call()) {
      PatternState st;
      const auto [pattern, secs] = command_args::split_trailing_seconds(args);
      st.pattern = std::string(pattern);
      if (auto r = compile_pattern(st.pattern, st.regex); r.status == CommandStatus::Failed) return r;
      st.seconds = secs.value_or(DEFAULT_EXPECT_LOG_SECONDS);
      st.from = driver.log_cursor();
      c.state = std::make_shared<PatternState>(std::move(st));
    }
    // The cast must name exactly the type stored on the first call, the shared_ptr and not
    // PatternState, or std::any_cast throws.
    auto& st = *std::any_cast<std::shared_ptr<PatternState>&>(c.state);
    auto lines = driver.log_lines(st.from);
    for (size_t i = 0; i < lines.size(); ++i) {
      if (std::regex_search(lines[i], st.regex)) {
        // `i` counts from st.from: with from 40 and a match at i = 2 the cursor becomes 43. Later
        // lines of this batch stay available to the next expect-log.
        driver.set_log_cursor(st.from + i + 1);
        return CommandResult::done();
      }
    }
    // Lines already searched are skipped on the next call. The driver's cursor stays put, so a
    // timeout does not use up lines.
    st.from += lines.size();
    // Tested after the search, so a line printed in the last frame of the wait still matches.
    if (c.seconds_waited + TIME_EPSILON >= st.seconds) {
      return CommandResult::fail("no log line matched /" + st.pattern + "/ within " + seconds_text(st.seconds) + " s");
    }
    return CommandResult::wait_more();
  });

  // Watches the lines printed from now on for SECONDS of game time.
  driver.register_command("expect-no-log", [&driver](std::string_view args, CommandContext& c) {
    if (c.first_call()) {
      PatternState st;
      const auto [pattern, secs] = command_args::split_trailing_seconds(args);
      // The time has no default here, since success means that the whole of it passed without a
      // match.
      if (!secs) return CommandResult::fail("expect-no-log needs REGEX SECONDS");
      st.pattern = std::string(pattern);
      if (auto r = compile_pattern(st.pattern, st.regex); r.status == CommandStatus::Failed) return r;
      st.seconds = *secs;
      // Starts at the end of the log, not at the cursor: lines printed earlier do not count, even
      // if no expect-log has passed them.
      st.from = driver.log_line_count();
      c.state = std::make_shared<PatternState>(std::move(st));
    }
    auto& st = *std::any_cast<std::shared_ptr<PatternState>&>(c.state);
    auto lines = driver.log_lines(st.from);
    for (const auto& line : lines) {
      if (std::regex_search(line, st.regex)) return CommandResult::fail("unexpected log line: " + line);
    }
    st.from += lines.size();
    return c.seconds_waited + TIME_EPSILON >= st.seconds ? CommandResult::done() : CommandResult::wait_more();
  });

  // Depth-first search that ends at the first visible match; a hidden node of the same name does
  // not end it. Both expect-visible and expect-hidden hold a copy, which refers to the driver, so
  // the driver must outlive them.
  auto visible_named = [&driver](std::string_view name) {
    std::function<bool(const Node*)> visit = [&](const Node* n) {
      if (n->name() == name && n->is_visible_in_tree()) return true;
      for (const auto& c : n->children()) {
        if (visit(c.get())) return true;
      }
      return false;
    };
    return visit(driver.tree().root());
  };

  driver.register_command("expect-visible", [visible_named](std::string_view args, CommandContext&) {
    if (args.empty()) return CommandResult::fail("expect-visible needs a node name");
    return visible_named(args) ? CommandResult::done()
                               : CommandResult::fail("no node '" + std::string(args) + "' is visible");
  });

  // "NAME PROPERTY VALUE": the name may hold spaces, the property and the value are single words.
  // The first visible node of that name counts, else the first of that name at all.
  driver.register_command("expect-property", [&driver](std::string_view args, CommandContext&) {
    auto w = command_args::words(args);
    if (w.size() < 3) return CommandResult::fail("expect-property needs NAME PROPERTY VALUE");
    const std::string_view value_text = w.back();
    const std::string property(w[w.size() - 2]);
    // The words are views into args, so the pointer difference is the property's offset. In "Main
    // Menu visible true" it is 10, and the text before it trims to "Main Menu".
    const std::string name(
        command_args::trim(args.substr(0, static_cast<size_t>(w[w.size() - 2].data() - args.data()))));
    const Node* first = nullptr;
    const Node* visible = nullptr;
    std::function<void(const Node*)> visit = [&](const Node* n) {
      // The walk goes on past a hidden match, since a visible one may follow; once that is found
      // the remaining calls return at once.
      if (visible) return;
      if (n->name() == name) {
        if (!first) first = n;
        if (n->is_visible_in_tree()) visible = n;
      }
      for (const auto& c : n->children()) visit(c.get());
    };
    visit(driver.tree().root());
    const Node* node = visible ? visible : first;
    if (!node) return CommandResult::fail("no node '" + name + "'");
    const Value actual = node->get(property);
    const std::optional<Value> expected = Value::parse(value_text);
    if (!expected) return CommandResult::fail("expect-property: '" + std::string(value_text) + "' is not a value");
    // The tolerance is 1e-4 up to a magnitude of 1 and grows with the expected number beyond that:
    // 2000 accepts a difference of 0.2. If either side is not a number, the texts must be equal.
    const bool same =
        (actual.is_number() && expected->is_number())
            ? std::abs(actual.as_real() - expected->as_real()) <= 1e-4 * std::max(1.0, std::abs(expected->as_real()))
            : actual.to_text() == expected->to_text();
    if (same) return CommandResult::done();
    return CommandResult::fail(name + "." + property + " is " + actual.to_text() + ", not " + expected->to_text());
  });

  // Passes as well when the tree has no node of that name.
  driver.register_command("expect-hidden", [visible_named](std::string_view args, CommandContext&) {
    if (args.empty()) return CommandResult::fail("expect-hidden needs a node name");
    return visible_named(args) ? CommandResult::fail("a node '" + std::string(args) + "' is visible")
                               : CommandResult::done();
  });
}

}  // namespace zad
