/*
 * Drives a small Hints scene, built from JSON, the way the game would: through story variables,
 * emitted events, key presses and timelines. The fixture writes the scene files, binds the advance
 * key and starts the services before it instantiates Hints, and the tests then read back
 * visibility, label text and the pause flag. A check made straight after an emit or a set, with no
 * frames or seconds between, sees what the handler did at once; animations need time to pass
 * first.
 */
#include "game/stages/main_scene/hints.h"

#include <gtest/gtest.h>

#include "engine/animation/animation_player.h"
#include "engine/input/key_names.h"
#include "engine/resources/packed_scene.h"
#include "engine/ui/label.h"
#include "game/services/events.h"
#include "game/stages/main_scene/helper_box.h"
#include "game/stages/main_scene/helper_button.h"
#include "game/story_test_tree.h"

namespace zad::game {
namespace {

using Lines = std::vector<std::string>;

// The visible track is false at 0.0 and true from 0.01, so the box is hidden only at the very
// start of the animation, where its alpha is zero too. The helper box takes its line scene from
// help_line.json, so that file has to exist as well.
constexpr const char* HINTS_SCENE = R"({"uid": "uid://hints", "root": {
  "name": "Hints", "type": "Hints", "properties": {"layout_preset": 15},
  "children": [
    {"name": "HintBox", "type": "PanelContainer", "children": [{"name": "HintLabel", "type": "Label"}]},
    {"name": "AnimationPlayer", "type": "AnimationPlayer", "properties": {"animations": {"appear": {
      "length": 0.3, "tracks": [
        {"path": "HintBox:visible", "interpolation": "nearest", "keys": [[0.0, false], [0.01, true]]},
        {"path": "HintBox:modulate:a", "keys": [[0.0, 0.0], [0.3, 1.0]]}]}}}},
    {"name": "HelperButton", "type": "helper_button"},
    {"name": "HelperBox", "type": "helper_box",
     "properties": {"offsets": [400, 200, 1400, 800], "_help_line": "help_line.json"},
     "children": [{"name": "HelpTextContainer", "type": "VBoxContainer"}]}]}})";

