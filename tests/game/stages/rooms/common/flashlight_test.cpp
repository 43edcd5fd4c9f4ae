/*
 * Checks the flashlight a room carries: it follows the mouse on a desktop and the latest finger on
 * a touch screen, and its on or off state is kept in a story variable. The narrative events switch
 * it, while entering a room or loading one makes it take over the stored state. The last test adds
 * the night tint, which changes colour with the flashlight at night and not by day.
 */
#include "game/stages/rooms/common/flashlight.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/files/image_io.h"
#include "engine/platform/platform.h"
#include "engine/platform/project_settings.h"
#include "engine/render/display.h"
#include "engine/render/texture.h"
#include "engine/render/viewport.h"
#include "game/common/utils/ui_utils.h"
#include "game/services/custom_narrative_events.h"
#include "game/services/events.h"
#include "game/stages/main_scene/night_canvas_modulate.h"
#include "game/story_test_tree.h"

namespace zad::game {
namespace {

constexpr const char* ACTIVE = "ZADRoute.flashlight_active";

// Each test adds its own light, so the story variable or the touch feature can be set up before
// the light enters the tree.
class FlashlightTest : public testing::StoryTestTree {
protected:
  FlashlightTest() {
    // Both pictures must exist on disk, because a cursor is recognised by the path of its loaded
    // texture.
    for (const char* image : {Flashlight::CURSOR_IMAGE, "cursors/arrow.png"}) {
      std::filesystem::create_directories((content.path() / image).parent_path());
      EXPECT_TRUE(save_png(*Texture::filled(8, 8, {1, 1, 1, 1}), (content.path() / image).string()));
    }
    settings.set(UiUtils::DEFAULT_CURSOR_SETTING, Value("cursors/arrow.png"));
    DisplayOptions options;
    options.headless = true;
    display.open(options);
    start_services();
  }
  Flashlight* add_flashlight() {
    Flashlight* light = add<Flashlight>("Flashlight");
    frames(1);
    return light;
  }
  std::string cursor() const {
    return display.custom_cursor() ? display.custom_cursor()->resource_path() : std::string("none");
  }
  // Reads the stored variable and not the light, so the tests can tell the story's state from what
  // is shown.
  bool story_on() { return runner->variables().is_true(ACTIVE); }
  // Where the pointer is, as the user interface's input keeps it.
  void pointer_at(Vector2 p) {
    Viewport::of(tree).set_mouse_position(p);
    frames(1);
  }
  // The index names the finger, which is how the light tells one touch from another. The frame
  // lets the event be handled before the test looks.
  void drag(int index, Vector2 p) {
    auto e = std::make_unique<InputEventScreenDrag>();
    e->index = index;
    e->position = p;
    tree.push_input(std::move(e));
    frames(1);
  }

