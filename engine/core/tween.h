#pragma once
// Tween: animates registered properties over time. Steps run one after the other; tweeners added
// after parallel() (or all of them with set_parallel) run together within a step. A tween is owned
// by the scene tree, follows the process mode of the node it is bound to and dies with that node.
// kill() stops it at once and it never raises finished; a finished tween raises finished once.
//
// Interpolation: numbers, and lists of numbers element by element (positions, colours); any other
// value is set when the tweener ends.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"

namespace zad {

enum class TransitionType { Linear, Sine, Quad, Cubic };
enum class EaseType { In, Out, InOut };

// Applies an easing to t in [0, 1].
double ease_value(double t, TransitionType trans, EaseType ease);
// Interpolates numbers and lists of numbers; other kinds jump to `to` at t >= 1.
Value interpolate_value(const Value& from, const Value& to, double t);

class Tweener {
public:
  virtual ~Tweener() = default;
  // Advances by delta; answers whether it is done. `overflow` gets the time left over.
  virtual bool step(double delta, double& overflow) = 0;
  virtual void start() {}
};

class PropertyTweener : public Tweener {
public:
  PropertyTweener(Object* target, std::string property, Value final_value, double duration);

  PropertyTweener& set_trans(TransitionType t) {
    _trans = t;
    return *this;
  }
  PropertyTweener& set_ease(EaseType e) {
    _ease = e;
    return *this;
  }
  PropertyTweener& set_delay(double seconds) {
    _delay = seconds;
    return *this;
  }
  // Starts from this value instead of the property's value when the tweener starts.
  PropertyTweener& from(Value start) {
    _from = std::move(start);
    _has_from = true;
    return *this;
  }

  bool step(double delta, double& overflow) override;
  void start() override;

private:
  Weak<Object> _target;
  std::string _property;
  Value _from;
  Value _to;
  bool _has_from = false;
  double _duration;
  double _elapsed = 0.0;
  double _delay = 0.0;
  TransitionType _trans = TransitionType::Linear;
  EaseType _ease = EaseType::InOut;
};

// Calls a method of type void(double) with the interpolated number.
class MethodTweener : public Tweener {
public:
  MethodTweener(std::function<void(double)> fn, double from, double to, double duration);
  MethodTweener& set_trans(TransitionType t) {
    _trans = t;
    return *this;
  }
  MethodTweener& set_ease(EaseType e) {
    _ease = e;
    return *this;
  }
  bool step(double delta, double& overflow) override;

private:
  std::function<void(double)> _fn;
  double _from, _to, _duration, _elapsed = 0.0;
  TransitionType _trans = TransitionType::Linear;
  EaseType _ease = EaseType::InOut;
};

class IntervalTweener : public Tweener {
public:
  explicit IntervalTweener(double seconds) : _left(seconds) {}
  bool step(double delta, double& overflow) override;

private:
  double _left;
};

class CallbackTweener : public Tweener {
public:
  explicit CallbackTweener(std::function<void()> fn) : _fn(std::move(fn)) {}
  bool step(double delta, double& overflow) override;

private:
  std::function<void()> _fn;
  bool _called = false;
};

class Tween : public Registered<Tween, Object> {
public:
  static constexpr const char* TYPE_NAME = "Tween";

  Tween(Node* owner, ProcessMode mode);

  PropertyTweener& tween_property(Object* target, std::string property, Value final_value, double duration);
  MethodTweener& tween_method(std::function<void(double)> fn, double from, double to, double duration);
  Tween& tween_interval(double seconds);
  Tween& tween_callback(std::function<void()> fn);

  // The next tweener runs together with the previous one.
  Tween& parallel();
  // Every following tweener runs together with the previous one.
  Tween& set_parallel(bool parallel = true);
  // The next tweener starts a new step even in parallel mode.
  Tween& chain();
  Tween& set_trans(TransitionType t) {
    _default_trans = t;
    return *this;
  }
  Tween& set_ease(EaseType e) {
    _default_ease = e;
    return *this;
  }
  Tween& set_process_mode(ProcessMode mode) {
    _mode = mode;
    _has_owner = false;
    return *this;
  }
  Tween& set_speed_scale(double s) {
    _speed = s;
    return *this;
  }

  void kill();
  void pause() { _paused = true; }
  void play() { _paused = false; }
  bool is_running() const { return !_dead && !_finished && !_paused; }
  bool is_valid() const { return !_dead && !_finished; }

  // Advances the tween; answers false once it is finished or killed (the tree drops it then).
  bool step(double delta);

  Signal<> finished;
  Signal<int> step_finished;

private:
  friend class SceneTree;
  void add(std::unique_ptr<Tweener> t);
  bool owner_runs(const SceneTree& tree) const;

  Weak<Node> _owner;
  bool _has_owner;
  ProcessMode _mode;
  std::vector<std::vector<std::unique_ptr<Tweener>>> _steps;
  std::vector<std::vector<bool>> _done;
  size_t _current = 0;
  bool _started_step = false;
  bool _parallel_next = false;
  bool _parallel_all = false;
  TransitionType _default_trans = TransitionType::Linear;
  EaseType _default_ease = EaseType::InOut;
  double _speed = 1.0;
  bool _dead = false;
  bool _finished = false;
  bool _paused = false;
};

}  // namespace zad