class HintsTest : public testing::StoryTestTree {
protected:
  // Both JSON files are written before the load that needs them. The two frames at the end let the
  // help box build its first lines, which happens one frame after it enters the tree.
  HintsTest() {
    write_content("help_line.json", R"({"uid": "uid://help_line", "root": {"name": "Line", "type": "Label"}})");
    write_content("hints.json", HINTS_SCENE);
    tree.input_map().add_action("narrative_default_action");
    InputEventKey space;
    space.keycode = key_from_name("Space");
    space.pressed = true;
    tree.input_map().action_add_event("narrative_default_action", space);
    start_services();
    auto scene = loader.load_as<PackedScene>("hints.json");
    hints = root()->add_child(scene->instantiate_as<Hints>());
    frames(2);
  }
  HelperBox& box() { return *hints->helper_box(); }
  Node& button() { return *hints->get_node("HelperButton"); }
  AnimationPlayer& player() { return *hints->get_node_as<AnimationPlayer>("AnimationPlayer"); }
  // Press and release each get a frame of their own, so the tree handles the press before the key
  // goes up and a later call counts as a new press.
  void press_space() {
    key(key_from_name("Space"), true, " ");
    frames(1);
    key(key_from_name("Space"), false);
    frames(1);
  }

  // Borrowed: the tree owns the node after add_child, so the pointer is good only while the scene
  // stays there.
  Hints* hints = nullptr;
};

// All rows run on the same box, so each one also checks that the lines of the row before are
// replaced. An empty quest gives the placeholder line, while an unknown quest gives no lines at
// all.
TEST_F(HintsTest, HelpLinesFollowTheQuestStateTable) {
  struct Case {
    const char* quest;
    Lines lines;
  };
  const Case cases[] = {
      {"", {"..."}},
      {"zad_explore_apartment", {"HELP_EXPLORE"}},
      {"zad_night4", {"HELP_ZOOM", "HELP_BLINK_UNCOMFORTABLE"}},
      {"zad_night5", {"HELP_ZOOM", "HELP_TOUCH", "HELP_BLINKING_SLEEP"}},
      {"zad_day6", {"HELP_BOXES", "HELP_WASH_YOURSELF", "HELP_KITCHEN_DINNER"}},
      {"zad_good_end", {"HELP_GOOD_END"}},
      {"zad_secret_room", {"HELP_SECRET_ROOM"}},
      {"zad_unknown_goal", {}},
  };
  EXPECT_EQ(box().shown_lines(), Lines{"..."});  // built one frame after entering
  for (const Case& c : cases) {
    runner->set_variable("quest_state", Value(c.quest));
    EXPECT_EQ(box().shown_lines(), c.lines) << c.quest;
    // Old lines leave the list at once.
    EXPECT_EQ(box().get_node("HelpTextContainer")->child_count(), c.lines.size()) << c.quest;
  }
}

TEST_F(HintsTest, OnlyAQuestStateChangeRebuildsTheLines) {
  runner->variables().write("quest_state", Value("zad_bed"));  // silent: nothing rebuilds
  // This change is notified but concerns another variable. The store already holds zad_bed here,
  // so a box that rebuilt on any notification would show HELP_BED too early.
  runner->set_variable("ZADRoute.day", Value(2));
  EXPECT_EQ(box().shown_lines(), Lines{"..."});
  // The value equals the one already stored, so it is the notification that rebuilds the lines and
  // not a difference in value.
  runner->set_variable("quest_state", Value("zad_bed"));
  EXPECT_EQ(box().shown_lines(), Lines{"HELP_BED"});
}

TEST_F(HintsTest, TheHelpBoxPausesAndTheAdvanceActionClosesItWithoutReachingTheDialogue) {
  add_story_timeline("talk", "First.\nSecond.\n");
  ASSERT_TRUE(runner->start("talk"));
  // With the reveal finished, a press that reached the dialogue would move on to the second line;
  // the unchanged first line is what proves that the box kept the press.
  runner->finish_reveal();

  hints->toggle_help();
  EXPECT_TRUE(box().is_visible());
  EXPECT_TRUE(tree.is_paused());
  press_space();
  EXPECT_FALSE(box().is_visible());
  EXPECT_FALSE(tree.is_paused());
  EXPECT_EQ(runner->shown_text().text, "First.");  // the press did not advance

  // The pause menu hides it without touching the pause.
  hints->toggle_help();
  hints->on_helper_box_pause();
  EXPECT_FALSE(box().is_visible());
  EXPECT_TRUE(tree.is_paused());
  // The box is hidden but the tree still paused, so the first toggle opens the box again and the
  // second closes it, which lifts the pause.
  hints->toggle_help();
  hints->toggle_help();
  EXPECT_FALSE(tree.is_paused());

  // A timeline start closes it.
  hints->toggle_help();
  // The pause is lifted by hand while the box stays open, so it is the timeline start alone that
  // has to close it.
  tree.set_paused(false);
  runner->start("talk");
  EXPECT_FALSE(box().is_visible());
}

TEST_F(HintsTest, TheHelpButtonHidesDuringTimelinesUnlessTheStoryEnablesIt) {
  add_story_timeline("talk", "A line.\n");
  EXPECT_TRUE(button().is_visible());
  runner->start("talk");
  EXPECT_FALSE(button().is_visible());
  events().ui.enable_help.emit();
  EXPECT_TRUE(button().is_visible());
  events().ui.disable_help.emit();
  EXPECT_FALSE(button().is_visible());
  // The timeline has a single line, so one advance ends it, and the end brings the button back
  // although disable_help was the last request.
  runner->advance();
  EXPECT_TRUE(button().is_visible());

  // A button that enters while a timeline is current hides itself a frame later.
  runner->start("talk");
  auto late = std::make_unique<HelperButton>();
  late->set_name("Late");
  Node* added = hints->add_child(std::move(late));
  EXPECT_TRUE(added->is_visible());
  frames(1);
  EXPECT_FALSE(added->is_visible());

  // Pressing it toggles the help box.
  dynamic_cast<BaseButton&>(button()).activate();
  EXPECT_TRUE(box().is_visible());
  EXPECT_TRUE(tree.is_paused());
}

TEST_F(HintsTest, HintsSlideInAndARoomChangeSlidesOnlyAShownOneOut) {
  EXPECT_FALSE(hints->hint_box()->is_visible());
  events().hint.show_hint.emit("BLINK_HINT");
  EXPECT_EQ(hints->hint_label()->get_text(), "BLINK_HINT");
  // Half a second outlasts the 0.3 second animation, so the checks after such a wait see its end
  // state.
  seconds(0.5);
  EXPECT_TRUE(hints->hint_box()->is_visible());
  events().hint.show_hint.emit("TUTORIAL_ZOOM_IN_HINT");
  EXPECT_EQ(hints->hint_label()->get_text(), "TUTORIAL_ZOOM_IN_HINT");

  events().room.change_room.emit("apartment/kitchen/kitchen");
  EXPECT_TRUE(player().is_playing());
  seconds(0.5);
  EXPECT_FALSE(hints->hint_box()->is_visible());

  // The hint is already out, so this second room change must not start the player at all.
  events().room.change_room.emit("apartment/hallway/hallway");
  EXPECT_FALSE(player().is_playing());

  // Hints work while the game is paused.
  tree.set_paused(true);
  events().hint.show_hint.emit("BLINK_HINT");
  seconds(0.5);
  EXPECT_TRUE(hints->hint_box()->is_visible());
  events().hint.hide_hint.emit();
  seconds(0.5);
  EXPECT_FALSE(hints->hint_box()->is_visible());
}

}  // namespace
}  // namespace zad::game
