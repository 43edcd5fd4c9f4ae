/*
 * Runs timed animations as a list of steps, each a group of tweeners that advance together. The
 * builder calls append tweeners through add(), which decides whether one joins the last group or
 * opens a new one. Tween::step() starts the current group, hands the delta to its unfinished
 * tweeners and moves on when they are done, carrying unused time into the next group. The property
 * and method tweeners turn elapsed time into a fraction, bend it with ease_value() and pass the
 * result on.
 */
#include "engine/core/tween.h"

#include <cmath>
#include <numbers>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"

namespace zad {

double ease_value(double t, TransitionType trans, EaseType ease) {
  t = std::clamp(t, 0.0, 1.0);
  auto in = [trans](double x) {
    switch (trans) {
      case TransitionType::Linear:
        return x;
      case TransitionType::Sine:
        return 1.0 - std::cos(x * std::numbers::pi / 2.0);
      case TransitionType::Quad:
        return x * x;
      case TransitionType::Cubic:
        return x * x * x;
    }
    return x;
  };
  if (trans == TransitionType::Linear) return t;
  switch (ease) {
    case EaseType::In:
      return in(t);
    case EaseType::Out:
      // Out is In mirrored in both axes: Quad at t = 0.25 gives 0.0625 for In and 1 - 0.75 * 0.75
      // = 0.4375 here.
      return 1.0 - in(1.0 - t);
    case EaseType::InOut:
      return t < 0.5 ? in(t * 2.0) / 2.0 : 1.0 - in((1.0 - t) * 2.0) / 2.0;
  }
  return t;
}

Value interpolate_value(const Value& from, const Value& to, double t) {
  if (from.is_number() && to.is_number()) {
    double v = from.as_real() + (to.as_real() - from.as_real()) * t;
    // Two ints stay an int, rounded to nearest: 0 to 10 at t = 0.25 gives 3, not 2.5.
    if (from.is_int() && to.is_int()) return Value(static_cast<int64_t>(std::llround(v)));
    return Value(v);
  }
  if (from.is_list() && to.is_list() && from.as_list().size() == to.as_list().size()) {
    ValueList out;
    out.reserve(to.as_list().size());
    for (size_t i = 0; i < to.as_list().size(); ++i) {
      out.push_back(interpolate_value(from.as_list()[i], to.as_list()[i], t));
    }
    return Value(std::move(out));
  }
  return t >= 1.0 ? to : from;
}

PropertyTweener::PropertyTweener(Object* target, std::string property, Value final_value, double duration)
    : _target(target), _property(std::move(property)), _to(std::move(final_value)), _duration(duration) {}

void PropertyTweener::start() {
  _elapsed = 0.0;
  if (!_has_from) {
    // Read when the step starts, not when the tweener is built, so it picks up what earlier steps
    // left in the property.
    if (Object* o = _target.get()) _from = o->get(_property);
  }
}

bool PropertyTweener::step(double delta, double& overflow) {
  Object* o = _target.get();
  if (!o) {
    overflow = delta;
    return true;  // the target is gone: nothing left to animate
  }
  // The delay eats into delta first, and what remains counts toward the animation: a delay of 0.1
  // with a delta of 0.25 advances it by 0.15.
  if (_delay > 0) {
    double used = std::min(_delay, delta);
    _delay -= used;
    delta -= used;
    if (_delay > 0) return false;
  }
  _elapsed += delta;
  double t = _duration > 0 ? _elapsed / _duration : 1.0;
  if (t >= 1.0) {
    overflow = _duration > 0 ? _elapsed - _duration : delta;
    // Writes the exact final value, free of interpolation rounding; this is also where values that
    // can't be interpolated change.
    o->set(_property, _to);
    return true;
  }
  o->set(_property, interpolate_value(_from, _to, ease_value(t, _trans, _ease)));
  return false;
}

MethodTweener::MethodTweener(std::function<void(double)> fn, double from, double to, double duration)
    : _fn(std::move(fn)), _from(from), _to(to), _duration(duration) {}

bool MethodTweener::step(double delta, double& overflow) {
  _elapsed += delta;
  double t = _duration > 0 ? _elapsed / _duration : 1.0;
  if (t >= 1.0) {
    overflow = _duration > 0 ? _elapsed - _duration : delta;
    _fn(_to);
    return true;
  }
  _fn(_from + (_to - _from) * ease_value(t, _trans, _ease));
  return false;
}

bool IntervalTweener::step(double delta, double& overflow) {
  _left -= delta;
  if (_left <= 0) {
    overflow = -_left;
    return true;
  }
  return false;
}

bool CallbackTweener::step(double delta, double& overflow) {
  overflow = delta;
  if (!_called) {
    // Set before the call, so a step made from inside _fn can't run it again.
    _called = true;
    _fn();
  }
  return true;
}

Tween::Tween(Node* owner, ProcessMode mode) : _owner(owner), _has_owner(owner != nullptr), _mode(mode) {}

void Tween::add(std::unique_ptr<Tweener> t) {
  // An empty tween has no group to join, so a parallel() before the first tweener has no effect.
  // The flag is used up either way.
  bool join = !_steps.empty() && (_parallel_next || _parallel_all);
  _parallel_next = false;
  if (!join) {
    _steps.emplace_back();
    _done.emplace_back();
  }
  _steps.back().push_back(std::move(t));
  _done.back().push_back(false);
}

PropertyTweener& Tween::tween_property(Object* target, std::string property, Value final_value, double duration) {
  auto t = std::make_unique<PropertyTweener>(target, std::move(property), std::move(final_value), duration);
  t->set_trans(_default_trans).set_ease(_default_ease);
  PropertyTweener& ref = *t;
  add(std::move(t));
  return ref;
}

MethodTweener& Tween::tween_method(std::function<void(double)> fn, double from, double to, double duration) {
  auto t = std::make_unique<MethodTweener>(std::move(fn), from, to, duration);
  t->set_trans(_default_trans).set_ease(_default_ease);
  MethodTweener& ref = *t;
  add(std::move(t));
  return ref;
}

Tween& Tween::tween_interval(double seconds) {
  add(std::make_unique<IntervalTweener>(seconds));
  return *this;
}

Tween& Tween::tween_callback(std::function<void()> fn) {
  add(std::make_unique<CallbackTweener>(std::move(fn)));
  return *this;
}

Tween& Tween::parallel() {
  _parallel_next = true;
  return *this;
}

Tween& Tween::set_parallel(bool parallel) {
  _parallel_all = parallel;
  return *this;
}

Tween& Tween::chain() {
  _parallel_next = false;
  // A following add starts a new step even in parallel mode.
  if (_parallel_all) {
    // In parallel mode add() joins the last group, so an empty one is opened here for it to join.
    _steps.emplace_back();
    _done.emplace_back();
  }
  return *this;
}

void Tween::kill() { _dead = true; }

bool Tween::owner_runs(const SceneTree& tree) const {
  // _has_owner tells a tween whose node is gone, which must not run, from one that never had a
  // node and follows _mode.
  if (_has_owner) {
    const Node* o = _owner.get();
    return o && o->can_process();
  }
  return tree.mode_runs(_mode);
}

bool Tween::step(double delta) {
  if (_dead || _finished) return false;
  if (_paused) return true;
  delta *= _speed;
  while (_current < _steps.size()) {
    auto& group = _steps[_current];
    auto& done = _done[_current];
    if (!_started_step) {
      _started_step = true;
      for (auto& t : group) t->start();
    }
    bool all_done = true;
    // The step ends with its slowest tweener, so the smallest overflow carries on: 0.1 and 0.3
    // left over give 0.1. An empty group passes delta on whole.
    double least_overflow = delta;
    for (size_t i = 0; i < group.size(); ++i) {
      if (done[i]) continue;
      double overflow = 0.0;
      if (group[i]->step(delta, overflow)) {
        done[i] = true;
        least_overflow = std::min(least_overflow, overflow);
      } else {
        all_done = false;
      }
      // A tweener's callback may have called kill().
      if (_dead) return false;
    }
    if (!all_done) return true;
    step_finished.emit(static_cast<int>(_current));
    if (_dead) return false;
    ++_current;
    _started_step = false;
    delta = std::max(0.0, least_overflow);
    if (_current >= _steps.size()) {
      _finished = true;
      finished.emit();
      return false;
    }
    // With no time left, the next group waits for the next call, where it is started.
    if (delta <= 0) return true;
  }
  if (_steps.empty()) {
    _finished = true;
    finished.emit();
  }
  return false;
}

}  // namespace zad
