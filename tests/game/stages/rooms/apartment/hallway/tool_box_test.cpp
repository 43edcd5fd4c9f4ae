/*
 * Clicks the tool box under different story variables and checks whether the hammer is taken,
 * hidden and heard. Taking it depends on the secret room being open and its window having been
 * looked at, while the box's own timeline plays either way. The result is kept in a story
 * variable, which a newly added box also reads to decide whether to show the hammer. Variables
 * therefore have to be set before the box is added.
 */
#include "game/stages/rooms/apartment/hallway/tool_box.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_stream.h"
#include "engine/audio/audio_stream_player.h"
#include "game/stages/rooms/apartment/objects_test_tree.h"

namespace zad::game {
namespace {

using hallway::ToolBox;
constexpr Vector2 AT{1405, 947};
constexpr const char* HAS_HAMMER = "ZADRoute.PlayerBehaviors.has_hammer";
constexpr const char* LOOKED = "ZADRoute.PlayerBehaviors.secret_room_window_interacted";
constexpr const char* OPEN = "ZADRoute.SceneState.secret_room_open";

class ToolBoxTest : public testing::ObjectsTestTree {
protected:
  ToolBoxTest() {
    write_sound("sounds/hammer_pickup.wav");
    add_story_timeline("zad_hallway_tool_box", "A tool box.\n");
  }
  // The timeline is a parameter so that a test can name one the story does not have, which leaves
  // the box unusable.
  ToolBox* make_tool_box(const std::string& timeline = "zad_hallway_tool_box") {
    return make_area<ToolBox>("tool_box", AT, {230, 150}, true, nullptr, [&](ToolBox& box) {
      box.dialog_timeline = timeline;
      // The hammer and the sound are made under the class's own name constants, by which the
      // helpers below find them again. Both helpers use the child without a null check, so a box
      // needs both.
      box.make_child<Sprite2D>(ToolBox::HAMMER)->position = AT;
      auto* sound = box.make_child<AudioStreamPlayer>(ToolBox::PICKUP_HAMMER_SOUND);
      sound->set_stream(loader.load_as<AudioStream>("sounds/hammer_pickup.wav"));
    });
  }
  static bool hammer_shown(const ToolBox* box) { return box->get_node(ToolBox::HAMMER)->is_visible(); }
  static bool pickup_playing(const ToolBox* box) {
    return box->get_node_as<AudioStreamPlayer>(ToolBox::PICKUP_HAMMER_SOUND)->is_playing();
  }
};

TEST_F(ToolBoxTest, TheHammerIsTakenOnlyWhileTheStoryOpensTheSecretRoomAfterTheMiddleWindowAndOnlyOnce) {
  struct Case {
    const char* what;
    bool open, looked, carrying;
    int day;
    bool taken;
  };
  // The day number alone decides nothing: the story's flag does.
  const Case cases[] = {
      {"opened, after the window", true, true, false, 5, true},
      {"opened on another day, after the window", true, true, false, 7, true},
      {"opened, before the window", true, false, false, 5, false},
      {"not opened, after the window", false, true, false, 5, false},
      {"not opened on day two, after the window", false, true, false, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A round that takes the hammer leaves its variable true, so the variables go back to their
    // defaults first.
    runner->variables().reset();
    set_variable(OPEN, Value(c.open));
    set_variable(LOOKED, Value(c.looked));
    set_variable(HAS_HAMMER, Value(c.carrying));
    set_variable("ZADRoute.day", Value(c.day));
    ToolBox* box = make_tool_box();
    frames(1);
    click_at(AT);
    // The box's own timeline plays in every case.
    EXPECT_EQ(current_timeline(), "zad_hallway_tool_box");
    EXPECT_EQ(flag(HAS_HAMMER), c.taken);
    // The hammer is either with the player or on the box, so its visibility is the opposite of the
    // flag.
    EXPECT_EQ(hammer_shown(box), !c.taken);
    EXPECT_EQ(pickup_playing(box), c.taken);
    end_timeline();
    box->queue_free();
    // Takes the pointer away from the box before the next one appears in the same place.
    hover({0, 0});
  }
}

TEST_F(ToolBoxTest, ACarriedHammerIsNotOnTheBoxAndATimelinelessBoxCannotBeClickedForIt) {
  set_variable(LOOKED, Value(true));
  set_variable(HAS_HAMMER, Value(true));
  ToolBox* box = make_tool_box();
  frames(1);
  // Read before any click: the variable alone hides the hammer on a new box.
  EXPECT_FALSE(hammer_shown(box));
  click_at(AT);
  EXPECT_FALSE(pickup_playing(box));
  end_timeline();
  box->queue_free();
  frames(1);

  // Without a timeline to play the box is not usable, so the hammer stays.
  set_variable(HAS_HAMMER, Value(false));
  box = make_tool_box("zad_hallway_no_such_timeline");
  frames(1);
  click_at(AT);
  EXPECT_FALSE(flag(HAS_HAMMER));
  EXPECT_TRUE(hammer_shown(box));
}

}  // namespace
}  // namespace zad::game
