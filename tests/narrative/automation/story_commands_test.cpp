/*
 * Plays stories from short command scripts and checks what the commands do and how they fail. A
 * test hands its script to run(), which lets the automation driver and the scene tree take turns
 * until the script is finished. The commands act on the fixture's dialogue runner, so its
 * variables and current timeline carry over from one script to the next. An exit code of 0 means
 * the script went through and 1 that a command failed, in which case the failure sink has
 * collected the message.
 */
#include "narrative/automation/story_commands.h"

#include <gtest/gtest.h>

#include "engine/automation/automation_driver.h"
#include "engine/files/data_dir.h"
#include "narrative/runner/dialogue_runner.h"
#include "support/headless_tree.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace zad {
namespace {

// The timelines are made from source text, so no story folder is needed. The driver is built on
// the base class's tree, and the runner is added to that same tree, so stepping it moves the story
// on.
class StoryCommandsTest : public testing::HeadlessTree {
protected:
  StoryCommandsTest() : driver(tree) {
    runner = add<DialogueRunner>("DialogueRunner");
    runner->variables().set_default_tree(*Value::parse(R"({"ZADRoute": {"day": 1, "relationship": 0}, "room": ""})"));
    runner->set_text_speed(1.0);  // letters are revealed over time: `advance` must not care
    // The middle choice can never be taken, but it still counts: Leave is choice 3, not 2. Stay
    // and Leave move relationship from 0 to 1 or -1, which shows the branch taken.
    runner->timelines().add(Timeline::from_source("night", R"(
zad: a long line that takes a while to reveal
- Stay
    set ZADRoute.relationship += 1
- [if false else disabled] Never
- Leave
    set ZADRoute.relationship -= 1
wait 0.5
last line
)"));
    runner->timelines().add(Timeline::from_source("short", "one\n"));
    register_story_commands(driver, *runner);
    // The sink gets a view of the message, so the text is copied into a string of its own.
    driver.set_failure_sink([this](std::string_view line) { failures.emplace_back(line); });
    frames(1);
  }

  // Returns the script's exit code, or -1 when it is still not finished after max_frames. As -1 is
  // neither 0 nor 1, a script that hangs fails the tests that expect success and those that expect
  // a failure alike. The name "story.zs" is the one that appears in front of failure messages.
  int run(std::string_view script, int max_frames = 5000) {
    driver.load_text(script, "story.zs");
    for (int i = 0; i < max_frames && !driver.finished(); ++i) {
      driver.update();
      // No further frame runs once the script is done, so a test sees the state its last command
      // left.
      if (driver.finished()) break;
      tree.step();
    }
    return driver.finished() ? driver.exit_code() : -1;
  }

  testing::LogCapture logs;
  AutomationDriver driver;
  DialogueRunner* runner = nullptr;
  std::vector<std::string> failures;
};

TEST_F(StoryCommandsTest, PlaysATimelineStepByStep) {
  EXPECT_EQ(run(R"(
expect-timeline none 0
timeline night
expect-timeline night
advance
choose 1
expect ZADRoute.relationship 1
advance
expect-timeline none
)"),
            0)
      << (failures.empty() ? "" : failures[0]);
}

TEST_F(StoryCommandsTest, AdvanceAllTakesTheGivenChoiceEverywhere) {
  // Choice 3 is Leave, which takes relationship from 0 to -1.
  EXPECT_EQ(run("timeline night\nadvance-all 3\nexpect ZADRoute.relationship -1\nexpect-timeline none 0\n"), 0)
      << (failures.empty() ? "" : failures[0]);
}

TEST_F(StoryCommandsTest, SetAndExpectUseTheValueTextForm) {
  // Text compares equal with or without quotes, and 3 equals 3.0, so values are compared and not
  // their spelling.
  EXPECT_EQ(run("set room apartment/kitchen/kitchen\nexpect room \"apartment/kitchen/kitchen\"\n"
                "set ZADRoute.day 3\nexpect ZADRoute.day 3.0\n"),
            0)
      << (failures.empty() ? "" : failures[0]);
}

TEST_F(StoryCommandsTest, FailuresSayWhatWasWrong) {
  struct Case {
    const char* script;
    const char* failure;
  };
  // Each failure is only a part of the message to look for, so most rows leave out the
  // "story.zs:1:" prefix. "choose 2" and "choose 4" differ in kind: the second choice exists but
  // is disabled, while the fourth is beyond the three offered.
  const Case cases[] = {
      {"expect ZADRoute.day 2\n", "story.zs:1: ZADRoute.day is 1, expected 2"},
      {"expect ZADRoute.nope 2\n", "unknown story variable 'ZADRoute.nope'"},
      {"set ZADRoute.nope 2\n", "set: unknown story variable 'ZADRoute.nope'"},
      {"set ZADRoute.day\n", "set needs PATH VALUE"},
      {"timeline nope\n", "timeline 'nope' cannot start"},
      {"advance\n", "advance: no timeline runs"},
      {"timeline night\nchoose 1\n", "choose: a text is shown, not choices; use advance"},
      {"timeline night\nadvance\nchoose 2\n", "choose 2: that choice is disabled"},
      {"timeline night\nadvance\nchoose 4\n", "choose 4: only 3 choices are offered"},
      {"timeline night\nadvance\nadvance\n", "advance: choices are offered; use choose N"},
      {"timeline night\nadvance-all 2\n", "advance-all: choice 2 cannot be taken in 'night' (3 offered)"},
      {"timeline short\nexpect-timeline night 0.5\n",
       "story.zs:2: expected timeline night, but the current one is short"},
      {"choose x\n", "choose needs N"},
  };
  for (const Case& c : cases) {
    failures.clear();
    // A failed script can leave its timeline running. Without this, a row such as "advance: no
    // timeline runs" would depend on the rows before it.
    runner->clear_state();
    EXPECT_EQ(run(c.script), 1) << c.script;
    // Exactly one message also means that the script stopped at its first failure, and it makes
    // failures[0] valid below.
    ASSERT_EQ(failures.size(), 1u) << c.script;
    EXPECT_NE(failures[0].find(c.failure), std::string::npos) << c.script << " -> " << failures[0];
  }
}

TEST_F(StoryCommandsTest, AdvanceGoesThroughInputSoAnOpenPanelTakesIt) {
  // The handler claims the advance action as an open panel would. The timeline has a single line,
  // so an advance that got through would have ended it; instead "short" is still current, and the
  // command itself does not count as failed.
  tree.set_gui_input_handler([](InputEvent& e) { return e.is_action(DialogueRunner::DEFAULT_ACTION); });
  EXPECT_EQ(run("timeline short\nadvance\nexpect-timeline short 0\n"), 0) << (failures.empty() ? "" : failures[0]);
}

TEST_F(StoryCommandsTest, AdvanceAllStopsAnEndlessStory) {
  // The jump leads back to the label, so this timeline has no end. advance-all has to give up by
  // itself, with exit code 1 and not the -1 of a script that ran out of frames.
  runner->timelines().add(Timeline::from_source("forever", "label top\nagain\njump top\n"));
  EXPECT_EQ(run("timeline forever\nadvance-all\n"), 1);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("still runs after 500 lines and choices"), std::string::npos) << failures[0];
}

TEST_F(StoryCommandsTest, SaveAndLoadSlotsAndWaitForALine) {
  testing::TempDir data;
  DataDir::set_override(data.str());
  // The slot is saved on the last line, after the choice. The timeline is then played to its end,
  // so the timeline, line and variable found afterwards can only come from the load. expect-text
  // is content with a part of the line.
  EXPECT_EQ(run(R"(
timeline night
expect-text takes a while
advance
choose 1
expect-text last line
save-slot Save 1
advance
expect-timeline none
load-slot Save 1
expect-timeline night 0
expect-text last line
expect ZADRoute.relationship 1
)"),
            0)
      << (failures.empty() ? "" : failures[0]);
  // Each row pairs a script with a part of its message. The last two tell a wrong line from no
  // line at all.
  const char* fails[][2] = {
      {"load-slot Nowhere\n", "load-slot: missing slot"},
      {"save-slot ../out\n", "save-slot: invalid slot name"},
      {"timeline short\nexpect-text nothing like it\n",
       "expected a line with \"nothing like it\", but the line is \"one\""},
      {"expect-text x\n", "but no line is shown"},
  };
  for (const auto& [script, failure] : fails) {
    failures.clear();
    runner->clear_state();
    EXPECT_EQ(run(script), 1) << script;
    ASSERT_EQ(failures.size(), 1u) << script;
    EXPECT_NE(failures[0].find(failure), std::string::npos) << script << " -> " << failures[0];
  }
  // The override is not tied to this test and would go on naming the temporary directory after
  // `data` has removed it.
  DataDir::set_override("");
}

}  // namespace
}  // namespace zad
