/*
 * Runs the night's opening as a chain in which each step arms the next: three blinks, a look up
 * and down, right and left, right again, then the reveal. One-shot hooks on the dialogue runner
 * carry it across timelines, edge checkers report where the view has got to, and flags decide
 * which report counts. Meanwhile each frame moves the camera marker after the pointer or finger
 * while can_move is set. Leaving the tree raises _tearing_down, which stops the waiting tasks.
 */
#include "game/stages/rooms/apartment/bedroom/night/from_bed_interactive.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_player.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/camera/camera_2d.h"
#include "engine/camera/camera_shake.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"
#include "engine/input/input_event.h"
#include "engine/input/input_state.h"
#include "engine/picking/area_2d.h"
#include "engine/platform/platform.h"
#include "engine/render/viewport.h"
#include "engine/ui/base_button.h"
#include "engine/ui/control.h"
#include "game/common/utils/ui_utils.h"
#include "game/entities/zad/zad_at_bed.h"
#include "game/services/events.h"
#include "game/services/services.h"
#include "game/stages/rooms/apartment/bedroom/night/zoom_in_mechanics.h"
#include "game/story/timeline_names.h"
#include "game/story/variable_paths.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game::night {

namespace {
// Story variable written after the reveal's last shake; when it is already true, _ready skips the
// tutorials.
constexpr const char* REVEALED = "ZADRoute.SceneState.from_bed_interactive_zad_revealed";
// A tutorial step raises the camera it wants to 3 and lowers the one it leaves to 2.
constexpr int ACTIVE = 3;
constexpr int STANDBY = 2;
constexpr const char* BORDER_GROUP = "border_checker";
}  // namespace

void FromBedInteractive::bind(ClassBuilder<FromBedInteractive>& b) {
  b.field("_look_follow_rate", &FromBedInteractive::_look_follow_rate);
  b.field("can_move", &FromBedInteractive::can_move);
  b.field("can_end_night_early", &FromBedInteractive::can_end_night_early);
  b.method("_on_skip_yes_pressed", &FromBedInteractive::_on_skip_yes_pressed);
  b.method("_on_skip_no_pressed", &FromBedInteractive::_on_skip_no_pressed);
  b.read_only("touch_controls", &FromBedInteractive::touch_controls);
  b.read_only("dragging", &FromBedInteractive::is_dragging);
  b.read_only("blink_tutorial_finished", &FromBedInteractive::is_blink_tutorial_finished);
  b.read_only("blink_counter", &FromBedInteractive::blink_counter);
  b.read_only("tutorial_stage", &FromBedInteractive::tutorial_stage);
  b.read_only("marker_x", &FromBedInteractive::marker_x);
  b.read_only("marker_y", &FromBedInteractive::marker_y);
}

Camera2D* FromBedInteractive::camera(const char* n) const { return dynamic_cast<Camera2D*>(find_child(n, false)); }
Timer* FromBedInteractive::timer(const char* n) const { return dynamic_cast<Timer*>(find_child(n, false)); }
Node2D* FromBedInteractive::marker() const { return dynamic_cast<Node2D*>(find_child("CameraMarker", false)); }

void FromBedInteractive::set_priority(const char* n, int priority) {
  if (Camera2D* c = camera(n)) c->set_priority(priority);
}

void FromBedInteractive::show_hint(const char* key) {
  if (has_game_services()) events().hint.show_hint.emit(key);
}

double FromBedInteractive::marker_x() const {
  Node2D* mark = marker();
  return mark ? mark->get_global_position().x : 0.0;
}

double FromBedInteractive::marker_y() const {
  Node2D* mark = marker();
  return mark ? mark->get_global_position().y : 0.0;
}

// Worked out from the flags, of which the tutorial sets one checkable at a time. While a timeline
// plays between two steps none is set and the answer is "free", for example from the third blink
// until activate_up_down runs.
std::string FromBedInteractive::tutorial_stage() const {
  if (!_blink_tutorial_finished) return "blink";
  if (_up_down_checkable) return _top_reached ? "down" : "up";
  if (_right_checkable) return "right";
  if (_left_checkable) return "left";
  if (_check_right_second_time) return "second_examination";
  return "free";
}

