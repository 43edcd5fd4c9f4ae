/*
 * Exercises the debug panel that puts the story into a mood and plays a typed line in it. The
 * fixture builds the panel and its child nodes, seeds the story variables and records variable
 * changes and temperature events in two lists. The tests then act through the panel's methods, a
 * list's signal or the pointer, and compare both the values and the order in which they were
 * written. Some effects arrive one frame later, so the frame steps between the checks are part of
 * what is tested.
 */
#include "game/ui/debug/marketing_demo_panel.h"

#include <gtest/gtest.h>

#include "engine/platform/platform.h"
#include "engine/ui/option_button.h"
#include "engine/ui/text_edit.h"
#include "game/game_test_tree.h"
#include "game/services/events.h"

namespace zad::game {
namespace {

using Mood = MarketingDemoPanel::Mood;

// The three flags are evening, dull and night, in that order. Positions 2 to 4 hand back the
// second argument as the temperature; "current" is no real temperature, so finding it in the
// result proves it was passed through.
TEST(MarketingMoods, EachPositionGivesItsMood) {
  struct Case {
    int index;
    Mood mood;
  };
  const Case cases[] = {
      {0, {"warm", false, false, false}},   {1, {"cold", false, false, false}},   {2, {"current", true, false, false}},
      {3, {"current", false, true, false}}, {4, {"current", false, false, true}},
  };
  for (const Case& c : cases) EXPECT_EQ(MarketingDemoPanel::mood_for(c.index, "current"), c.mood) << c.index;
}

class MarketingDemoPanelTest : public testing::GameTestTree {
protected:
  // Debug goes on before the panel enters the tree, because the panel stays hidden without it.
  // Night starts true so that a mood which clears it makes a visible difference.
  MarketingDemoPanelTest() {
    platform.set_debug(true);
    runner->variables().set_default_tree(*Value::parse(R"({
      "ZADRoute": {"is_night": true, "is_evening": false, "RoomDesign": {"temperature": "warm"},
                   "SceneState": {"dull_weather": false}}
    })"));
    start_services();
    auto made = std::make_unique<MarketingDemoPanel>();
    made->set_name("MarketingPanel");
    Control* box = made->make_child<Control>("Panel");
    mood = box->make_child<OptionButton>("MoodOption");
    // The order of these items is the index that choose_mood takes: 2 is evening and 4 is night.
    for (const char* m : {"warm", "cold", "evening", "dull", "night"}) mood->add_item(m);
    who = box->make_child<OptionButton>("CharacterOption");
    who->add_item("narrator");
    who->add_item("zad");
    text = box->make_child<TextEdit>("LineText");
    panel = root()->add_child(std::move(made));
    // Keeps just the path of each change, so a test can compare the order of writes without their
    // values.
    runner->variables().variable_changed.connect(
        [this](const Value& c) { changes.push_back(c.as_dict().get("variable").as_text()); });
    events().room.change_room_temperature.connect([this](const std::string& t) { temperatures.push_back(t); });
    frames(1);
  }
  std::string var(const char* path) { return runner->get_variable(path).to_text(false); }

