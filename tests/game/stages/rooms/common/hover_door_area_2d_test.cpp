/*
 * Checks doors along a screen edge, which show an arrow and ask for a shadow on their side where
 * ordinary doors show an outline. The fixture turns the shadow events into a list of texts, so the
 * tests can check their number and order as well as their side. Hovering, timelines and hiding are
 * then tried in turn against the arrow, the cursor and that list.
 */
#include "game/stages/rooms/common/hover_door_area_2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>

#include "engine/platform/project_settings.h"
#include "engine/render/display.h"
#include "game/common/utils/ui_utils.h"
#include "game/services/events.h"
#include "game/stages/rooms/room_interaction_test_tree.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {
namespace {

// With the size of 160 by 1080 used below, the centred area covers x 0 to 160 over the full height
// of 1080.
constexpr Vector2 EDGE{80, 540};  // a strip along the left edge
constexpr Vector2 AWAY{1000, 500};
constexpr double PI = std::numbers::pi;

class HoverDoorTest : public testing::RoomInteractionTestTree {
protected:
  HoverDoorTest() {
    write_image(DoorArea2D::DEFAULT_DOOR_CURSOR);
    write_image(HoverDoorArea2D::DEFAULT_INDICATOR);
    write_image("cursors/arrow.png");
    settings.set(UiUtils::DEFAULT_CURSOR_SETTING, Value("cursors/arrow.png"));
    DisplayOptions options;
    options.headless = true;
    display.open(options);
    add_story_timeline("story_talks", "Someone is talking.\n");
    // The number is the side as an integer: 0 for left, 1 for right, 3 for bottom. The connections
    // are made before any door exists, so the list holds its first event too.
    events().room.hover_gradient_screen_shadow.connect(
        [this](int side) { shadow.push_back("hover " + std::to_string(side)); });
    events().room.unhover_gradient_screen_shadow.connect([this] { shadow.push_back("unhover"); });
  }

  // The side is set through the property by name, so texts and numbers both pass through the
  // door's own conversion. An empty room gives a door with nothing to do.
  HoverDoorArea2D* hover_door(const Value& side = Value("left"),
                              const std::string& room = "apartment/kitchen/kitchen") {
    return make_area<HoverDoorArea2D>("door_kitchen", EDGE, {160, 1080}, true, nullptr, [&](HoverDoorArea2D& d) {
      EXPECT_TRUE(d.set("_side", side));
      d._room_id = room;
    });
  }
  std::string cursor() const {
    return display.custom_cursor() ? display.custom_cursor()->resource_path() : std::string("none");
  }

  ProjectSettings settings;
  Display display;
  std::vector<std::string> shadow;
};

TEST_F(HoverDoorTest, TheArrowSitsInsideItsEdgeHalfTransparentAndTurnedTowardsIt) {
  struct Case {
    Value side;
    DoorSide expected;
    Vector2 position;
    double rotation;
  };
  // The arrow sits 40 in from its edge and halfway along it: on a 1920 by 1080 screen the right
  // side gives 1920 - 40 = 1880 and 540. The picture points up, so the top needs no turn, and a
  // quarter turn back faces left.
  const Case cases[] = {
      {Value("left"), DoorSide::Left, {40, 540}, -PI / 2},
      {Value(1), DoorSide::Right, {1880, 540}, PI / 2},
      {Value("Top"), DoorSide::Top, {960, 40}, 0.0},
      {Value("bottom"), DoorSide::Bottom, {960, 1040}, PI},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.side.to_text());
    // The area stays on the left strip in each case, so the arrow's place can only come from the
    // side and the screen.
    HoverDoorArea2D* d = hover_door(c.side);
    EXPECT_EQ(d->_side, c.expected);
    Sprite2D* arrow = d->indicator_sprite();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->parent(), d);
    EXPECT_EQ(arrow->texture->resource_path(), HoverDoorArea2D::DEFAULT_INDICATOR);
    EXPECT_TRUE(arrow->get_global_position().is_equal_approx(c.position, 1e-9));
    EXPECT_NEAR(arrow->rotation, c.rotation, 1e-9);
    EXPECT_EQ(arrow->scale, (Vector2{2, 2}));
    EXPECT_EQ(arrow->z_index, 11);
    EXPECT_DOUBLE_EQ(arrow->modulate.a, 0.5);
    // The frame carries out the queued removal before the next case makes a door with the same
    // name.
    d->queue_free();
    frames(1);
  }
  // A wider margin moves it further in; a side that does not exist is refused.
  HoverDoorArea2D* wide = make_area<HoverDoorArea2D>("wide", EDGE, {160, 1080}, true, nullptr,
                                                     [](HoverDoorArea2D& d) { d._indicator_margin = 100; });
  // The margin is the distance from the edge, so 100 gives x = 100. No side was set here, which
  // makes left the default.
  EXPECT_TRUE(wide->indicator_sprite()->get_global_position().is_equal_approx({100, 540}, 1e-9));
  EXPECT_FALSE(wide->set("_side", Value("middle")));
  EXPECT_FALSE(wide->set("_side", Value(4)));
}

