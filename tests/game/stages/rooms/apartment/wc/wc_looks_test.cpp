/*
 * Checks how the toilet room's day overlay and zoom camera answer the story signals "zoom_in" and
 * "zoom_out". Signals are sent directly or through a small timeline, and time is stepped by hand
 * to look at both sides of the overlay's one-second delay. The camera changes hands through
 * priorities alone.
 */
#include <gtest/gtest.h>

#include "engine/camera/camera_2d.h"
#include "engine/camera/camera_rig.h"
#include "engine/camera/default_camera_2d.h"
#include "game/stages/rooms/apartment/wc/wc_day_overlay.h"
#include "game/stages/rooms/apartment/wc/wc_zoom_in.h"
#include "game/stages/rooms/common/looks_test_tree.h"
#include "game/story/variable_paths.h"

namespace zad::game {
namespace {

class WcLooksTest : public testing::LooksTestTree {
protected:
  WcLooksTest() {
    add_story_timeline("zoom", "signal zoom_in\nLook closer.\nsignal zoom_out\nDone.\n");
    add_story_timeline("other", "Nothing here.\n");
  }
  void signal(const char* argument) { runner->text_signal.emit(Value(argument)); }
};

// "zoom_in" hides the overlay at once; "zoom_out" brings it back a second later; a timeline that
// ends in between does not; a zoom_in within that second keeps it hidden.
TEST_F(WcLooksTest, DayOverlayFollowsTheZoomNotTimelineEnds) {
  DayOverlay* overlay = add_day_overlay(make<wc::WcDayOverlay>("DayOverlay"));
  ASSERT_TRUE(overlay->is_visible());

  signal("zoom_in");
  EXPECT_FALSE(overlay->is_visible());
  // This timeline sends no signal, so its end is the only thing that could bring the overlay back.
  runner->start("other");
  runner->end_timeline(true);
  frames(2);
  EXPECT_FALSE(overlay->is_visible()) << "a timeline end does not refresh the toilet's overlay";

  signal("zoom_out");
  seconds(0.9);
  EXPECT_FALSE(overlay->is_visible());
  // 0.9 and 0.15 seconds make 1.05, just past the delay.
  seconds(0.15);
  EXPECT_TRUE(overlay->is_visible());

  signal("zoom_out");
  seconds(0.5);
  signal("zoom_in");
  // By now 1.5 seconds have passed since zoom_out, so a refresh that was still pending would have
  // shown the overlay.
  seconds(1.0);
  EXPECT_FALSE(overlay->is_visible()) << "the pending refresh belongs to the older zoom_out";

  // Other arguments and non-text ones do nothing; the other triggers still refresh.
  signal("zoom_sideways");
  runner->text_signal.emit(Value(3));
  EXPECT_FALSE(overlay->is_visible());
  runner->set_variable("ZADRoute.day", Value(2));
  EXPECT_TRUE(overlay->is_visible());

  // At night the delayed refresh keeps it hidden.
  signal("zoom_in");
  write(variable_paths::IS_NIGHT, Value(true));
  signal("zoom_out");
  seconds(1.1);
  EXPECT_FALSE(overlay->is_visible());
}

TEST_F(WcLooksTest, ZoomCameraTakesTheViewAndGivesItBack) {
  // With no transition time the view changes at once, and one frame is enough to see it.
  add<DefaultCamera2D>("DefaultCamera2D")->set_transition_duration(0.0);
  auto* room_camera = add<Camera2D>("RoomCamera");
  room_camera->set_position({960, 540});
  // Lies between the zoom camera's two priorities: 3 beats it and 0 loses to it.
  room_camera->set_priority(1);
  auto zoom = make<wc::WcZoomIn>("wc_zoom_in");
  auto camera = make<Camera2D>("ZoomCamera");
  camera->set_position({960, 420});
  camera->zoom = {2, 2};
  Camera2D* zoom_camera = zoom->add_child(std::move(camera));
  root()->add_child(std::move(zoom));
  CameraRig& rig = CameraRig::of(tree);
  frames(1);
  EXPECT_EQ(rig.get_active_camera(), room_camera);

  runner->start("zoom");
  frames(1);
  EXPECT_EQ(zoom_camera->get_priority(), 3);
  EXPECT_EQ(rig.get_active_camera(), zoom_camera);
  // Moves past "Look closer." to the zoom_out signal. The camera gives way without the overlay's
  // delay.
  runner->advance();
  frames(1);
  EXPECT_EQ(zoom_camera->get_priority(), 0);
  EXPECT_EQ(rig.get_active_camera(), room_camera);

  // Begins with "zoom_in" but is another signal, so the whole text has to match.
  signal("zoom_in_eyes");
  EXPECT_EQ(rig.get_active_camera(), room_camera);
}

}  // namespace
}  // namespace zad::game