// The step runs when any timeline ends next, not a named one, and the connection then drops
// itself. Callers hook before they start their timeline, so that one ending at once is still
// heard. The connection is also kept, so that _exit_tree can cut a hook that is still waiting.
Connection FromBedInteractive::hook_timeline_end(void (FromBedInteractive::*step)()) {
  Connection c = dialogue_runner().timeline_ended.connect(
      this, [this, step] { (this->*step)(); }, ConnectFlags::Once);
  _connections.push_back(c);
  return c;
}

void FromBedInteractive::_ready() {
  Room::_ready();
  _tearing_down = false;
  _mobile = UiUtils::is_mobile_platform();
  // A debug build on a desktop gets the touch controls while _mobile stays false; _process then
  // lets the mouse steer whenever no finger is down.
  _touch_controls = _mobile || Platform::current().is_debug_build();
  if (Node* controls = find_child("MobileControls", false)) controls->set_visible(_touch_controls);
  update_zoom_button();
  if (!_touch_controls) release_zoom();

  if (auto* button = dynamic_cast<BaseButton*>(find_child("ZoomHoldButton", true))) {
    button->button_down.connect(this, [this] {
      if (_touch_controls) {
        // Presses the input action itself, which is shared state and not the room's. It stays
        // pressed until released, which is why stunning, teardown and hiding the button all call
        // release_zoom.
        if (InputState* input = InputState::current()) input->action_press(ZOOM_ACTION);
      }
    });
    button->button_up.connect(this, [this] { release_zoom(); });
  }
  // on_blink starts this timer at each blink counted towards the early end; when it runs out, the
  // streak is lost and counting begins again from zero.
  if (Timer* early = timer("NightEarlyEndBlinkingTimer")) early->timeout.connect(this, [this] { _blink_counter = 0; });
  if (Timer* exam = timer("SecondExaminationTimer")) {
    exam->timeout.connect(this, [this] {
      if (has_game_services()) dialogue_runner().start(timeline_names::from_bed::ZAD_NIGHT4_TOO_LONG_EXAMINATION_HINT);
    });
  }
  // The top and bottom checkers also hear the pointer; the sides only the view's border checker.
  auto connect_checker = [this](const char* n, void (FromBedInteractive::*reached)(), bool pointer) {
    auto* area = dynamic_cast<Area2D*>(find_child(n, false));
    if (!area) return;
    area->area_entered.connect(this, [this, reached](Area2D* other) {
      // Other areas may cross the checker; only the one that travels with the view counts.
      if (other && other->is_in_group(BORDER_GROUP)) (this->*reached)();
    });
    if (pointer) area->mouse_entered.connect(this, [this, reached] { (this->*reached)(); });
  };
  connect_checker("TopChecker", &FromBedInteractive::top_reached, true);
  connect_checker("BottomChecker", &FromBedInteractive::bottom_reached, true);
  connect_checker("RightChecker", &FromBedInteractive::right_reached, false);
  connect_checker("LeftChecker", &FromBedInteractive::left_reached, false);

  // The scene's own parts are wired by now; the rest needs the story services.
  if (!has_game_services()) return;
  SpecificEvent& specific = events().specific;
  _connections.push_back(specific.activate_night4_skippable.connect(this, [this] {
    log::info("Night 4 can now be skipped by blinking...");
    can_end_night_early = true;
  }));
  _connections.push_back(specific.deactivate_night4_skippable.connect(this, [this] {
    log::info("Deactivating Night 4 blinking skip...");
    can_end_night_early = false;
  }));
  _connections.push_back(events().player_action.on_blink.connect(this, [this] { on_blink(); }));
  _connections.push_back(specific.night4_struggle.connect(this, [this] {
    if (auto* shake = dynamic_cast<CameraShake*>(find_child("Struggle", false))) shake->shake();
  }));
  _connections.push_back(specific.night4_stun.connect(this, [this] { stun(); }));
  _connections.push_back(specific.night4_unstun.connect(this, [this] { unstun(); }));

  DialogueRunner& runner = dialogue_runner();
  // The reveal has been seen before, so the room goes straight to free looking. No hook is
  // connected yet, so ending the running timeline here cannot set off the blink tutorial.
  if (runner.variables().is_true(REVEALED)) {
    if (runner.is_running()) runner.end_timeline(true);
    if (Node* shadow = find_child("ZAD_ShadowAtBed", false)) shadow->hide();
    // Not awaited: free looking is set up below without waiting for the three seconds of shakes.
    true_reveal();
    set_priority("MoveCamera", ACTIVE);
    can_move = true;
    _blink_tutorial_finished = true;
    return;
  }
  if (Node* shadow = find_child("ZAD_ShadowAtBed", false)) shadow->show();
  // Hooked before the start, so the end of the opening timeline leads into the blink tutorial.
  hook_timeline_end(&FromBedInteractive::start_blink_tutorial);
  runner.start(timeline_names::from_bed::ZAD_NIGHT4_FIRST_FROM_BED_INTERACTION);
  set_priority("StartCamera", ACTIVE);
}

