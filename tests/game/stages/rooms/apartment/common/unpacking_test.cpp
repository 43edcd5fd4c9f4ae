/*
 * Checks how a group of boxes gives way to its furniture: at once when its story flag is already
 * true, or by a two-second cross-fade after the unpack command. The fixture builds each room part
 * with the boxes and the furniture as siblings of the unpacking node, which finds them by relative
 * path. The command writes the flags immediately while the sprites change over time, so the tests
 * read the flags first and then step the clock.
 */
#include "game/stages/rooms/apartment/common/unpacking.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_stream_player.h"
#include "engine/scene2d/node2d.h"
#include "engine/scene2d/sprite2d.h"
#include "game/services/custom_narrative_events.h"
#include "game/stages/rooms/apartment/props_test_tree.h"

namespace zad::game {
namespace {

constexpr const char* SOUND = "sounds/unpacking.wav";

class UnpackingTest : public testing::PropsTestTree {
protected:
  // The tree owns all of these nodes; the pointers are borrowed and last only as long as the room
  // does.
  struct Group {
    Node2D* room = nullptr;
    std::vector<Sprite2D*> boxes;
    Sprite2D* furniture = nullptr;
    Unpacking* unpacking = nullptr;
    AudioStreamPlayer* sound = nullptr;
  };

  UnpackingTest() { write_sound(SOUND); }

  // A room part as its scene builds it: the boxes and the furniture side by side, the group's node
  // after them with its sound; `box_paths` are the group's _boxes (null for an unset entry).
  Group add_group(const std::string& name, const std::string& leaf, int box_count, ValueList extra_paths = {}) {
    Group g;
    g.room = add<Node2D>(name);
    ValueList paths;
    for (int i = 0; i < box_count; ++i) {
      g.boxes.push_back(g.room->make_child<Sprite2D>("box_" + std::to_string(i)));
      // Paths start from the unpacking node, so ../box_0 is its sibling under the room.
      paths.emplace_back("../box_" + std::to_string(i));
    }
    for (const Value& p : extra_paths) paths.push_back(p);
    g.furniture = g.room->make_child<Sprite2D>("Furniture");
    auto unpacking = std::make_unique<Unpacking>();
    unpacking->set_name("Unpacking");
    unpacking->_narrative_unpacked_scene_state_var = leaf;
    unpacking->set_boxes(paths);
    unpacking->_unpacked = "../Furniture";
    g.sound = unpacking->make_child<AudioStreamPlayer>(Unpacking::SOUND_NAME);
    g.sound->set("stream", Value(SOUND));
    // Added last, because on entering the tree the group looks up its flag and its nodes and logs
    // what it found; the tests read that log as soon as this method returns.
    g.unpacking = g.room->add_child(std::move(unpacking));
    return g;
  }
  bool leaf(const std::string& name) {
    return runner->get_variable(std::string("ZADRoute.SceneState.unpacked.") + name) == Value(true);
  }
};

TEST_F(UnpackingTest, AnUnpackedGroupShowsItsFurnitureAtOnceWithoutSoundOrFade) {
  set_variable("ZADRoute.SceneState.unpacked.kitchen", Value(true));
  Group g = add_group("Kitchen", "kitchen", 2);
  EXPECT_TRUE(log.contains("kitchen is true. This room is unpacked"));
  EXPECT_FALSE(log.contains("still full of boxes"));
  for (Sprite2D* box : g.boxes) {
    EXPECT_FALSE(box->is_visible());
    // Visibility alone hides the boxes here, and their alpha stays at full.
    EXPECT_DOUBLE_EQ(box->modulate.a, 1.0);
  }
  EXPECT_TRUE(g.furniture->is_visible());
  EXPECT_DOUBLE_EQ(g.furniture->modulate.a, 1.0);
  EXPECT_FALSE(g.sound->is_playing());
  EXPECT_FALSE(g.unpacking->is_fading());
}

TEST_F(UnpackingTest, TheCommandUnpacksEveryGroupOfTheRoomEachWritingItsOwnLeaf) {
  // The second group's list has an unset entry and names a box that is not there.
  Group first = add_group("Boxes", "kitchen", 2);
  Group second = add_group("Corner", "kitchen_corner", 1, {Value(), Value("")});
  EXPECT_TRUE(log.contains("kitchen is false. This room is still full of boxes"));
  EXPECT_TRUE(log.contains("kitchen_corner is false. This room is still full of boxes"));
  EXPECT_FALSE(first.furniture->is_visible());
  EXPECT_FALSE(second.furniture->is_visible());
  int notifications = 0;
  // Connected before the command, so a change notification sent while the flags are written would
  // be counted.
  runner->variables().variable_changed.connect([&](const Value&) { ++notifications; });

  // One call reaches both groups, and each sets its own flag before any frame has run.
  custom_narrative_events().unpack_room();
  EXPECT_TRUE(leaf("kitchen"));
  EXPECT_TRUE(leaf("kitchen_corner"));
  EXPECT_EQ(notifications, 0) << "the flags are written directly";
  // From the first frame of the fade boxes and furniture are visible together, since both must be
  // drawn while they cross.
  frames(1);
  for (Group* g : {&first, &second}) {
    EXPECT_TRUE(g->sound->is_playing());
    EXPECT_TRUE(g->furniture->is_visible());
    for (Sprite2D* box : g->boxes) EXPECT_TRUE(box->is_visible());
  }

  // One second is half of the fade, so both alphas are near 0.5. The tolerance leaves room for the
  // frame already run.
  seconds(1.0);
  for (Group* g : {&first, &second}) {
    EXPECT_NEAR(g->furniture->modulate.a, 0.5, 0.05);
    for (Sprite2D* box : g->boxes) EXPECT_NEAR(box->modulate.a, 0.5, 0.05);
  }

  // Brings the total to 2.05 seconds plus a frame, just past the end. The boxes are then hidden
  // with their alpha back at 1.0, the same end state as a group that was unpacked from the start.
  seconds(1.05);
  for (Group* g : {&first, &second}) {
    EXPECT_FALSE(g->unpacking->is_fading());
    EXPECT_TRUE(g->furniture->is_visible());
    EXPECT_DOUBLE_EQ(g->furniture->modulate.a, 1.0);
    for (Sprite2D* box : g->boxes) {
      EXPECT_FALSE(box->is_visible());
      EXPECT_DOUBLE_EQ(box->modulate.a, 1.0);
    }
  }
}

// The bad path is reported on entering and the missing variable at the command. Neither stops the
// fade: after 2.1 seconds the box that does exist is hidden and the furniture shown.
TEST_F(UnpackingTest, AGroupWhoseLeafOrNodesAreMissingSaysSoAndStillUnpacks) {
  Group g = add_group("Attic", "attic", 1, {Value("../nowhere")});
  EXPECT_TRUE(log.contains("WARNING: unpacking '/root/Attic/Unpacking': no drawn node at box path '../nowhere'"));
  custom_narrative_events().unpack_room();
  EXPECT_TRUE(log.contains("the story has no variable ZADRoute.SceneState.unpacked.attic"));
  seconds(2.1);
  EXPECT_FALSE(g.boxes[0]->is_visible());
  EXPECT_TRUE(g.furniture->is_visible());
}

}  // namespace
}  // namespace zad::game
