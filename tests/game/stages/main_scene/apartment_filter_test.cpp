#include "game/stages/main_scene/apartment_filter.h"

#include <gtest/gtest.h>

#include "engine/platform/platform.h"
#include "game/services/events.h"
#include "game/stages/rooms/common/looks_test_tree.h"
#include "game/stages/rooms/common/time_of_day.h"
#include "game/story/variable_paths.h"
#include "narrative/layout/dialogue_layout.h"
#include "narrative/layout/layout_style.h"

namespace zad::game {
namespace {

class ApartmentFilterTest : public testing::LooksTestTree {
protected:
  ApartmentFilterTest() {
    add_story_timeline("first", "One line.\n");
    add_story_timeline("second", "Another line.\n");
  }
  // Every change of the filter's own visibility, in order.
  void record(ApartmentFilter* f) {
    f->visibility_changed.connect([this, f] { shown_history.push_back(f->is_visible()); });
  }
  std::vector<bool> shown_history;
};

// The real dialogue layout: the filter stays off the screen while the text box is up, comes back
// once the layout is hidden, and a second timeline right after the first keeps it hidden.
TEST_F(ApartmentFilterTest, StaysHiddenThroughTwoTimelinesBackToBackAndReturnsAfterTheLayout) {
  DialogueLayout* layout = DialogueLayout::attach(*runner);
  ApartmentFilter* filter = add_filter();
  record(filter);
  ASSERT_TRUE(filter->is_visible());

  runner->start("first");
  frames(2);
  ASSERT_NE(runner->active_layout_node(), nullptr);
  EXPECT_FALSE(filter->is_visible());
  EXPECT_EQ(filter->_timeline_visibility_request_id, 1);

  // The second starts from the first one's end, before anything else hears it.
  runner->timeline_ended.connect([this] { runner->start("second"); }, ConnectFlags::Once);
  runner->end_timeline(true);
  frames(3);
  EXPECT_EQ(runner->current_timeline()->name(), "second");
  EXPECT_FALSE(filter->is_visible());
  EXPECT_EQ(filter->_timeline_visibility_request_id, 2);

  runner->end_timeline(true);
  frames(2);
  EXPECT_FALSE(layout->style()->is_visible_in_tree());
  EXPECT_TRUE(filter->is_visible());
  // Hidden once at the first start, shown once at the very end: never in between.
  EXPECT_EQ(shown_history, (std::vector<bool>{false, true}));
}

TEST_F(ApartmentFilterTest, WaitsForTheLayoutToBeHiddenOrGone) {
  Node* layout = add<Node>("Layout");
  runner->set_active_layout_node(layout);
  ApartmentFilter* filter = add_filter();

  runner->start("first");
  EXPECT_FALSE(filter->is_visible());
  runner->end_timeline(true);
  frames(1);
  EXPECT_FALSE(filter->is_visible()) << "the layout is still on screen";
  layout->hide();
  frames(1);
  EXPECT_TRUE(filter->is_visible());

  // Leaving the tree counts as gone.
  layout->show();
  runner->start("second");
  runner->end_timeline(true);
  frames(1);
  EXPECT_FALSE(filter->is_visible());
  std::unique_ptr<Node> removed = root()->remove_child(layout);
  frames(1);
  EXPECT_TRUE(filter->is_visible());

  // A restore hook of an older timeline does nothing while a newer one runs.
  root()->add_child(std::move(removed));
  runner->start("first");
  runner->end_timeline(true);
  frames(1);
  runner->start("second");
  layout->hide();
  frames(1);
  EXPECT_FALSE(filter->is_visible());
  runner->end_timeline(true);
  frames(1);
  EXPECT_TRUE(filter->is_visible());
}

TEST_F(ApartmentFilterTest, WithoutALayoutItReturnsWhenTheTimelineEnds) {
  ApartmentFilter* filter = add_filter();
  runner->start("first");
  EXPECT_FALSE(filter->is_visible());
  runner->end_timeline(true);
  frames(1);
  EXPECT_TRUE(filter->is_visible());
}

TEST_F(ApartmentFilterTest, EnteringWhileATimelineRunsStartsHiddenAndInactiveStaysHidden) {
  runner->start("first");
  ApartmentFilter* filter = add_filter();
  EXPECT_FALSE(filter->is_visible());
  filter->active = false;
  runner->end_timeline(true);
  frames(1);
  EXPECT_FALSE(filter->is_visible());
  events().room.on_load.emit();
  EXPECT_FALSE(filter->is_visible());

  // Inactive from the start: hidden and deaf.
  auto off = make_filter();
  off->active = false;
  ApartmentFilter* quiet = root()->add_child(std::move(off));
  EXPECT_FALSE(quiet->is_visible());
  EXPECT_FALSE(events().room.on_load.is_connected(quiet));
}

// The temperature the notification carries wins at once, until a trigger of any other kind
// reads the variable again.
TEST_F(ApartmentFilterTest, ChangeRoomTemperatureOverridesUntilTheNextTrigger) {
  write(look_paths::TEMPERATURE, Value("warm"));
  ApartmentFilter* filter = add_filter();
  EXPECT_EQ(label_of(*filter), "WARM");
  testing::LogCapture log;
  events().room.change_room_temperature.emit("cold");
  EXPECT_EQ(label_of(*filter), "COLD");
  EXPECT_EQ(filter->get_color(), filter->_cold_color);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"Changing room day filter to cold..."}));
  events().room.change_room.emit("apartment/kitchen/kitchen");
  EXPECT_EQ(label_of(*filter), "WARM");

  // By evening the carried temperature does not matter.
  events().room.change_room_temperature.emit("cold");
  runner->set_variable(variable_paths::IS_EVENING, Value(true));
  EXPECT_EQ(label_of(*filter), "EVENING");
  events().room.change_room_temperature.emit("cold");
  EXPECT_EQ(label_of(*filter), "EVENING");
  // Evening over: the warm colour comes back on the next trigger.
  write(variable_paths::IS_EVENING, Value(false));
  EXPECT_EQ(label_of(*filter), "EVENING");
  events().room.on_load.emit();
  EXPECT_EQ(label_of(*filter), "WARM");
}

TEST_F(ApartmentFilterTest, DebugLabelShowsOnlyInDebugBuilds) {
  Platform platform;
  for (bool debug : {false, true}) {
    platform.set_debug(debug);
    ApartmentFilter* filter = add_filter();
    EXPECT_EQ(filter->get_node("DebugLabel")->is_visible(), debug);
    root()->remove_child(filter);
  }
  // A label the scene hides stays hidden even in debug builds.
  platform.set_debug(true);
  auto filter = make_filter();
  filter->get_node("DebugLabel")->hide();
  ApartmentFilter* hidden = root()->add_child(std::move(filter));
  EXPECT_FALSE(hidden->get_node("DebugLabel")->is_visible());
}

TEST_F(ApartmentFilterTest, TheDialogueFilterOnlyRecolours) {
  ApartmentFilter* filter = add_filter(true);
  record(filter);
  write(variable_paths::IS_NIGHT, Value(true));
  runner->start("first");
  EXPECT_EQ(label_of(*filter), "NIGHT");
  EXPECT_TRUE(night_static_shown(*filter));
  runner->end_timeline(true);
  frames(1);
  EXPECT_TRUE(shown_history.empty());
  EXPECT_EQ(filter->_timeline_visibility_request_id, 0);
  // Switched off by its layer, it hides at its next recolour.
  filter->active = false;
  runner->start("second");
  EXPECT_FALSE(filter->is_visible());
}

}  // namespace
}  // namespace zad::game