void FromBedInteractive::_exit_tree() {
  // Raised first, because the examination and reveal tasks test it when they wake from a wait.
  _tearing_down = true;
  can_move = false;
  can_end_night_early = false;
  for (const char* n : {"SecondExaminationTimer", "NightEarlyEndBlinkingTimer"}) {
    if (Timer* t = timer(n)) t->stop();
  }
  if (Node* controls = find_child("MobileControls", false)) controls->hide();
  // These connections are to the services, not to parts of the room, so they are cut by hand and
  // no story signal reaches a room that has left.
  for (Connection& c : _connections) c.disconnect();
  _connections.clear();
  end_drag();
  release_zoom();
  Room::_exit_tree();
}

// Reached only through a hook on the dialogue runner, so the services are known to be there.
void FromBedInteractive::start_blink_tutorial() {
  show_hint("BLINK_HINT");
  dialogue_runner().variables().write(variable_paths::CAN_BLINK, Value(true));
}

// One counter serves both the tutorial and the early end, so it is cleared between them. On the
// third tutorial blink it goes from 2 to 3, the tutorial ends and it returns to 0. If the early
// end is allowed by then, the same blink also passes the second test and counts as 1 of 5.
void FromBedInteractive::on_blink() {
  log::info(std::string("On Blink: Tutorial-finished=") + (_blink_tutorial_finished ? "true" : "false") +
            "; Counter=" + std::to_string(_blink_counter));
  if (!_blink_tutorial_finished) {
    if (++_blink_counter >= TUTORIAL_BLINKS) {
      _blink_counter = 0;
      _blink_tutorial_finished = true;
      if (has_game_services()) {
        hook_timeline_end(&FromBedInteractive::activate_up_down);
        dialogue_runner().start(timeline_names::from_bed::NIGHT4_TUTORIAL_MOVEMENT_UP_DOWN);
      }
    }
  }
  if (can_end_night_early && _blink_tutorial_finished) {
    log::info("Blinking to end night early...");
    ++_blink_counter;
    if (Timer* early = timer("NightEarlyEndBlinkingTimer")) early->start();
    if (_blink_counter >= EARLY_END_BLINKS) {
      // Cleared before the creature is told to turn back, so a further call takes another five
      // blinks.
      _blink_counter = 0;
      if (auto* zad = dynamic_cast<zad_entity::ZADAtBed*>(find_child("ZAD_AtBed", true))) zad->revert_crawl();
    }
  }
}

void FromBedInteractive::activate_up_down() {
  set_priority("MoveCameraUpDown", ACTIVE);
  set_priority("StartCamera", STANDBY);
  // Until this is true, _process leaves the marker where it is and _input starts no drag.
  can_move = true;
  _up_down_checkable = true;
  show_hint("TUTORIAL_MOVE_UP_HINT");
}

