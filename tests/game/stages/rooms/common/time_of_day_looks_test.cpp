// The five look nodes side by side: for every combination that matters they must agree on one
// look, by the same precedence (night, dull weather, evening, plain day; temperature only by day).

#include <gtest/gtest.h>

#include "engine/render/viewport.h"
#include "game/services/events.h"
#include "game/stages/rooms/common/time_of_day.h"
#include "game/story/variable_paths.h"
#include "looks_test_tree.h"
#include "support/log_capture.h"

namespace zad::game {
namespace {

using testing::LooksTestTree;

struct LookCase {
  const char* name;
  bool night, dull, evening;
  Value temperature;
  // Expected.
  const char* label;
  Color godrays;
};

const Color DAY_RAYS{1, 0.8, 0.5, 0.3};
const Color EVENING_RAYS{1, 0.45, 0.25, 0.35};
const Color DULL_RAYS{0.75, 0.78, 0.82, 0.22};

class TimeOfDayLooksTest : public LooksTestTree, public ::testing::WithParamInterface<LookCase> {
protected:
  TimeOfDayLooksTest() {
    day = add_day_overlay();
    night = root()->add_child(make<NightOverlay>("NightOverlay"));
    sky = add_sky();
    modulate = add_night_modulate();
    filter = add_filter();
    frames(1);
  }
  Color filter_colour_for(const std::string& label) const {
    if (label == "NIGHT") return filter->_night_color;
    if (label == "DULL WEATHER") return filter->_dull_weather_color;
    if (label == "EVENING") return filter->_evening_color;
    if (label == "WARM") return filter->_warm_color;
    if (label == "COLD") return filter->_cold_color;
    return filter->_neutral_color;
  }

