/*
 * Plays visits to the street and checks what a click on each window does. The middle one raises
 * its own camera's priority, plays a sound, stores a flag, requests an analytics event and later
 * hands the view back; the bedroom one shows the info box. The fixture keeps a default camera
 * outside the room and answers the fast and reset events by changing its transition time. Tests
 * step time and compare camera priorities, the view's center and the list of camera events.
 */
#include "game/stages/rooms/apartment/outside/middle_window.h"

#include <gtest/gtest.h>

#include "engine/animation/animation_player.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/camera/camera_2d.h"
#include "engine/camera/camera_rig.h"
#include "engine/camera/default_camera_2d.h"
#include "engine/render/viewport.h"
#include "engine/resources/packed_scene.h"
#include "game/services/analytics.h"
#include "game/services/events.h"
#include "game/stages/rooms/apartment/objects_test_tree.h"
#include "game/stages/rooms/apartment/outside/window_interaction.h"

namespace zad::game {
namespace {

using outside::MiddleWindow;
// Both points are the centers of the windows' collision shapes in SCENE, so clicks there hit them.
constexpr Vector2 MIDDLE{960, 410};
constexpr Vector2 BEDROOM_WINDOW{560, 420};
constexpr const char* LOOKED = "ZADRoute.PlayerBehaviors.secret_room_window_interacted";
constexpr const char* OPEN = "ZADRoute.SceneState.secret_room_open";

// The street as its room scene builds it: the room's camera, the two windows, the info box.
constexpr const char* SCENE = R"({
  "uid": "uid://test_outside_windows",
  "root": {"name": "Outside", "type": "Node2D", "children": [
    {"name": "middle_window", "type": "middle_window", "children": [
      {"name": "Shape", "type": "CollisionShape2D", "properties": {"size": [188, 220], "position": [960, 410]}},
      {"name": "Sprite", "type": "Sprite2D", "properties": {"position": [960, 410]}},
      {"name": "WindowCamera", "type": "Camera2D", "properties": {"position": [960, 410], "zoom": [2.4, 2.4]}},
      {"name": "Sound", "type": "AudioStreamPlayer", "properties": {"stream": "sounds/sting.wav", "bus": "SFX"}}]},
    {"name": "window_interaction", "type": "window_interaction", "children": [
      {"name": "Shape", "type": "CollisionShape2D", "properties": {"size": [188, 200], "position": [560, 420]}}]},
    {"name": "InfoTextbox", "type": "InfoTextbox", "properties": {"visible": false}, "children": [
      {"name": "Label", "type": "Label"},
      {"name": "AnimationPlayer", "type": "AnimationPlayer",
       "properties": {"animations": {"show": {"length": 2.0, "tracks": [
         {"path": ".:visible", "interpolation": "nearest", "keys": [[0.0, true], [2.0, false]]}]}}}}]},
    {"name": "RoomCamera", "type": "Camera2D", "properties": {"position": [960, 540], "priority": 1}}
  ]}
})";

class OutsideWindowsTest : public testing::ObjectsTestTree {
protected:
  OutsideWindowsTest() {
    write_sound("sounds/sting.wav", 3.0);
    write_content("outside.json", SCENE);
    // The default is false, which would make the middle window ignore the pointer.
    set_variable(OPEN, Value(true));
    default_camera = add<DefaultCamera2D>("DefaultCamera2D");
    events().game.default_camera_fast.connect([this] {
      // The timing checks rest on this half second: the view's way to the window and back both fit
      // between the steps.
      default_camera->set_transition_duration(0.5);
      camera_calls.push_back("fast");
    });
    events().game.default_camera_reset.connect([this] {
      default_camera->set_transition_duration(1.0);
      camera_calls.push_back("reset");
    });
    // Comes last, because the scene and its sound must be written and the default camera present
    // before the first visit.
    enter();
  }
  // A visit of the street.
  void enter() {
    auto scene = loader.load_as<PackedScene>("outside.json");
    ASSERT_TRUE(scene);
    room = root()->add_child(scene->instantiate());
    window = room->get_node_as<MiddleWindow>("middle_window");
    frames(2);
  }
  // Afterwards room and window must not be used until enter() points them at the next visit's
  // nodes.
  void leave() {
    root()->remove_child(room);
    frames(1);
  }
  Camera2D* window_camera() const { return window->window_camera(); }
  // The canvas point under the middle of the screen, which shows where the view really is, even
  // halfway through a transition.
  Vector2 view_center() {
    return Viewport::of(tree).viewport_to_canvas({Viewport::WIDTH / 2.0, Viewport::HEIGHT / 2.0});
  }

  DefaultCamera2D* default_camera = nullptr;
  Node* room = nullptr;
  MiddleWindow* window = nullptr;
  std::vector<std::string> camera_calls;
};