// The checker, the pointer and touch_edge_test can all report the same edge, and repeatedly; the
// two flags let only the first report through.
void FromBedInteractive::top_reached() {
  if (!_up_down_checkable || _top_reached) return;
  _top_reached = true;
  log::info("Night 4: looked up");
  show_hint("TUTORIAL_MOVE_DOWN_HINT");
}

// Down counts only after up, so an earlier look down has to be made again. The step is closed
// before the timeline starts, so repeated reports cannot start it twice.
void FromBedInteractive::bottom_reached() {
  if (!_up_down_checkable || !_top_reached) return;
  _up_down_checkable = false;
  log::info("Night 4: looked down");
  if (!has_game_services()) return;
  hook_timeline_end(&FromBedInteractive::activate_full_movement);
  dialogue_runner().start(timeline_names::from_bed::NIGHT4_TUTORIAL_MOVEMENT_LEFT_RIGHT);
}

// Runs when the left-right timeline ends. It leaves can_move alone and changes only the camera and
// the edge that is awaited.
void FromBedInteractive::activate_full_movement() {
  set_priority("MoveCameraUpDown", STANDBY);
  set_priority("MoveCamera", ACTIVE);
  show_hint("TUTORIAL_MOVE_RIGHT_HINT");
  _right_checkable = true;
}

// The right edge serves two steps, told apart by their flags. The first visit arms the left edge,
// and only left_reached arms the second visit, so one report cannot do both.
void FromBedInteractive::right_reached() {
  if (_right_checkable) {
    _right_checkable = false;
    log::info("Night 4: looked right");
    show_hint("TUTORIAL_MOVE_LEFT_HINT");
    _left_checkable = true;
    // The name must match the animation's own spelling letter for letter.
    if (auto* player = dynamic_cast<AnimationPlayer*>(find_child("ShadowPlayer", true))) player->play("dissapear_left");
  } else if (_check_right_second_time) {
    second_examination();
  }
}

void FromBedInteractive::left_reached() {
  if (!_left_checkable) return;
  _left_checkable = false;
  log::info("Night 4: looked left");
  if (has_game_services()) events().hint.hide_hint.emit();
  _check_right_second_time = true;
  // If the player does not look right again before this runs out, its timeout starts the hint
  // timeline.
  if (Timer* exam = timer("SecondExaminationTimer")) exam->start();
}

// The flag is cleared before the first wait, so touching the right edge again during the six
// seconds cannot start a second run. The head shows at once, its hide animation plays after 3
// seconds and the reveal begins after 6. The room may leave during either wait, hence the test
// after each.
Task FromBedInteractive::second_examination() {
  _check_right_second_time = false;
  if (Timer* exam = timer("SecondExaminationTimer")) exam->stop();
  if (Node* head = find_child("ZAD_ShadowAtBedHead", false)) head->show();
  co_await seconds(this, 3.0);
  if (_tearing_down) co_return;
  if (auto* player = dynamic_cast<AnimationPlayer*>(find_child("HeadPlayer", true))) player->play("hide");
  co_await seconds(this, 3.0);
  if (_tearing_down) co_return;
  co_await true_reveal();
}

Task FromBedInteractive::true_reveal() {
  log::info("Night 4: the true reveal");
  auto* shake = dynamic_cast<CameraShake*>(find_child("RevealShake", false));
  if (auto* sting = dynamic_cast<AudioStreamPlayer*>(find_child("RevealSting", false))) sting->play();
  // Shakes at 0, 1, 2 and 3 seconds: the first has no wait before it.
  for (int i = 0; i < 4; ++i) {
    if (i > 0) {
      co_await seconds(this, 1.0);
      if (_tearing_down) co_return;
    }
    if (shake) shake->shake();
  }
  // Written only after the last shake, so a room left halfway through its first reveal does not
  // record it and starts from the opening next time.
  if (has_game_services()) dialogue_runner().variables().write(REVEALED, Value(true));
  if (auto* zad = dynamic_cast<zad_entity::ZADAtBed*>(find_child("ZAD_AtBed", true))) zad->rise();
}