  ProjectSettings settings;
  Display display;
  Platform platform;
};

TEST_F(FlashlightTest, OnTheDesktopItFollowsThePointerAsTheTorchAndOffRestoresTheDefaultCursor) {
  Flashlight* light = add_flashlight();
  EXPECT_FALSE(light->is_visible());

  int told = 0;
  // Counts change notifications; the listener is connected before the switch so that none could be
  // missed.
  runner->variables().variable_changed.connect([&](const Value&) { ++told; });
  custom_narrative_events().activate_flashlight();
  EXPECT_TRUE(light->is_visible());
  EXPECT_TRUE(story_on());
  EXPECT_EQ(told, 0) << "written directly, without a notification";
  EXPECT_EQ(cursor(), Flashlight::CURSOR_IMAGE);
  pointer_at({700, 400});
  EXPECT_EQ(light->get_global_position(), (Vector2{700, 400}));
  pointer_at({1500, 900});
  EXPECT_EQ(light->get_global_position(), (Vector2{1500, 900}));

  // Any cursor reset while it is on keeps the torch.
  UiUtils::reset_mouse_cursor();
  EXPECT_EQ(cursor(), UiUtils::TORCH_CURSOR);

  custom_narrative_events().deactivate_flashlight();
  EXPECT_FALSE(light->is_visible());
  EXPECT_FALSE(story_on());
  EXPECT_EQ(cursor(), "cursors/arrow.png");
  // The pointer moves on to (100, 100), but the light keeps (1500, 900), the last place it
  // followed while it was on.
  pointer_at({100, 100});
  EXPECT_EQ(light->get_global_position(), (Vector2{1500, 900})) << "a switched-off light stays put";
}

TEST_F(FlashlightTest, EveryRoomsLightFollowsTheStoryOnEnteringAndOnEachRoomLoad) {
  // Written before the light exists, so the light has to read the variable on entering.
  runner->variables().write(ACTIVE, Value(true));
  Flashlight* light = add_flashlight();
  EXPECT_TRUE(light->is_visible()) << "a room entered with the flashlight on";

  // The variable is changed ahead of each emit, because the load is when the light compares itself
  // with the story.
  runner->variables().write(ACTIVE, Value(false));
  events().room.on_load.emit();
  EXPECT_FALSE(light->is_visible());
  runner->variables().write(ACTIVE, Value(true));
  events().room.on_load.emit();
  EXPECT_TRUE(light->is_visible());
}

TEST_F(FlashlightTest, OnATouchScreenItStartsCentredFollowsTheFingerAndStaysWhereItLifted) {
  // Has to come before the light is added, as the light is expected in touch mode from its first
  // frame.
  platform.set_feature("mobile", true);
  Flashlight* light = add_flashlight();
  ASSERT_TRUE(light->touch_mode());
  custom_narrative_events().activate_flashlight();
  EXPECT_EQ(light->get_global_position(), Viewport::of(tree).size() * 0.5);
  EXPECT_EQ(cursor(), "none") << "no pointer on a touch screen";
  // -1 means that no finger is being followed. Finger indices start at 0, so 0 could not serve for
  // that.
  EXPECT_EQ(light->followed_touch(), -1);

  touch(0, {300, 200}, true);
  frames(1);
  EXPECT_EQ(light->followed_touch(), 0);
  EXPECT_EQ(light->get_global_position(), (Vector2{300, 200}));
  drag(0, {360, 260});
  EXPECT_EQ(light->get_global_position(), (Vector2{360, 260}));

  // A second finger takes over; the first one's drags and lift no longer count.
  touch(1, {1200, 700}, true);
  frames(1);
  // Finger 0 is no longer followed: its drag to (10, 10) must not move the light, and its lift
  // must not release finger 1.
  drag(0, {10, 10});
  touch(0, {10, 10}, false);
  frames(1);
  EXPECT_EQ(light->followed_touch(), 1);
  EXPECT_EQ(light->get_global_position(), (Vector2{1200, 700}));

  touch(1, {1200, 700}, false);
  // Lifting the followed finger gives up the finger but not the position.
  frames(2);
  EXPECT_EQ(light->followed_touch(), -1);
  EXPECT_EQ(light->get_global_position(), (Vector2{1200, 700})) << "left where the finger lifted";

  // Switched off, touches do nothing.
  custom_narrative_events().deactivate_flashlight();
  touch(2, {50, 50}, true);
  frames(1);
  // Finger 2 is a new touch, so only the switched-off state can be the reason it is not followed.
  EXPECT_EQ(light->followed_touch(), -1);
}

TEST_F(FlashlightTest, AtNightTheRoomDarkensWhileTheFlashlightIsOnSoThatOnlyItsLightShowsTheRoom) {
  runner->set_variable("ZADRoute.is_night", Value(true));
  auto night_tint = std::make_unique<NightCanvasModulate>();
  night_tint->set_color({0.5, 0.5, 0.8, 1});  // the scene's colour is the night tint
  auto* modulate = root()->add_child(std::move(night_tint));
  add_flashlight();
  frames(1);
  // Kept as the reference to return to, after checking that it equals the tint set above.
  const Color night = Viewport::of(tree).canvas_modulate;
  ASSERT_EQ(night, Color(0.5, 0.5, 0.8, 1));

  custom_narrative_events().activate_flashlight();
  frames(1);
  // The darker colour replaces the night tint as long as the light is on, and switching off has to
  // bring back exactly the stored one.
  EXPECT_EQ(Viewport::of(tree).canvas_modulate, modulate->flashlight_color);
  custom_narrative_events().deactivate_flashlight();
  frames(1);
  EXPECT_EQ(Viewport::of(tree).canvas_modulate, night);

  // By day the flashlight only adds its light.
  runner->set_variable("ZADRoute.is_night", Value(false));
  custom_narrative_events().activate_flashlight();
  frames(1);
  // White multiplies the picture by one, so by day nothing is tinted even with the flashlight on.
  EXPECT_EQ(Viewport::of(tree).canvas_modulate, Color(1, 1, 1, 1));
}

}  // namespace
}  // namespace zad::game