  DayOverlay* day = nullptr;
  NightOverlay* night = nullptr;
  Sky* sky = nullptr;
  NightCanvasModulate* modulate = nullptr;
  ApartmentFilter* filter = nullptr;
};

TEST_P(TimeOfDayLooksTest, EveryNodeShowsTheSameLook) {
  const LookCase& c = GetParam();
  write(look_paths::DULL_WEATHER, Value(c.dull));
  write(variable_paths::IS_EVENING, Value(c.evening));
  write(look_paths::TEMPERATURE, c.temperature);
  // One notified change: every node re-reads all four variables.
  runner->set_variable(variable_paths::IS_NIGHT, Value(c.night));

  const std::string label = c.label;
  const bool is_night = label == "NIGHT";
  EXPECT_EQ(day->is_visible(), !is_night);
  EXPECT_EQ(night->is_visible(), is_night);
  EXPECT_EQ(godrays_of(*day), c.godrays);

  auto* background = sky->get_node_as<TextureRect>("Background");
  auto* clouds = sky->get_node_as<Sprite2D>("Clouds");
  auto* clouds2 = sky->get_node_as<Sprite2D>("Clouds2");
  std::shared_ptr<Texture> expected_bg = blue_bg, expected_clouds = blue_clouds;
  if (is_night) expected_bg = night_bg, expected_clouds = nullptr;
  if (label == "DULL WEATHER") expected_bg = grey_bg, expected_clouds = grey_clouds;
  if (label == "EVENING") expected_bg = red_bg, expected_clouds = red_clouds;
  EXPECT_EQ(background->get_texture(), expected_bg);
  EXPECT_EQ(clouds->get_texture(), expected_clouds);
  EXPECT_EQ(clouds2->get_texture(), expected_clouds);

  EXPECT_EQ(modulate->get_color(), is_night ? NIGHT_TINT : Color(1, 1, 1, 1));
  EXPECT_EQ(Viewport::of(tree).canvas_modulate, is_night ? NIGHT_TINT : Color(1, 1, 1, 1));

  EXPECT_EQ(label_of(*filter), label);
  EXPECT_EQ(filter->get_color(), filter_colour_for(label));
  EXPECT_EQ(night_static_shown(*filter), is_night);

  // Evening never outlasts the night.
  if (c.night) {
    EXPECT_FALSE(runner->get_variable(variable_paths::IS_EVENING).as_bool(true));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Precedence, TimeOfDayLooksTest,
    ::testing::Values(LookCase{"warm_day", false, false, false, Value("warm"), "WARM", DAY_RAYS},
                      LookCase{"cold_day", false, false, false, Value("cold"), "COLD", DAY_RAYS},
                      LookCase{"neutral_day", false, false, false, Value("neutral"), "NEUTRAL", DAY_RAYS},
                      LookCase{"unset_temperature", false, false, false, Value(""), "NEUTRAL", DAY_RAYS},
                      LookCase{"unknown_temperature", false, false, false, Value("hot"), "NEUTRAL", DAY_RAYS},
                      LookCase{"temperature_not_text", false, false, false, Value(3), "NEUTRAL", DAY_RAYS},
                      LookCase{"warm_evening", false, false, true, Value("warm"), "EVENING", EVENING_RAYS},
                      LookCase{"dull_cold", false, true, false, Value("cold"), "DULL WEATHER", DULL_RAYS},
                      LookCase{"dull_evening", false, true, true, Value("warm"), "DULL WEATHER", DULL_RAYS},
                      // At night evening is cleared first, so the rays fall back to the plain day's.
                      LookCase{"night_evening", true, false, true, Value("warm"), "NIGHT", DAY_RAYS},
                      LookCase{"night_dull", true, true, true, Value("cold"), "NIGHT", DULL_RAYS}),
    [](const ::testing::TestParamInfo<LookCase>& info) { return std::string(info.param.name); });

class LookTriggersTest : public LooksTestTree {};

// The nodes read the story on their own triggers only: a silent write changes nothing until one.
TEST_F(LookTriggersTest, EachNodeRereadsOnItsOwnTriggers) {
  DayOverlay* day = add_day_overlay();
  auto* night = root()->add_child(make<NightOverlay>("NightOverlay"));
  Sky* sky = add_sky();
  NightCanvasModulate* modulate = add_night_modulate();
  ApartmentFilter* filter = add_filter();
  auto* background = sky->get_node_as<TextureRect>("Background");
  // The night overlay keeps its scene's visibility until its first trigger.
  EXPECT_TRUE(night->is_visible());
  EXPECT_EQ(day->get_layer(), 0);
  EXPECT_EQ(background->get_texture(), blue_bg);

  write(variable_paths::IS_NIGHT, Value(true));
  events().room.change_room.emit("apartment/hallway/hallway");
  EXPECT_FALSE(day->is_visible());
  EXPECT_TRUE(night->is_visible());
  EXPECT_EQ(label_of(*filter), "NIGHT");
  EXPECT_EQ(background->get_texture(), blue_bg) << "the sky ignores room changes";
  EXPECT_EQ(modulate->get_color(), Color(1, 1, 1, 1)) << "the tint hears only variable changes";

  events().room.on_load.emit();
  EXPECT_EQ(background->get_texture(), night_bg);
  EXPECT_EQ(modulate->get_color(), Color(1, 1, 1, 1));

  // A notified change of any variable, not only the four.
  runner->set_variable("ZADRoute.day", Value(2));
  EXPECT_EQ(modulate->get_color(), NIGHT_TINT);

  // Timeline ends: every node but the tint.
  write(variable_paths::IS_NIGHT, Value(false));
  add_story_timeline("short", "Hello.\n");
  runner->start("short");
  runner->end_timeline(true);
  frames(2);
  EXPECT_TRUE(day->is_visible());
  EXPECT_FALSE(night->is_visible());
  EXPECT_EQ(background->get_texture(), blue_bg);
  EXPECT_EQ(modulate->get_color(), NIGHT_TINT);
}

// A room loaded at night shows night from its first frame (the overlays re-read as they enter),
// and the nodes stop listening once they are gone.
TEST_F(LookTriggersTest, NodesEnteringAtNightLookRightAndLeaveQuietly) {
  write(variable_paths::IS_NIGHT, Value(true));
  write(variable_paths::IS_EVENING, Value(true));
  DayOverlay* day = add_day_overlay();
  EXPECT_FALSE(day->is_visible());
  EXPECT_FALSE(runner->get_variable(variable_paths::IS_EVENING).as_bool(true));
  NightCanvasModulate* modulate = add_night_modulate();
  EXPECT_EQ(modulate->default_color, NIGHT_TINT);
  EXPECT_EQ(Viewport::of(tree).canvas_modulate, NIGHT_TINT);

  std::unique_ptr<Node> gone = root()->remove_child(modulate);
  EXPECT_EQ(Viewport::of(tree).canvas_modulate, Color(1, 1, 1, 1));
  runner->set_variable("ZADRoute.day", Value(3));
  EXPECT_EQ(Viewport::of(tree).canvas_modulate, Color(1, 1, 1, 1));
  // Back in, it still knows its night tint.
  modulate = root()->add_child(std::unique_ptr<NightCanvasModulate>(static_cast<NightCanvasModulate*>(gone.release())));
  EXPECT_EQ(Viewport::of(tree).canvas_modulate, NIGHT_TINT);
}

// Scenes may leave out the optional parts; the nodes skip them.
TEST_F(LookTriggersTest, MissingPartsAreSkipped) {
  auto* overlay = root()->add_child(make<DayOverlay>("Bare"));
  auto* sky = root()->add_child(make<Sky>("BareSky"));
  auto plain = make<DayOverlay>("NoMaterial");
  plain->add_child(make<ColorRect>("GodRays"));
  plain->_godrays = "GodRays";
  auto* no_material = root()->add_child(std::move(plain));
  runner->set_variable(variable_paths::IS_NIGHT, Value(true));
  EXPECT_FALSE(overlay->is_visible());
  EXPECT_FALSE(no_material->is_visible());
  EXPECT_TRUE(sky->is_inside_tree());
}

// A path the scene names but that leads nowhere is a content mistake, said once.
TEST_F(LookTriggersTest, AGodRayPathNamingNoRectangleIsReportedOnce) {
  testing::LogCapture log;
  auto typo = make<DayOverlay>("Typo");
  typo->_godrays = "GodRayz";
  auto* overlay = root()->add_child(std::move(typo));
  runner->set_variable(variable_paths::IS_EVENING, Value(true));
  runner->set_variable(variable_paths::IS_EVENING, Value(false));
  EXPECT_TRUE(overlay->is_visible());
  EXPECT_EQ(log.count("_godrays names no colour rectangle at 'GodRayz'"), 1u);
  log.clear();
  add_day_overlay();
  EXPECT_FALSE(log.contains("_godrays"));
}

}  // namespace
}  // namespace zad::game