void FromBedInteractive::stun() {
  can_move = false;
  // Clearing can_move only refuses new touches. A finger already down would stay tracked and move
  // the look from its old starting point once movement returns.
  end_drag();
  release_zoom();
  set_priority("StartCamera", ACTIVE);
  if (Node* zad = find_child("ZAD", false)) zad->hide();
  if (Node* close_up = find_child("ZAD_CloseUp", false)) {
    if (close_up->has_method("custom_show")) {
      (void)close_up->call("custom_show", {Value("default")});  // a method it has; its failures log themselves
    } else {
      close_up->show();
    }
  }
}

void FromBedInteractive::unstun() {
  can_move = true;
  // Zero is below STANDBY, so the opening camera gives way to the movement camera that the
  // tutorial had raised.
  set_priority("StartCamera", 0);
  if (Node* zad = find_child("ZAD", false)) zad->show();
  if (Node* close_up = find_child("ZAD_CloseUp", false)) close_up->hide();
}

void FromBedInteractive::_on_skip_yes_pressed() {
  if (has_game_services()) events().specific.skip_night4.emit();
}

// Bound so that the answer no has a method to call; it changes nothing and the night goes on.
void FromBedInteractive::_on_skip_no_pressed() {}

// Does nothing when the action is not held, so callers need not know whether it is.
void FromBedInteractive::release_zoom() {
  InputState* input = InputState::current();
  if (input && input->is_action_pressed(ZOOM_ACTION)) input->action_release(ZOOM_ACTION);
}

void FromBedInteractive::update_zoom_button() {
  Node* button = find_child("ZoomHoldButton", true);
  bool visible = false;
  if (_touch_controls) {
    if (Node* zoom = find_child("ZoomInMechanics", false)) {
      const Value v = zoom->get("can_zoom_in");
      // The property is read by name, so a value that is not a bool counts as no zoom.
      visible = v.is_bool() && v.as_bool();
    }
  }
  if (button) button->set_visible(visible);
  // A button hidden under a finger may not report its release, so the hold is ended here. Without
  // touch controls the action may be held by another input and is left alone.
  if (!visible && _touch_controls) release_zoom();
}

void FromBedInteractive::end_drag() { _tracked_finger = -1; }

// The limits must be in order, left not above right and top not above bottom, as std::clamp
// requires. Without the camera the point passes unchanged.
Vector2 FromBedInteractive::clamp_to_move_camera(Vector2 p) const {
  Camera2D* move = camera("MoveCamera");
  if (!move) return p;
  return {std::clamp(p.x, double(move->limit_left), double(move->limit_right)),
          std::clamp(p.y, double(move->limit_top), double(move->limit_bottom))};
}

Vector2 FromBedInteractive::look_target(Vector2 screen_point) const {
  Camera2D* move = camera("MoveCamera");
  if (!move) return screen_point;
  // The pointer's share of the screen becomes the same share of the camera's limits. With limits
  // of -200 and 600, a pointer at mid-screen gives 0.5 and so -200 + 0.5 * 800 = 200. A pointer
  // outside the screen is held at the nearest edge.
  const double fx = std::clamp(screen_point.x / Viewport::WIDTH, 0.0, 1.0);
  const double fy = std::clamp(screen_point.y / Viewport::HEIGHT, 0.0, 1.0);
  return {move->limit_left + fx * (move->limit_right - move->limit_left),
          move->limit_top + fy * (move->limit_bottom - move->limit_top)};
}

Vector2 FromBedInteractive::get_interaction_pointer_global_position() const {
  SceneTree* tree = get_tree();
  if (!tree) return {};
  const Viewport& view = Viewport::of(*tree);
  if (_tracked_finger >= 0) {
    const Transform2D inverse = view.canvas_transform().affine_inverse();
    // The drag is a difference of two points, so only the scale and rotation of the view apply to
    // it, not its offset. With the view magnified twice, a drag of 100 screen pixels moves the
    // look by 50 units in the room.
    const Vector2 travel = inverse.basis_xform(_drag_current - _drag_start);
    return clamp_to_move_camera(_marker_at_drag_start + travel);
  }
  return view.viewport_to_canvas(view.mouse_position());
}

