// The room scene example of docs/SCENES.md ("Rooms"), loaded as a scene file and played a little.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/audio/audio_stream.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/resources/packed_scene.h"
#include "engine/resources/resource_loader.h"
#include "game/stages/rooms/apartment/hallway/outside.h"
#include "game/stages/rooms/apartment/hallway/wc_door.h"
#include "game/stages/rooms/common/hover_door_area_2d.h"
#include "game/stages/rooms/common/interactable_object_area_2d.h"
#include "game/stages/rooms/common/room.h"
#include "game/stages/rooms/room_interaction_test_tree.h"
#include "support/fixtures.h"

namespace zad::game {
namespace {

using Lines = std::vector<std::string>;

// Returns the first jsonc block after the Rooms heading, or an empty string when the file, the
// heading or either fence is missing. The opening fence with its line break is 9 characters long:
// found at 100 with the closing one at 150, it gives the 41 characters from 109 on.
std::string documented_room_example() {
  std::ifstream in(testing::repo_path("docs/SCENES.md"));
  std::stringstream doc;
  doc << in.rdbuf();
  const std::string text = doc.str();
  const size_t section = text.find("\n## Rooms\n");
  if (section == std::string::npos) return "";
  const size_t start = text.find("```jsonc\n", section);
  if (start == std::string::npos) return "";
  const size_t end = text.find("\n```", start + 9);
  return end == std::string::npos ? "" : text.substr(start + 9, end - start - 9);
}

class RoomSceneExampleTest : public testing::RoomInteractionTestTree {
protected:
  // Everything the example refers to is written before the test loads it. The check on the text is
  // an EXPECT because a fatal ASSERT returns from the function, which a constructor does not
  // allow.
  RoomSceneExampleTest() {
    for (const char* image : {"background", "tool_box", "door_office"}) {
      write_image(std::string("stages/rooms/example/") + image + ".png");
    }
    write_sound("sounds/door_open.wav");
    write_sound("sounds/door_rattle.wav");
    // Maps the ids to the two sounds written above, so a reference by id ends at the plain path
    // that the test compares.
    write_content(
        "resource_ids.json",
        R"({"uid://sfx_door_open": "sounds/door_open.wav", "uid://sfx_door_rattle": "sounds/door_rattle.wav"})");
    const std::string example = documented_room_example();
    EXPECT_FALSE(example.empty()) << "no jsonc block under ## Rooms";
    write_content("stages/rooms/example/hallway.json", example);
  }
};

TEST_F(RoomSceneExampleTest, TheDocumentedRoomLoadsWithItsSettingsAndTakesClicks) {
  auto scene = loader.load_as<PackedScene>("stages/rooms/example/hallway.json");
  // Prints the captured log on failure, since a null scene alone does not tell what went wrong
  // while loading.
  ASSERT_TRUE(scene) << ::testing::PrintToString(log.lines);
  // Without this timeline the tool box would have nothing to start, and so neither outline nor
  // click.
  add_story_timeline("zad_hallway_tool_box", "A tool box. Somebody labelled it TOOLS.\n");
  Node* room = root()->add_child(scene->instantiate());
  ASSERT_NE(dynamic_cast<Room*>(room), nullptr);
  frames(1);

  auto* tool_box = room->get_node_as<InteractableObjectArea2D>("tool_box");
  ASSERT_NE(tool_box, nullptr);
  EXPECT_EQ(tool_box->dialog_timeline, "zad_hallway_tool_box");
  // No timeline is registered for this condition, so the click at the end falls through to the
  // default whatever the condition's value.
  EXPECT_EQ(tool_box->_overwrite_interact_timeline_conditions, (Lines{"night6_tool_box"}));
  EXPECT_FALSE(tool_box->monitoring);

  // Looking up each node by its class also checks that the type named in the document created the
  // right kind of object. The ASSERTs stop the test before a null pointer is used.
  auto* door = room->get_node_as<DoorArea2D>("door_office");
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(door->_room_id, "apartment/office/office");
  ASSERT_TRUE(door->_sound);
  EXPECT_EQ(door->_sound->resource_path(), "sounds/door_open.wav");

  auto* exit = room->get_node_as<hallway::Outside>("outside");
  ASSERT_NE(exit, nullptr);
  ASSERT_NE(exit->door_rattle(), nullptr);
  EXPECT_EQ(exit->door_rattle()->stream()->resource_path(), "sounds/door_rattle.wav");
  EXPECT_NE(room->get_node_as<hallway::WcDoor>("wc_door"), nullptr);

  auto* bedroom = room->get_node_as<HoverDoorArea2D>("door_bedroom");
  ASSERT_NE(bedroom, nullptr);
  // The side is written as text in the document and must arrive as the enum value.
  EXPECT_EQ(bedroom->_side, DoorSide::Bottom);

  // The tool box lights up and starts its timeline.
  hover({1405, 947});
  EXPECT_EQ(outline_of(tool_box), InteractableArea2D::DEFAULT_OUTLINE_THICKNESS);
  // The point must lie inside the tool box as the document places it, so moving the box in
  // docs/SCENES.md means changing the coordinates here and in the hover above.
  click({1405, 947});
  EXPECT_EQ(current_timeline(), "zad_hallway_tool_box");
  EXPECT_TRUE(log.contains("Clicked on interactable object: tool_box"));
}

}  // namespace
}  // namespace zad::game
