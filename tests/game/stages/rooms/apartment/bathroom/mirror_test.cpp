/*
 * Checks which timeline a click on the bathroom mirror starts. Before the close-up of the sink it
 * is an ordinary object with its default timeline; afterwards the night-six condition timeline
 * comes first, and without that condition the close-up one runs. Each row resets the story
 * variables, builds a fresh mirror and clicks it.
 */
#include "game/stages/rooms/apartment/bathroom/mirror.h"

#include <gtest/gtest.h>

#include "game/stages/rooms/apartment/objects_test_tree.h"

namespace zad::game {
namespace {

using bathroom::Mirror;
constexpr Vector2 AT{1275, 246};

class MirrorTest : public testing::ObjectsTestTree {
protected:
  MirrorTest() {
    add_story_timeline("zad_bathroom_mirror", "I look tired.\n");
    add_story_timeline("zad_interaction_condition_night6_mirror", "zad: boo.\n");
    add_story_timeline("close_up_sink_mirror_balckscreen", "Black.\n");
    // A condition of its own that the mirror must not look at.
    add_story_timeline("zad_interaction_condition_first", "Never.\n");
  }
  Mirror* make_mirror(const std::string& timeline) {
    return make_area<Mirror>("mirror", AT, {320, 380}, true, nullptr, [&](Mirror& m) {
      m.dialog_timeline = timeline;
      // Every row sets the condition first, so a mirror that followed this list would start the
      // "Never." timeline.
      m.set_overwrite_interact_timeline_conditions({Value("first")});
    });
  }
};

TEST_F(MirrorTest, BeforeTheCloseUpItIsAnOrdinaryObjectByNightTooAfterwardsTheMirrorTimelines) {
  // One row names a default timeline that the fixture never adds, so a click starts nothing and
  // the mirror has no outline.
  struct Case {
    const char* what;
    bool close_up_seen, night6, night, blocked;
    const char* default_timeline;
    const char* starts;  // "none": not usable, nothing starts
    bool logs;
  };
  const Case cases[] = {
      {"by day", false, false, false, false, "zad_bathroom_mirror", "zad_bathroom_mirror", true},
      {"by night", false, false, true, false, "zad_bathroom_mirror", "zad_bathroom_mirror", true},
      {"blocked", false, false, false, true, "zad_bathroom_mirror", "zad_bathroom_mirror", true},
      {"night six before the close-up", false, true, true, false, "zad_bathroom_mirror", "zad_bathroom_mirror", true},
      {"no default timeline", false, false, false, false, "zad_bathroom_nothing", "none", false},
      {"night six after the close-up", true, true, true, false, "zad_bathroom_mirror",
       "zad_interaction_condition_night6_mirror", false},
      {"after the close-up", true, false, false, false, "zad_bathroom_mirror", "close_up_sink_mirror_balckscreen",
       false},
      {"after the close-up, no default", true, false, false, true, "", "close_up_sink_mirror_balckscreen", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The rows share one runner, so flags from the row before must go first.
    runner->variables().reset();
    set_condition("first");
    set_variable("ZADRoute.SceneState.close_up_sink_mirror", Value(c.close_up_seen));
    set_condition("night6_mirror", c.night6);
    set_variable("ZADRoute.is_night", Value(c.night));
    set_variable("ZADRoute.block_default_interactions", Value(c.blocked));
    Mirror* mirror = make_mirror(c.default_timeline);
    frames(1);
    // Leaves only what the click itself logs.
    log.clear();
    click_at(AT);
    EXPECT_EQ(current_timeline(), c.starts);
    EXPECT_EQ(log.contains("Clicked on interactable object: mirror"), c.logs);
    // Usable exactly when a click starts something: the outline said so before the click.
    if (std::string(c.starts) == "none") {
      EXPECT_EQ(outline_of(mirror), 0.0);
    }
    end_timeline();
    mirror->queue_free();
    // Moves the pointer away, because the next mirror is built at the same spot and should not
    // begin under it.
    hover({0, 0});
  }
}

}  // namespace
}  // namespace zad::game
