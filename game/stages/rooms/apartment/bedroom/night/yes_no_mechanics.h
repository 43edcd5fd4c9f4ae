#pragma once
// YesNoMechanics (script yes_no_mechanics): the creature's questions answered by moving the head
// from the bed. A timeline command opens a question with one timeline per answer; pushing the
// pointer (or a finger) to one edge of the screen and then to the opposite one answers: up and
// down nods yes, left and right shakes no. The overlay lies over the view and shows the four edge
// sprites (EdgeTop, EdgeBottom, EdgeLeft, EdgeRight), hiding the one last reached.
//
// Time is the game's own (a paused game does not count), so a headless run answers the same way
// every time.

#include "engine/scene2d/node2d.h"
#include "game/stages/rooms/apartment/bedroom/night/yes_no_gesture.h"

namespace zad {
class InputEvent;
}

namespace zad::game::night {

class YesNoMechanics : public Registered<YesNoMechanics, Node2D> {
public:
  static constexpr const char* TYPE_NAME = "yes_no_mechanics";
  static void bind(ClassBuilder<YesNoMechanics>& b);
  static constexpr const char* HINT = "YES_NO_INTERACTIVE_HINT";

  // Settings.
  double _vertical_edge_margin_px = 40.0;
  double _horizontal_edge_margin_px = 80.0;
  double _input_grace_period_sec = 0.15;
  double _min_side_change_interval_sec = 0.06;

  void _ready() override;
  void _exit_tree() override;
  void _process(double delta) override;
  void _input(InputEvent& event) override;

  void start_question(const std::string& yes_timeline, const std::string& no_timeline);
  // One side reached, as the margins or a touch found it.
  void feed_side(Side side);
  bool is_question_active() const { return _gesture.is_active(); }
  std::string last_action() const { return _gesture.last_action(); }

private:
  void place();
  void show_edges(Side hidden);
  void finish(Answer answer);

  YesNoGesture _gesture;
  std::string _yes_timeline;
  std::string _no_timeline;
  bool _touch_input = false;
  double _now_sec = 0.0;
};

}  // namespace zad::game::night