  Platform platform;
  MarketingDemoPanel* panel = nullptr;
  OptionButton* mood = nullptr;
  OptionButton* who = nullptr;
  TextEdit* text = nullptr;
  std::vector<std::string> changes;
  std::vector<std::string> temperatures;
};

TEST_F(MarketingDemoPanelTest, EveningAfterColdKeepsColdAndEveryMoodSetsTheFourInOrder) {
  panel->choose_mood(1);
  panel->choose_mood(2);
  EXPECT_EQ(var("ZADRoute.RoomDesign.temperature"), "cold");
  EXPECT_EQ(var("ZADRoute.is_evening"), "true");
  EXPECT_EQ(var("ZADRoute.is_night"), "false");
  const std::vector<std::string> four{"ZADRoute.RoomDesign.temperature", "ZADRoute.is_evening",
                                      "ZADRoute.SceneState.dull_weather", "ZADRoute.is_night"};
  // Two moods give eight notifications, although some writes repeat the value already there:
  // evening writes "cold" over "cold". The temperature event likewise comes twice.
  std::vector<std::string> twice = four;
  twice.insert(twice.end(), four.begin(), four.end());
  EXPECT_EQ(changes, twice);
  EXPECT_EQ(temperatures, (std::vector<std::string>{"cold", "cold"}));
  // Night keeps the temperature too and clears evening.
  panel->choose_mood(4);
  EXPECT_EQ(var("ZADRoute.is_night"), "true");
  EXPECT_EQ(var("ZADRoute.is_evening"), "false");
  EXPECT_EQ(var("ZADRoute.RoomDesign.temperature"), "cold");
}

TEST_F(MarketingDemoPanelTest, ABlankLinePlaysNothingAndATypedOneIsTheSpeakersWithTheMoodKept) {
  // Spaces, a newline and a tab count as blank, so the runner must not even start.
  text->set_text("  \n\t ");
  EXPECT_FALSE(panel->show_line());
  EXPECT_FALSE(runner->is_running());

  panel->choose_mood(2);  // evening, and warm stays
  who->select(1);
  who->item_selected.emit(1);  // as a choice in the list does
  EXPECT_EQ(panel->speaker(), "zad");
  std::vector<ShownText> shown;
  runner->text_shown.connect([&](const ShownText& s) { shown.push_back(s); });
  text->set_text("Smile for the camera.");
  // Drops the four changes made by choose_mood, so the four counted below can come from nothing
  // but the second application.
  changes.clear();
  ASSERT_TRUE(panel->show_line());
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "Smile for the camera.");
  EXPECT_EQ(shown[0].character, "zad");
  // One frame later the same mood is applied again.
  EXPECT_TRUE(changes.empty());
  frames(1);
  EXPECT_EQ(changes.size(), 4u);
  EXPECT_EQ(var("ZADRoute.is_evening"), "true");
  EXPECT_EQ(var("ZADRoute.RoomDesign.temperature"), "warm");

  // A speaker the story does not know is made on the spot.
  panel->choose_character(0);
  text->set_text("Meanwhile...");
  ASSERT_TRUE(panel->show_line());
  EXPECT_EQ(shown.back().character, "narrator");
}

TEST_F(MarketingDemoPanelTest, ThePointerAtTheEdgeShowsThePanelAndItsLeavingHidesIt) {
  // The strip covers x 1904 to 1920. The box hangs at -520 from it, so it covers x 1384 to 1884
  // and y 120 to 720.
  panel->set_position({1904, 120});
  panel->set_size({16, 800});
  auto* box = panel->get_node_as<Control>("Panel");
  box->set_position({-520, 0});
  box->set_size({500, 600});
  // 1880 lies inside the box's area but left of the strip: while hidden, the box does not open the
  // panel.
  mouse_move({1880, 300});
  frames(1);
  EXPECT_FALSE(panel->is_panel_shown());
  mouse_move({1910, 300});
  frames(1);
  EXPECT_TRUE(panel->is_panel_shown());
  // Out, the panel keeps itself while the pointer is over it.
  mouse_move({1500, 300});
  frames(1);
  EXPECT_TRUE(panel->is_panel_shown());
  // An open list keeps it out while the pointer goes over the list.
  mood->show_popup();
  mouse_move({200, 300});
  frames(1);
  EXPECT_TRUE(panel->is_panel_shown());
  mood->hide_popup();
  // Back onto the strip and out again, so there is a fresh leaving after the list has closed.
  mouse_move({1910, 300});
  mouse_move({200, 300});
  frames(1);
  EXPECT_FALSE(panel->is_panel_shown());
}

// Builds its own tree because the fixture turns debug on before a test body runs. Even a direct
// show_panel call must leave the panel closed.
TEST(MarketingDemoPanelRelease, OutsideDebugBuildsThePanelStaysAway) {
  testing::register_game_test_types();
  SceneTree tree(std::make_unique<FixedStepClock>(1.0 / 60.0));
  Platform platform;
  platform.set_debug(false);
  auto* panel = tree.root()->make_child<MarketingDemoPanel>("MarketingPanel");
  panel->make_child<Control>("Panel");
  tree.step();
  EXPECT_FALSE(panel->is_visible());
  panel->show_panel();
  EXPECT_FALSE(panel->is_panel_shown());
}

}  // namespace
}  // namespace zad::game
