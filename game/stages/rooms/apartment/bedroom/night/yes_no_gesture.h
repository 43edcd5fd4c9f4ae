#pragma once
// The head answers of the bed without the scene: which edge of the screen a point is at, and the
// counting of edges into a nod (yes) or a shake (no). Times are milliseconds of one clock.

#include <cstdint>
#include <optional>
#include <string>

namespace zad::game::night {

enum class Side { None, Top, Bottom, Left, Right };

const char* side_action(Side side);

struct EdgeMargins {
  double vertical_px = 40.0;
  double horizontal_px = 80.0;
};

// The edge a viewport point (x, y) of a w x h screen is at. Corners go to the nearer edge; a tie
// goes to the vertical side.
Side side_at(double x, double y, double w, double h, EdgeMargins margins = {});

enum class Answer { Yes, No };

class YesNoGesture {
public:
  int64_t grace_ms = 150;
  int64_t min_interval_ms = 60;

  void open(int64_t now_ms);
  void close();
  bool is_active() const { return _active; }
  // What a counted side means: nothing yet, or the answer (the gesture then closes itself).
  // `counted` tells whether the side changed the gesture (the edge sprites follow it).
  std::optional<Answer> feed(Side side, int64_t now_ms, bool* counted = nullptr);
  const std::string& last_action() const { return _last_action; }

private:
  bool _active = false;
  std::string _last_action;
  int64_t _unlocked_at = 0;
  int64_t _last_change = 0;
};

}  // namespace zad::game::night