TEST_F(OutsideWindowsTest, TheViewGoesToTheWindowForTwoSecondsAndTheCameraResetsFourSecondsAfterTheClick) {
  // Taken before the click so that only the difference counts, whatever was requested during
  // setup.
  const int choices_before = analytics().events_requested();
  click_at(MIDDLE);
  EXPECT_EQ(window_camera()->get_priority(), MiddleWindow::WINDOW_PRIORITY);
  EXPECT_TRUE(window_camera()->is_active());
  EXPECT_EQ(camera_calls, std::vector<std::string>{"fast"});
  EXPECT_TRUE(window->get_node_as<AudioStreamPlayer>("Sound")->is_playing());
  EXPECT_EQ(analytics().events_requested(), choices_before + 1);
  EXPECT_TRUE(flag(LOOKED));
  // Done for this visit: no outline although the pointer rests on it.
  EXPECT_EQ(outline_of(window), 0.0);

  // The fast transition has brought the view to the window well within the two seconds.
  seconds(1.5);
  EXPECT_NEAR(view_center().y, 410.0, 0.5);
  EXPECT_EQ(window_camera()->get_priority(), MiddleWindow::WINDOW_PRIORITY);
  // 1.5 + 0.55 = 2.05 seconds after the click, just past the two seconds the window keeps the
  // view.
  seconds(0.55);
  EXPECT_EQ(window_camera()->get_priority(), MiddleWindow::RETURNED_PRIORITY);
  // At about 3.05 seconds the half-second way back is over, but the reset is not yet due, so the
  // list still holds only "fast".
  seconds(1.0);
  EXPECT_NEAR(view_center().y, 540.0, 0.5);
  EXPECT_EQ(camera_calls, std::vector<std::string>{"fast"});
  // At about 4.05 seconds the reset has just come.
  seconds(1.0);
  EXPECT_EQ(camera_calls, (std::vector<std::string>{"fast", "reset"}));

  // A second click in the same visit does nothing.
  hover({0, 0});
  click_at(MIDDLE);
  EXPECT_EQ(camera_calls.size(), 2u);
  EXPECT_EQ(analytics().events_requested(), choices_before + 1);

  // The flag is not saved: the next visit may look again.
  leave();
  enter();
  click_at(MIDDLE);
  // Two events from the first visit plus a new "fast" make three.
  EXPECT_EQ(camera_calls.size(), 3u);
}

TEST_F(OutsideWindowsTest, UntilTheStoryOpensTheSecretRoomTheMiddleWindowIsOnlyFacade) {
  // Changed after the window was built, so the window has to look at the variable when the pointer
  // or the click arrives.
  set_variable(OPEN, Value(false));
  hover(MIDDLE);
  frames(1);
  EXPECT_EQ(outline_of(window), 0.0);
  click_at(MIDDLE);
  EXPECT_FALSE(flag(LOOKED));
  EXPECT_TRUE(camera_calls.empty());
  EXPECT_NE(window_camera()->get_priority(), MiddleWindow::WINDOW_PRIORITY);
}

TEST_F(OutsideWindowsTest, LeavingWhileTheViewIsAwayLeavesTheNextRoomUnzoomed) {
  // The view goes back at 2.0 seconds, so 2.2 falls 0.2 into the half-second return, while 1.0
  // finds it resting on the window.
  for (double after : {1.0, 2.2}) {  // on the window, and on its way back
    SCOPED_TRACE(after);
    click_at(MIDDLE);
    seconds(after);
    leave();
    frames(2);
    EXPECT_NEAR(view_center().x, 960.0, 0.5);
    EXPECT_NEAR(view_center().y, 540.0, 0.5);
    EXPECT_NEAR(CameraRig::of(tree).get_view_zoom().x, 1.0, 1e-6);
    // The sequence went with the room: no late reset.
    const size_t calls = camera_calls.size();
    // Long enough to pass the four-second mark from the click in both cases, so a surviving timer
    // would add its reset here.
    seconds(4.0);
    EXPECT_EQ(camera_calls.size(), calls);
    // The next case needs a new visit, since the window answers one click per visit.
    enter();
  }
}

TEST_F(OutsideWindowsTest, TheBedroomWindowShowsTheInfoBoxAndAMissingBoxIsReported) {
  auto* player = room->get_node_as<AnimationPlayer>("InfoTextbox/AnimationPlayer");
  // SCENE gives this window no path to the box, so the click relies on its default one.
  click_at(BEDROOM_WINDOW);
  EXPECT_TRUE(player->is_playing());
  EXPECT_TRUE(room->get_node("InfoTextbox")->is_visible());
  EXPECT_EQ(current_timeline(), "none");

  room->get_node("window_interaction")->set("_info_textbox", Value("../Nowhere"));
  // Cleared so that the warning has to come from the click below.
  log.clear();
  hover({0, 0});
  click_at(BEDROOM_WINDOW);
  EXPECT_TRUE(log.contains("WARNING: window_interaction 'window_interaction': no InfoTextbox at '../Nowhere'"));
}

}  // namespace
}  // namespace zad::game
