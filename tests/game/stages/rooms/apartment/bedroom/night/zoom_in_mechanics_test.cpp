/*
 * Exercises the night zoom: which spot a point belongs to, how long a short press keeps the view
 * zoomed, and what happens when the player zooms too often. The fixture builds the mechanics node
 * with its camera, timers, areas and label before adding it to the tree, and the tests then drive
 * it through the zoom action and simulated time. Presses close together use up a row of warnings,
 * after which the night is skipped, so the pauses between presses decide which rule a test meets.
 */
#include "game/stages/rooms/apartment/bedroom/night/zoom_in_mechanics.h"

#include <gtest/gtest.h>

#include "engine/camera/camera_2d.h"
#include "engine/core/timer.h"
#include "engine/input/input_state.h"
#include "engine/picking/collision_polygon_2d.h"
#include "engine/ui/label.h"
#include "game/game_test_tree.h"
#include "game/services/events.h"
#include "game/stages/rooms/apartment/bedroom/night/zoom_area_2d.h"
#include "game/stages/rooms/apartment/bedroom/night/zoom_texts.h"

namespace zad::game::night {
namespace {

class ZoomInMechanicsTest : public testing::GameTestTree {
protected:
  ZoomInMechanicsTest() {
    start_services();
    // Each warning is a single line, so one advance() is enough to end it.
    for (const char* w : ZOOM_WARNINGS) add_timeline(w, std::string(w) + " speaks.\n");
    add_timeline("zad_night4_skipped", "Skipped.\n");
    auto node = std::make_unique<ZoomInMechanics>();
    node->set_name("ZoomInMechanics");
    node->make_child<Camera2D>("ZoomCamera");
    // Presses are spaced against these two lengths: 0.6 s is past the 0.5 s timer but inside the 2
    // s one.
    node->make_child<Timer>("ZoomSpamTimer")->wait_time = 0.5;
    node->make_child<Timer>("ZoomTooMuchTimer")->wait_time = 2.0;
    areas = node->make_child<Node2D>("ZoomAreas");
    node->make_child<Label>("ZoomText");
    zoom = add<Node2D>("View")->add_child(std::move(node));
    game::events().specific.skip_night4.connect([this] { ++skips; });
  }

  // Adds an area with a rectangular polygon, its corners listed in order around the shape. Areas
  // are searched in the order they are added, so the order of calls matters where they overlap.
  ZoomArea2D* area(const std::string& name, const std::string& id, Rect2 r) {
    auto* a = areas->make_child<ZoomArea2D>(name);
    a->id = id;
    a->make_child<CollisionPolygon2D>("Shape")->polygon = {r.position,
                                                           {r.position.x + r.size.x, r.position.y},
                                                           r.position + r.size,
                                                           {r.position.x, r.position.y + r.size.y}};
    return a;
  }
  void hold(bool on) {
    if (on) {
      InputState::current()->action_press(ZoomInMechanics::ZOOM_ACTION);
    } else {
      InputState::current()->action_release(ZoomInMechanics::ZOOM_ACTION);
    }
    // The input state is only changed above; the frame lets the mechanics react to it before the
    // test looks.
    frames(1);
  }

  Node2D* areas = nullptr;
  ZoomInMechanics* zoom = nullptr;
  int skips = 0;
};

TEST_F(ZoomInMechanicsTest, TheFirstVisibleAreaThatHoldsThePointGivesTheSpot) {
  // (50, 50) lies in Hidden, Face and Body. Hidden is passed over and Face comes before Body, so
  // the answer is zad_face.
  area("Hidden", "zad_hand", {{0, 0}, {100, 100}})->hide();
  area("Face", "zad_face", {{0, 0}, {100, 100}});
  area("Body", "zad_body", {{0, 0}, {200, 200}});
  auto* flat = area("Flat", "door_frame", {{300, 0}, {100, 100}});
  // Two points enclose no surface, so the area can't hold (350, 50).
  flat->get_node_as<CollisionPolygon2D>("Shape")->polygon.resize(2);
  auto* off = area("Off", "closet", {{500, 0}, {100, 100}});
  off->get_node_as<CollisionPolygon2D>("Shape")->disabled = true;
  frames(1);
  EXPECT_EQ(zoom->spot_at({50, 50}), "zad_face");
  EXPECT_EQ(zoom->spot_at({150, 150}), "zad_body");
  EXPECT_EQ(zoom->spot_at({350, 50}), "");
  EXPECT_EQ(zoom->spot_at({550, 50}), "");
  EXPECT_EQ(zoom->spot_at({900, 900}), "");
}

TEST_F(ZoomInMechanicsTest, AShortPressOnASpotWithLinesHoldsTheZoomForTwoSecondsAndTheLinesRunOut) {
  // Under the pointer too, for builds that take the spot from the pointer at each zoom (debug
  // builds): wherever the lone zoom camera puts the view.
  area("Closet", "closet", {{-5000, -5000}, {10000, 10000}});
  frames(1);
  zoom->activate_zoom();
  // Closet has three lines, so the fourth look still zooms but shows no text, and the counter
  // stays at 3.
  for (int look = 0; look < 4; ++look) {
    SCOPED_TRACE(look);
    zoom->update_hover_id("closet");
    hold(true);
    hold(false);
    EXPECT_TRUE(zoom->is_zoomed_in());
    // The button is already up, so only the two-second hold keeps the zoom: it is still on at 1.8
    // s and gone at 2.1 s.
    seconds(1.8);
    EXPECT_TRUE(zoom->is_zoomed_in());
    EXPECT_EQ(zoom->is_showing_zoom_text(), look < 3);
    seconds(0.3);
    EXPECT_FALSE(zoom->is_zoomed_in());
    // The line stays a second after the zoom-out and the too-much window outlasts it.
    seconds(2.5);
  }
  EXPECT_EQ(zoom->counter_of("closet"), 3);
  EXPECT_EQ(zoom->get_node_as<Label>("ZoomText")->get_text(), "ZOOM_TEXT_CLOSET_3");
}

TEST_F(ZoomInMechanicsTest, FiveWarningsInOrderThenTheSixthOffenceSkipsTheNightAndStillZooms) {
  zoom->activate_zoom();
  zoom->update_hover_id("");
  // This first press is free; it only starts the window that makes the next one an offence.
  hold(true);
  hold(false);
  for (int offence = 1; offence <= 6; ++offence) {
    SCOPED_TRACE(offence);
    seconds(0.6);  // past the spam timer, inside the too-much window
    hold(true);
    EXPECT_TRUE(zoom->is_zoomed_in());
    hold(false);
    if (offence <= 5) {
      frames(1);
      ASSERT_TRUE(runner->current_timeline());
      EXPECT_EQ(runner->current_timeline()->name(), ZOOM_WARNINGS[offence - 1]);
      // Zooming is locked while the warning speaks and comes back once it has ended, so the loop
      // must finish the warning before the next press. The first offence leaves 4 warnings and the
      // fifth leaves 0.
      EXPECT_FALSE(zoom->can_zoom_in);
      runner->advance();
      frames(2);
      EXPECT_TRUE(zoom->can_zoom_in);
      EXPECT_EQ(zoom->warnings_left(), 5 - offence);
      EXPECT_EQ(skips, 0);
    } else {
      EXPECT_EQ(skips, 1);
    }
  }
}

}  // namespace
}  // namespace zad::game::night
