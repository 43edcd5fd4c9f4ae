/*
 * Drives the exit through hovering, clicks and narrative signals, and checks that its visibility
 * decides whether the player can use it. The fixture places it on the right of the room and
 * records each requested room change, so a click on the hidden exit can be shown to lead nowhere.
 * The test then hides and shows it by command and by the runner's text signal, in that order,
 * because every step starts from the state the last one left.
 */
#include "game/stages/rooms/apartment/bedroom/kitchen_entrance.h"

#include <gtest/gtest.h>

#include "engine/scene2d/sprite2d.h"
#include "game/services/custom_narrative_events.h"
#include "game/services/events.h"
#include "game/stages/rooms/room_interaction_test_tree.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {
namespace {

using bedroom::KitchenEntrance;
constexpr Vector2 EDGE{1840, 540};

class KitchenEntranceTest : public testing::RoomInteractionTestTree {
protected:
  KitchenEntranceTest() {
    events().room.change_room.connect([this](const std::string& room) { rooms.push_back(room); });
    entrance =
        make_area<KitchenEntrance>("kitchen_entrance", EDGE, {160, 1080}, false, nullptr, [](KitchenEntrance& d) {
          d._side = DoorSide::Right;
          d._room_id = "apartment/kitchen/kitchen";
        });
  }
  // Reads the answer while the pointer is on the exit, then moves it off, so the next call begins
  // with a fresh hover.
  bool usable() {
    hover(EDGE);
    const bool can = entrance->can_interact();
    hover({900, 500});
    return can;
  }

  KitchenEntrance* entrance = nullptr;
  std::vector<std::string> rooms;
};

TEST_F(KitchenEntranceTest, TheWindowCommandsAndTheTextSignalHideAndShowTheExit) {
  ASSERT_TRUE(usable());
  custom_narrative_events().force_bedroom_window_opening();
  EXPECT_FALSE(entrance->is_visible());
  EXPECT_FALSE(entrance->indicator_sprite()->is_visible_in_tree());
  EXPECT_FALSE(usable());
  hover(EDGE);
  click(EDGE);
  EXPECT_TRUE(rooms.empty());

  custom_narrative_events().open_bedroom_window();
  EXPECT_TRUE(entrance->is_visible());
  EXPECT_TRUE(usable());

  // Only its own text signal, and only as a text.
  runner->text_signal.emit(Value("hide_bedroom_exit_later"));
  runner->text_signal.emit(Value(3));
  EXPECT_TRUE(entrance->is_visible());
  runner->text_signal.emit(Value("hide_bedroom_exit"));
  EXPECT_FALSE(entrance->is_visible());
}

}  // namespace
}  // namespace zad::game
