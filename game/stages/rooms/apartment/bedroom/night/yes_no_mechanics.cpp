/*
 * Runs a yes/no question on screen. start_question stores the two timelines and opens the gesture,
 * _input turns pointer or touch positions into sides, feed_side passes them on, and finish starts
 * the timeline of the answer. The gesture's times come from _now_sec, which grows in _process, so
 * the grace period and the interval between sides stand still while the node is not processed.
 */
#include "game/stages/rooms/apartment/bedroom/night/yes_no_mechanics.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "engine/platform/platform.h"
#include "engine/render/viewport.h"
#include "game/common/utils/ui_utils.h"
#include "game/services/events.h"
#include "game/services/services.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game::night {

namespace {
// These two arrays are read by the same index in show_edges, so their order must stay matched.
constexpr const char* EDGES[] = {"EdgeTop", "EdgeBottom", "EdgeLeft", "EdgeRight"};
constexpr Side EDGE_SIDES[] = {Side::Top, Side::Bottom, Side::Left, Side::Right};
}  // namespace

void YesNoMechanics::bind(ClassBuilder<YesNoMechanics>& b) {
  b.field("_vertical_edge_margin_px", &YesNoMechanics::_vertical_edge_margin_px);
  b.field("_horizontal_edge_margin_px", &YesNoMechanics::_horizontal_edge_margin_px);
  b.field("_input_grace_period_sec", &YesNoMechanics::_input_grace_period_sec);
  b.field("_min_side_change_interval_sec", &YesNoMechanics::_min_side_change_interval_sec);
  b.read_only("question_active", &YesNoMechanics::is_question_active);
  b.read_only("last_action", &YesNoMechanics::last_action);
}

void YesNoMechanics::_ready() {
  _touch_input = UiUtils::is_mobile_platform() || Platform::current().is_debug_build();
  hide();
  if (has_game_services()) {
    events().specific.start_yes_no_interactive.connect(
        this, [this](const std::string& yes, const std::string& no) { start_question(yes, no); });
  }
}

void YesNoMechanics::_exit_tree() {
  // A question still open leaves its hint on screen, so it is taken down here; after an answer,
  // finish has already done that.
  if (_gesture.is_active() && has_game_services()) events().hint.hide_hint.emit();
  _gesture.close();
}

void YesNoMechanics::start_question(const std::string& yes_timeline, const std::string& no_timeline) {
  log::info("Starting interactive yes/no question");
  _yes_timeline = yes_timeline;
  _no_timeline = no_timeline;
  // Rounding keeps a product that falls just below a whole number from losing a millisecond: 0.15
  // s becomes 150. The settings are copied at each question, so a change made during one takes
  // effect at the next.
  _gesture.grace_ms = static_cast<int64_t>(std::llround(_input_grace_period_sec * 1000.0));
  _gesture.min_interval_ms = static_cast<int64_t>(std::llround(_min_side_change_interval_sec * 1000.0));
  _gesture.open(static_cast<int64_t>(_now_sec * 1000.0));
  show();
  place();
  show_edges(Side::None);
  if (has_game_services()) events().hint.show_hint.emit(HINT);
}

void YesNoMechanics::_process(double delta) {
  _now_sec += delta;
  // Repeated each frame because the view may move while the question is open, and the overlay has
  // to stay over it.
  if (_gesture.is_active()) place();
}

void YesNoMechanics::place() {
  // The overlay's origin at the top left of what the view shows now.
  if (SceneTree* tree = get_tree()) set_global_position(Viewport::of(*tree).viewport_to_canvas({0, 0}));
}

void YesNoMechanics::_input(InputEvent& event) {
  if (!_gesture.is_active()) return;
  const EdgeMargins margins{_vertical_edge_margin_px, _horizontal_edge_margin_px};
  auto side_of = [&](Vector2 p) { return side_at(p.x, p.y, Viewport::WIDTH, Viewport::HEIGHT, margins); };
  if (const auto* motion = event.as<InputEventMouseMotion>()) {
    feed_side(side_of(motion->position));
  } else if (_touch_input) {
    if (const auto* drag = event.as<InputEventScreenDrag>()) {
      feed_side(side_of(drag->position));
    } else if (const auto* touch = event.as<InputEventScreenTouch>(); touch && touch->pressed) {
      feed_side(side_of(touch->position));
    }
  }
}

void YesNoMechanics::feed_side(Side side) {
  bool counted = false;
  const auto answer = _gesture.feed(side, static_cast<int64_t>(_now_sec * 1000.0), &counted);
  // The edges change only for a counted side; one refused by the grace period, the interval or as
  // a repeat leaves the sprites alone.
  if (counted) show_edges(side);
  if (answer) finish(*answer);
}

void YesNoMechanics::show_edges(Side hidden) {
  for (size_t i = 0; i < 4; ++i) {
    if (Node* edge = find_child(EDGES[i], false)) edge->set_visible(EDGE_SIDES[i] != hidden);
  }
}

void YesNoMechanics::finish(Answer answer) {
  const bool yes = answer == Answer::Yes;
  log::info(yes ? "Answered YES" : "Answered NO");
  // The name is copied and the gesture, overlay and hint are put away before the dialogue starts.
  // If that timeline opens another question at once, its new state is then not undone by the rest
  // of this call.
  const std::string timeline = yes ? _yes_timeline : _no_timeline;
  _gesture.close();
  hide();
  if (has_game_services()) {
    events().hint.hide_hint.emit();
    dialogue_runner().start(timeline);
  }
}

}  // namespace zad::game::night
