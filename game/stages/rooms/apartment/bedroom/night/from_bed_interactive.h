#pragma once
// FromBedInteractive (script from_bed_interactive): night four, lying in bed in the dark bedroom
// and looking around by moving the pointer (or dragging a finger). It runs the night's opening:
// the blink tutorial, the movement tutorial (up and down, then left and right, each edge found by
// the edge checkers), the shadow at the foot of the bed that slips away to the left, the second
// look to the right and the reveal of the creature; then free looking, with the zoom
// (ZoomInMechanics), the head answers (YesNoMechanics), stuns and struggles and the early end by
// five quick blinks, all driven by the night's timelines.
//
// Parts by name: CameraMarker, StartCamera, MoveCameraUpDown, MoveCamera, ZAD_ShadowAtBed (with
// ShadowPlayer: "dissapear_left"), ZAD_ShadowAtBedHead (with HeadPlayer: "hide"),
// SecondExaminationTimer, NightEarlyEndBlinkingTimer, RevealShake, Struggle, ZAD/ZAD_AtBed,
// ZAD_CloseUp, ZoomInMechanics, MobileControls/ZoomHoldButton, the checkers TopChecker,
// BottomChecker, LeftChecker, RightChecker and the BorderChecker (group "border_checker") that
// travels with the view.

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "game/stages/rooms/common/room.h"

namespace zad {
class Camera2D;
class InputEvent;
class Node2D;
class Timer;
}  // namespace zad

namespace zad::game::night {

class FromBedInteractive : public Registered<FromBedInteractive, Room> {
public:
  static constexpr const char* TYPE_NAME = "from_bed_interactive";
  static void bind(ClassBuilder<FromBedInteractive>& b);

  static constexpr double MOBILE_EDGE_MARGIN_PX = 60.0;
  static constexpr int TUTORIAL_BLINKS = 3;
  static constexpr int EARLY_END_BLINKS = 5;
  static constexpr const char* ZOOM_ACTION = "zoom_in";

  // How quickly the look follows the pointer (the share of the way left, per second).
  double _look_follow_rate = 2.5;

  bool can_move = false;
  bool can_end_night_early = false;

  void _ready() override;
  void _exit_tree() override;
  void _process(double delta) override;
  void _input(InputEvent& event) override;

  Vector2 get_interaction_pointer_global_position() const;
  void _on_skip_yes_pressed();
  void _on_skip_no_pressed();

  void on_blink();
  void top_reached();
  void bottom_reached();
  void right_reached();
  void left_reached();
  void stun();
  void unstun();

  bool touch_controls() const { return _touch_controls; }
  bool is_dragging() const { return _tracked_finger >= 0; }
  bool is_blink_tutorial_finished() const { return _blink_tutorial_finished; }
  int blink_counter() const { return _blink_counter; }
  std::string tutorial_stage() const;
  // Where the look is now (the camera marker), for scripts.
  double marker_x() const;
  double marker_y() const;

private:
  Camera2D* camera(const char* name) const;
  Timer* timer(const char* name) const;
  Node2D* marker() const;
  void set_priority(const char* camera, int priority);
  void show_hint(const char* key);
  Connection hook_timeline_end(void (FromBedInteractive::*step)());
  void start_blink_tutorial();
  void activate_up_down();
  void activate_full_movement();
  void update_zoom_button();
  void release_zoom();
  void end_drag();
  void touch_edge_test(Vector2 screen_point);
  void move_border_checker();
  Vector2 clamp_to_move_camera(Vector2 p) const;
  // Where the look goes for a pointer at this screen point: the screen stretched over the room.
  Vector2 look_target(Vector2 screen_point) const;
  Task second_examination();
  Task true_reveal();

  bool _touch_controls = false;
  bool _mobile = false;
  int _tracked_finger = -1;
  Vector2 _drag_start;
  Vector2 _drag_current;
  Vector2 _marker_at_drag_start;
  bool _tearing_down = false;
  int _blink_counter = 0;
  bool _blink_tutorial_finished = false;
  bool _up_down_checkable = false;
  bool _top_reached = false;
  bool _right_checkable = false;
  bool _left_checkable = false;
  bool _check_right_second_time = false;
  std::vector<Connection> _connections;
};

}  // namespace zad::game::night
