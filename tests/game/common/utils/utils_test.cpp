#include "game/common/utils/utils.h"

#include <gtest/gtest.h>

#include "game/story_test_tree.h"

namespace zad::game {
namespace {

class HasTimelineBeenSeenTest : public testing::StoryTestTree {
protected:
  HasTimelineBeenSeenTest() {
    start_services();
    add_story_timeline("intro", "signal lights_off\nset ZADRoute.relationship = 1\nFirst line.\nSecond line.\n");
    add_story_timeline("commands_only", "signal lights_off\nset ZADRoute.relationship = 2\n");
    frames(1);
    log.clear();
  }
  testing::LogCapture log;
};

TEST_F(HasTimelineBeenSeenTest, SeenMeansTheFirstTextLineWasRead) {
  EXPECT_FALSE(Utils::has_timeline_been_seen("intro"));
  // Handling the commands before the first line does not make it seen, nor does showing the line.
  ASSERT_TRUE(runner->start("intro"));
  EXPECT_FALSE(Utils::has_timeline_been_seen("intro"));
  runner->advance();
  EXPECT_TRUE(Utils::has_timeline_been_seen("intro"));
  EXPECT_TRUE(Utils::has_timeline_been_seen(*runner, "intro"));

  // History switched off: nothing counts as seen.
  runner->seen_history().set_enabled(false);
  EXPECT_FALSE(Utils::has_timeline_been_seen("intro"));
  runner->seen_history().set_enabled(true);

  // Another slot's history has not seen it.
  runner->seen_history().set_key("visited_event_history_content_Save 2");
  runner->seen_history().load();
  EXPECT_FALSE(Utils::has_timeline_been_seen("intro"));
}

TEST_F(HasTimelineBeenSeenTest, ATimelineWithoutTextIsNeverSeen) {
  ASSERT_TRUE(runner->start("commands_only"));
  EXPECT_FALSE(runner->is_running());
  EXPECT_FALSE(runner->seen_history().visited().empty());  // its commands were handled
  EXPECT_FALSE(Utils::has_timeline_been_seen("commands_only"));
  EXPECT_FALSE(log.contains("not found"));
}

TEST_F(HasTimelineBeenSeenTest, AnUnknownNameWarnsAndIsNotSeen) {
  EXPECT_FALSE(Utils::has_timeline_been_seen("zad_day9_attic"));
  EXPECT_EQ(log.lines, (std::vector<std::string>{"WARNING: Timeline 'zad_day9_attic' not found"}));
}

}  // namespace
}  // namespace zad::game
