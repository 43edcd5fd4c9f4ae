#pragma once
// Range: a value between min_value and max_value, snapped to step (from min_value; 0 means no
// snapping), the base of sliders and progress bars. value_changed(value) is raised whenever the
// value really changes, from the user or from code (set_value of the value already shown raises
// nothing); set_value_no_signal changes it quietly.

#include "engine/ui/control.h"

namespace zad {

class Range : public Registered<Range, Control> {
public:
  static constexpr const char* TYPE_NAME = "Range";
  static void bind(ClassBuilder<Range>& b);

  double get_value() const { return _value; }
  void set_value(double value);
  void set_value_no_signal(double value);
  double get_min() const { return _min; }
  void set_min(double min);
  double get_max() const { return _max; }
  void set_max(double max);
  double get_step() const { return _step; }
  void set_step(double step);
  bool is_rounded() const { return _rounded; }
  void set_rounded(bool rounded);
  // The value as a fraction of the range (0 at min, 1 at max).
  double get_as_ratio() const;
  void set_as_ratio(double ratio);

  Signal<double> value_changed;
  // Raised when min, max or step change.
  Signal<> changed;

protected:
  // The value after clamping and snapping.
  double validate(double value) const;
  virtual void _value_changed(double value) {}

private:
  void apply(double value, bool notify);

  double _min = 0;
  double _max = 100;
  double _step = 1;
  double _value = 0;
  bool _rounded = false;
};

}  // namespace zad
