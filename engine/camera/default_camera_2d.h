#pragma once
// DefaultCamera2D: the main camera object of a screen. It does not frame anything itself; it
// holds the settings of how the view moves from one camera to the next: over
// `transition_duration` seconds with a sine in-out ease (0 cuts at once). The transition advances
// while this node can process, so it stops while the tree is paused unless its mode says
// otherwise. With several in the tree, the one that entered last counts.

#include "engine/core/node.h"
#include "engine/core/tween.h"

namespace zad {

class DefaultCamera2D : public Registered<DefaultCamera2D, Node> {
public:
  static constexpr const char* TYPE_NAME = "DefaultCamera2D";
  static void bind(ClassBuilder<DefaultCamera2D>& b);

  DefaultCamera2D();

  double transition_duration = 1.0;
  TransitionType transition = TransitionType::Sine;
  EaseType ease = EaseType::InOut;

  void set_transition_duration(double seconds) { transition_duration = seconds < 0 ? 0 : seconds; }
  double get_transition_duration() const { return transition_duration; }
};

}  // namespace zad
