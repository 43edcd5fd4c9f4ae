/*
 * Enters the sink close-up with the dishes flag set one way or the other, and checks the sprite's
 * visibility, the unlocked background and the warning for a missing sprite. The fixture installs a
 * small variable tree, starts the services and runs one frame before a room is added. Each test
 * writes the flag before entering, because the result is read straight after entry with no frame
 * between.
 */
#include "game/stages/rooms/apartment/close_up_kitchen_sink/close_up_kitchen_sink.h"

#include <gtest/gtest.h>

#include "engine/scene2d/sprite2d.h"
#include "game/services/file.h"
#include "game/story_test_tree.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {
namespace {

using kitchen::CloseUpKitchenSink;

class CloseUpKitchenSinkTest : public testing::StoryTestTree {
protected:
  // The tests assert that writing the dishes flag succeeds, so the default tree declares it up
  // front.
  static constexpr const char* VARIABLES = R"({
    "current_room_name": "", "current_route": "zad", "current_music": "", "current_music_mute": false,
    "ZADRoute": {"day": 1, "is_night": false, "SceneState": {"close_up_kitchen_sink_dirty_dishes": false}}
  })";

  CloseUpKitchenSinkTest() {
    runner->variables().set_default_tree(*Value::parse(VARIABLES));
    start_services();
    frames(1);
  }

  // The close-up as its scene has it: no entry timeline, a background to unlock, the dishes sprite
  // (shown in the scene, so that hiding it is the room's doing).
  CloseUpKitchenSink* enter(bool with_dishes = true) {
    auto room = std::make_unique<CloseUpKitchenSink>();
    room->set_name("CloseUpKitchenSink");
    room->_unlock_background_uid = "uid://close_up_kitchen_sink_background";
    if (with_dishes) room->make_child<Sprite2D>(CloseUpKitchenSink::DIRTY_DISHES);
    return root()->add_child(std::move(room));
  }

  testing::LogCapture log;
};

TEST_F(CloseUpKitchenSinkTest, TheDishesShowOnlyWhileTheStorySaysTheyAreDirty) {
  for (bool dirty : {false, true}) {
    SCOPED_TRACE(dirty);
    ASSERT_TRUE(runner->variables().write(CloseUpKitchenSink::DIRTY_DISHES_FLAG, Value(dirty)));
    CloseUpKitchenSink* room = enter();
    EXPECT_EQ(room->get_node(CloseUpKitchenSink::DIRTY_DISHES)->is_visible(), dirty);
    // Takes this room out before the next round enters another one under the same name.
    root()->remove_child(room);
  }
}

TEST_F(CloseUpKitchenSinkTest, WithoutTheSpriteTheRoomStillEntersAndSaysWhatIsMissing) {
  // With the flag true the room has dishes to show, so the absent sprite matters; the unlock must
  // still happen.
  ASSERT_TRUE(runner->variables().write(CloseUpKitchenSink::DIRTY_DISHES_FLAG, Value(true)));
  enter(false);
  EXPECT_TRUE(file().is_unlockable_unlocked("scenes/uid://close_up_kitchen_sink_background"));
  EXPECT_TRUE(log.contains("WARNING: close_up_kitchen_sink 'CloseUpKitchenSink' has no DirtyDishes"));
}

}  // namespace
}  // namespace zad::game
