/*
 * Checks that the blocker keeps clicks from the game between a request for a room or screen change
 * and the load of the next room. A door button below it counts the clicks that get through; each
 * case raises one event, clicks, emits on_load and clicks again.
 */
#include "game/stages/main_scene/interaction_blocker.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "game/game_test_tree.h"
#include "game/services/events.h"

namespace zad::game {
namespace {

class InteractionBlockerTest : public testing::GameTestTree {
protected:
  InteractionBlockerTest() {
    start_services();
    door = add<Button>("Door");
    door->set_position({800, 400});
    door->set_size({200, 200});
    door->pressed.connect([this] { ++door_clicks; });
    // Added after the door so that it lies on top of it once shown.
    blocker = add<InteractionBlocker>("InteractionBlocker");
    frames(1);
  }

  // The point is the middle of the door, which spans 800 to 1000 across and 400 to 600 down.
  void click_door() {
    mouse_button({900, 500}, true);
    mouse_button({900, 500}, false);
    frames(1);
  }

  Button* door = nullptr;
  InteractionBlocker* blocker = nullptr;
  int door_clicks = 0;
};

TEST_F(InteractionBlockerTest, CoversTheScreenFromAChangeRequestUntilTheNextRoomLoads) {
  EXPECT_FALSE(blocker->is_visible());
  click_door();
  EXPECT_EQ(door_clicks, 1);

  struct Case {
    const char* name;
    std::function<void()> raise;
    bool shows;
  };
  const Case cases[] = {
      {"change_room", [] { events().room.change_room.emit("apartment/kitchen/kitchen"); }, true},
      {"change_scenes", [] { events().game.change_scenes.emit("ui/title/title"); }, true},
      {"change_room_and_stop_timeline",
       [] { events().room.change_room_and_stop_timeline.emit("apartment/kitchen/kitchen"); }, false},
  };
  for (const Case& c : cases) {
    door_clicks = 0;
    c.raise();
    EXPECT_EQ(blocker->is_visible(), c.shows) << c.name;
    click_door();
    EXPECT_EQ(door_clicks, c.shows ? 0 : 1) << c.name;
    events().room.on_load.emit();
    EXPECT_FALSE(blocker->is_visible()) << c.name;
    click_door();
    // A blocked case counts 0 and then 1; the case that never shows the blocker lets both clicks
    // through, 1 and then 2.
    EXPECT_EQ(door_clicks, c.shows ? 1 : 2) << c.name;
  }
}

}  // namespace
}  // namespace zad::game
