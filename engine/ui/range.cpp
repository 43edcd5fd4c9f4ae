/*
 * Keeps a number within limits and reports its changes. The value and ratio setters end in
 * apply(), which validates, stores and notifies only if the result differs from the stored value.
 * Changing a limit, the step or the rounding sends the current value through the same path.
 */
#include "engine/ui/range.h"

#include <algorithm>
#include <cmath>

namespace zad {

void Range::bind(ClassBuilder<Range>& b) {
  b.property("min_value", &Range::get_min, &Range::set_min);
  b.property("max_value", &Range::get_max, &Range::set_max);
  b.property("step", &Range::get_step, &Range::set_step);
  b.property("rounded", &Range::is_rounded, &Range::set_rounded);
  b.property("value", &Range::get_value, &Range::set_value);
  b.property("ratio", &Range::get_as_ratio, &Range::set_as_ratio);
  b.method("set_value_no_signal", &Range::set_value_no_signal, {"value"});
}

double Range::validate(double value) const {
  // NaN would survive the clamp and never compare equal, so the old value is kept instead.
  if (std::isnan(value)) return _value;
  // Steps count from _min: with a minimum of 5 and a step of 10, 17 becomes 15 and 21 becomes 25.
  if (_step > 0) value = _min + std::round((value - _min) / _step) * _step;
  if (_rounded) value = std::round(value);
  // Snapping may step past the end of a range whose size is not a multiple of the step.
  return std::clamp(value, _min, std::max(_min, _max));
}

void Range::apply(double value, bool notify) {
  value = validate(value);
  if (value == _value) return;
  _value = value;
  queue_redraw();
  if (!notify) return;
  _value_changed(value);
  value_changed.emit(value);
}

void Range::set_value(double value) { apply(value, true); }
void Range::set_value_no_signal(double value) { apply(value, false); }

void Range::set_min(double min) {
  if (min == _min) return;
  _min = min;
  // Raised before the value is fitted again, so listeners may still read one outside the new
  // limits.
  changed.emit();
  set_value(_value);
  queue_redraw();
}

void Range::set_max(double max) {
  if (max == _max) return;
  _max = max;
  changed.emit();
  set_value(_value);
  queue_redraw();
}

void Range::set_step(double step) {
  if (step == _step) return;
  _step = std::max(0.0, step);
  changed.emit();
  set_value(_value);
}

void Range::set_rounded(bool rounded) {
  if (rounded == _rounded) return;
  _rounded = rounded;
  set_value(_value);
}

double Range::get_as_ratio() const {
  // An empty range reads as 0, which also avoids dividing by zero.
  if (_max <= _min) return 0;
  return std::clamp((_value - _min) / (_max - _min), 0.0, 1.0);
}

void Range::set_as_ratio(double ratio) { set_value(_min + std::clamp(ratio, 0.0, 1.0) * (_max - _min)); }

}  // namespace zad
