/*
 * Builds the info box from scene text and checks its label, its "show" animation and its warnings
 * when children are missing. show_text() only starts the animation; the animation's own track
 * turns the box visible and hides it again after two seconds. The tests step time and compare the
 * playback position with the box's visibility.
 */
#include "game/stages/rooms/apartment/outside/info_textbox.h"

#include <gtest/gtest.h>

#include "engine/animation/animation_player.h"
#include "engine/resources/packed_scene.h"
#include "engine/ui/label.h"
#include "game/game_test_tree.h"
#include "support/log_capture.h"

namespace zad::game {
namespace {

using outside::InfoTextbox;

// The box as the outside scene writes it: hidden, a label, and a "show" that fades it in, holds
// and takes it away.
constexpr const char* SCENE = R"({
  "uid": "uid://test_info_textbox",
  "root": {"name": "InfoTextbox", "type": "InfoTextbox",
    "properties": {"_text": "OUTSIDE_INFO_TEST", "visible": false, "mouse_filter": 2},
    "children": [
      {"name": "Label", "type": "Label", "properties": {"layout_preset": 15}},
      {"name": "AnimationPlayer", "type": "AnimationPlayer",
       "properties": {"animations": {"show": {"length": 2.0, "tracks": [
         {"path": ".:visible", "interpolation": "nearest", "keys": [[0.0, true], [2.0, false]]}]}}}}
    ]}
})";

class InfoTextboxTest : public testing::GameTestTree {
protected:
  InfoTextboxTest() { write_content("info.json", SCENE); }

  // Gives null if the scene does not load or its root is another type, so callers assert on the
  // result. ASSERT_TRUE cannot be used here, because it needs a function that returns nothing.
  InfoTextbox* add_box(const char* path = "info.json") {
    auto scene = loader.load_as<PackedScene>(path);
    EXPECT_TRUE(scene);
    if (!scene) return nullptr;
    return dynamic_cast<InfoTextbox*>(root()->add_child(scene->instantiate()));
  }
  static AnimationPlayer* player_of(InfoTextbox* box) { return box->get_node_as<AnimationPlayer>("AnimationPlayer"); }

  testing::LogCapture log;
};

TEST_F(InfoTextboxTest, TheLabelShowsTheTextAndFollowsItWhenItChanges) {
  InfoTextbox* box = add_box();
  ASSERT_TRUE(box);
  auto* label = box->get_node_as<Label>("Label");
  EXPECT_EQ(label->get_text(), "OUTSIDE_INFO_TEST");
  box->set("_text", Value("Plain words, no key."));
  EXPECT_EQ(label->get_text(), "Plain words, no key.");
  // Changing the text must not bring the box up; only show_text() does.
  EXPECT_FALSE(box->is_visible());
}

TEST_F(InfoTextboxTest, ShowTextByNamePlaysShowAndAClickDuringItChangesNothing) {
  InfoTextbox* box = add_box();
  ASSERT_TRUE(box);
  AnimationPlayer* player = player_of(box);

  // The scene's objects reach it by method name.
  ASSERT_TRUE(box->call("show_text", {}).ok);
  // The animation needs a frame to apply its first key, which makes the box visible.
  frames(1);
  EXPECT_TRUE(player->is_playing());
  EXPECT_TRUE(box->is_visible());

  seconds(1.0);
  const double halfway = player->get_current_animation_position();
  box->show_text();
  frames(1);
  // A restart would have put the position back near zero, below the halfway mark.
  EXPECT_GT(player->get_current_animation_position(), halfway);

  // About 2.2 seconds after the first call, past the animation's 2.0. Had the second call
  // restarted it, it would be only 1.2 seconds in and still playing.
  seconds(1.2);
  EXPECT_FALSE(player->is_playing());
  EXPECT_FALSE(box->is_visible());

  // Once it is over, the next click shows it again from the start.
  box->show_text();
  frames(1);
  EXPECT_TRUE(box->is_visible());
  EXPECT_LT(player->get_current_animation_position(), 0.1);
}

TEST_F(InfoTextboxTest, WithoutItsPartsItSaysWhatIsMissingAndAClickDoesNothing) {
  write_content("bare.json", R"({"uid": "uid://test_bare_info", "root": {"name": "Bare", "type": "InfoTextbox"}})");
  InfoTextbox* box = add_box("bare.json");
  ASSERT_TRUE(box);
  EXPECT_TRUE(log.contains("WARNING: InfoTextbox 'Bare' has no Label"));
  EXPECT_TRUE(log.contains("WARNING: InfoTextbox 'Bare' has no AnimationPlayer"));
  // With no animation to play, the call must end in a warning and not touch the absent player.
  box->show_text();
  EXPECT_TRUE(log.contains("WARNING: InfoTextbox 'Bare' cannot show its text"));
}

}  // namespace
}  // namespace zad::game
