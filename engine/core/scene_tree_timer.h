#pragma once
// SceneTreeTimer: a one-shot countdown owned by the scene tree. It follows the process mode of its
// owner node (or an explicit mode) and raises timeout once; a timer whose owner is freed is dropped
// without raising.

#include "engine/core/node.h"

namespace zad {

class SceneTreeTimer : public Registered<SceneTreeTimer, Object> {
public:
  static constexpr const char* TYPE_NAME = "SceneTreeTimer";

  SceneTreeTimer(double seconds, Node* owner, ProcessMode mode)
      : _time_left(seconds), _owner(owner), _has_owner(owner != nullptr), _mode(mode) {}

  double time_left() const { return _time_left; }
  void set_time_left(double seconds) { _time_left = seconds; }
  bool is_done() const { return _done; }
  // Stops the timer without raising timeout.
  void cancel() { _done = true; }

  Signal<> timeout;

private:
  friend class SceneTree;
  double _time_left;
  Weak<Node> _owner;
  bool _has_owner;
  ProcessMode _mode;
  bool _done = false;
};

}  // namespace zad
