/*
 * Turns screen points into edges, and a run of edges into a yes or no. side_at classifies a point,
 * then feed compares its edge with the last counted one: the same edge changes nothing, a
 * neighbouring edge replaces it, and the opposite edge closes the gesture and gives the answer.
 * open has to come first, since feed ignores sides while the gesture is closed.
 */
#include "game/stages/rooms/apartment/bedroom/night/yes_no_gesture.h"

#include <algorithm>

namespace zad::game::night {

const char* side_action(Side side) {
  switch (side) {
    case Side::Top:
      return "top";
    case Side::Bottom:
      return "bottom";
    case Side::Left:
      return "left";
    case Side::Right:
      return "right";
    case Side::None:
      break;
  }
  return "";
}

Side side_at(double x, double y, double w, double h, EdgeMargins margins) {
  if (w <= 0 || h <= 0) return Side::None;
  const double top = y, bottom = h - y, left = x, right = w - x;
  const double vertical = std::min(top, bottom);
  const double horizontal = std::min(left, right);
  const bool vertical_active = vertical <= margins.vertical_px;
  const bool horizontal_active = horizontal <= margins.horizontal_px;
  if (!vertical_active && !horizontal_active) return Side::None;
  // With the default margins, a point at (30, 20) near the top left corner is within both: 20 from
  // the top beats 30 from the left, so it is Top.
  if (vertical_active && (!horizontal_active || vertical <= horizontal)) {
    return top <= bottom ? Side::Top : Side::Bottom;
  }
  return left <= right ? Side::Left : Side::Right;
}

void YesNoGesture::open(int64_t now_ms) {
  _active = true;
  _last_action.clear();
  _last_change = 0;
  _unlocked_at = now_ms + grace_ms;
}

void YesNoGesture::close() {
  _active = false;
  _last_action.clear();
}

namespace {
bool opposite(const std::string& a, const std::string& b) {
  return (a == "top" && b == "bottom") || (a == "bottom" && b == "top") || (a == "left" && b == "right") ||
         (a == "right" && b == "left");
}
}  // namespace

std::optional<Answer> YesNoGesture::feed(Side side, int64_t now_ms, bool* counted) {
  if (counted) *counted = false;
  if (!_active || side == Side::None || now_ms < _unlocked_at) return std::nullopt;
  // The interval runs from the last counted side, so the first side after open skips this check. A
  // side refused here is not remembered and can still count when it is fed again later.
  if (!_last_action.empty() && now_ms - _last_change < min_interval_ms) return std::nullopt;
  const std::string action = side_action(side);
  if (action == _last_action) return std::nullopt;
  if (counted) *counted = true;
  if (opposite(_last_action, action)) {
    const bool vertical = action == "top" || action == "bottom";
    close();
    return vertical ? Answer::Yes : Answer::No;
  }
  _last_action = action;
  _last_change = now_ms;
  return std::nullopt;
}

}  // namespace zad::game::night