TEST_F(HoverDoorTest, HoveringDarkensTheEdgeSetsTheCursorAndNeverOutlines) {
  HoverDoorArea2D* d = hover_door(Value("bottom"));
  hover(EDGE);
  // Once as it becomes usable, once more for the entry itself.
  EXPECT_EQ(shadow, (std::vector<std::string>{"hover 3", "hover 3"}));
  EXPECT_TRUE(d->can_interact());
  EXPECT_EQ(cursor(), DoorArea2D::DEFAULT_DOOR_CURSOR);
  // The door is usable at this point, so the missing outline is not simply that of an unavailable
  // door.
  EXPECT_EQ(outline_of(d), 0.0);
  frames(2);
  EXPECT_EQ(shadow.size(), 2u);  // nothing more while it rests there

  hover(AWAY);
  EXPECT_EQ(shadow.back(), "unhover");
  EXPECT_EQ(cursor(), "cursors/arrow.png");
}

TEST_F(HoverDoorTest, ATimelineStartingWhileHoveredKeepsTheCursorAndHidesTheArrow) {
  HoverDoorArea2D* d = hover_door();
  hover(EDGE);
  shadow.clear();
  runner->start("story_talks");
  frames(1);
  EXPECT_FALSE(d->can_interact());
  // An ordinary door hands the cursor back as soon as a timeline starts; this one waits for the
  // pointer to leave.
  EXPECT_EQ(cursor(), DoorArea2D::DEFAULT_DOOR_CURSOR);  // until the pointer leaves
  EXPECT_FALSE(d->indicator_sprite()->is_visible());
  EXPECT_TRUE(shadow.empty());

  end_timeline();
  EXPECT_TRUE(d->indicator_sprite()->is_visible());
  EXPECT_TRUE(d->can_interact());
  // The pointer never left, so becoming usable again sends one hover and no entry event.
  EXPECT_EQ(shadow, (std::vector<std::string>{"hover 0"}));
  hover(AWAY);
  EXPECT_EQ(cursor(), "cursors/arrow.png");
}

TEST_F(HoverDoorTest, ADoorWithNothingToDoStillDarkensTheEdgeButNotWhileATimelineRuns) {
  HoverDoorArea2D* d = hover_door(Value("right"), "");
  hover(EDGE);
  EXPECT_FALSE(d->can_interact());
  EXPECT_EQ(shadow, (std::vector<std::string>{"hover 1"}));
  // The cursor was never set in this test, and a door that cannot be used leaves it so.
  EXPECT_EQ(cursor(), "none");
  hover(AWAY);
  EXPECT_EQ(shadow.back(), "unhover");

  shadow.clear();
  // The timeline is already running when the pointer arrives, and that alone suppresses the shadow
  // the same door asked for above.
  runner->start("story_talks");
  hover(EDGE);
  EXPECT_EQ(shadow, std::vector<std::string>{});
}

TEST_F(HoverDoorTest, TheArrowHidesWhenTheRoomOpensDuringATimeline) {
  // Started before the door exists, so the arrow cannot rely on hearing the start and has to check
  // for a running timeline itself.
  runner->start("story_talks");
  HoverDoorArea2D* d = hover_door();
  frames(1);
  EXPECT_FALSE(d->indicator_sprite()->is_visible());
  end_timeline();
  EXPECT_TRUE(d->indicator_sprite()->is_visible());
}

TEST_F(HoverDoorTest, AHiddenHoverDoorSendsTheUnhoverEveryFrame) {
  auto* d = hover_door();
  hover(EDGE);
  shadow.clear();
  d->hide();
  frames(1);  // the picking pass's pointer-left adds one here
  // The count after the first frame is only a baseline, since that frame can hold an extra event.
  // The two frames after it must add exactly one each.
  const size_t first = shadow.size();
  EXPECT_GE(first, 1u);
  frames(2);
  EXPECT_EQ(shadow.size(), first + 2);
  EXPECT_EQ(std::count(shadow.begin(), shadow.end(), "unhover"), static_cast<long>(shadow.size()));
  // Hidden through its parent, the door, so the check is on visibility in the tree and not on the
  // arrow's own flag.
  EXPECT_FALSE(d->indicator_sprite()->is_visible_in_tree());
}

}  // namespace
}  // namespace zad::game