void FromBedInteractive::move_border_checker() {
  SceneTree* tree = get_tree();
  auto* border = dynamic_cast<Node2D*>(find_child("BorderChecker", false));
  if (!tree || !border) return;
  const Viewport& view = Viewport::of(*tree);
  // The middle of the view, not the marker, so a side counts as reached by where the camera really
  // shows, even when the marker is elsewhere.
  border->set_global_position(view.viewport_to_canvas(view.size() * 0.5));
}

// Works in screen coordinates, unlike the checkers: with a margin of 60, a y of 60 or less counts
// as the top and a y within 60 of the screen's height as the bottom. Only the up and down step
// uses it.
void FromBedInteractive::touch_edge_test(Vector2 p) {
  if (!_up_down_checkable) return;
  if (p.y <= MOBILE_EDGE_MARGIN_PX) {
    top_reached();
  } else if (p.y >= Viewport::HEIGHT - MOBILE_EDGE_MARGIN_PX) {
    bottom_reached();
  }
}

void FromBedInteractive::_process(double delta) {
  if (_tearing_down) return;
  // Comes before the can_move test, so the checker keeps to the view, and the zoom button stays
  // current, even while the look is locked.
  move_border_checker();
  if (_touch_controls) update_zoom_button();
  if (!can_move) return;
  Node2D* mark = marker();
  SceneTree* tree = get_tree();
  if (!mark || !tree) return;
  const Viewport& view = Viewport::of(*tree);
  if (!_touch_controls) {
    // The pointer's place on the screen is the look's place in the room: the edges of the screen
    // turn the head as far as it goes, and a resting pointer keeps the view still.
    const Vector2 target = look_target(view.mouse_position());
    // The exponential makes the speed independent of the frame rate. At a rate of 2.5, a frame of
    // 0.1 seconds covers 1 - exp(-0.25), about 22 percent of the way left, and two frames of 0.05
    // seconds together cover the same.
    const double share = 1.0 - std::exp(-_look_follow_rate * delta);
    const Vector2 at = mark->get_global_position();
    mark->set_global_position(at + (target - at) * share);
    return;
  }
  // A finger places the marker directly, without easing. With no finger down, a mobile device
  // leaves the look where it was, while a debug desktop follows the mouse.
  if (_tracked_finger >= 0) {
    mark->set_global_position(get_interaction_pointer_global_position());
    touch_edge_test(_drag_current);
  } else if (!_mobile) {
    const Vector2 target = clamp_to_move_camera(look_target(view.mouse_position()));
    const double share = 1.0 - std::exp(-_look_follow_rate * delta);
    const Vector2 at = mark->get_global_position();
    mark->set_global_position(at + (target - at) * share);
    touch_edge_test(view.mouse_position());
  }
}

void FromBedInteractive::_input(InputEvent& event) {
  if (!_touch_controls || _tearing_down) return;
  if (const auto* touch = event.as<InputEventScreenTouch>()) {
    if (touch->pressed) {
      // A touch on the visible zoom button belongs to the button and must not begin a drag.
      if (auto* button = dynamic_cast<Control*>(find_child("ZoomHoldButton", true));
          button && button->is_visible_in_tree() && button->get_global_rect().has_point(touch->position)) {
        return;
      }
      if (!can_move) return;
      Node2D* mark = marker();
      // A newer finger replaces the one being tracked; the older one's moves and release then no
      // longer match the index and are ignored.
      _tracked_finger = touch->index;
      _drag_start = _drag_current = touch->position;
      // The look is computed from this start plus the whole travel, so nothing adds up from event
      // to event.
      _marker_at_drag_start = mark ? mark->get_global_position() : Vector2{};
    } else if (touch->index == _tracked_finger) {
      end_drag();
    }
  } else if (const auto* drag = event.as<InputEventScreenDrag>()) {
    if (drag->index == _tracked_finger) _drag_current = drag->position;
  }
}

}  // namespace zad::game::night
