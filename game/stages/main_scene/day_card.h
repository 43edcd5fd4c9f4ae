#pragma once
// DayCard (script day_card): when the story moves ZADRoute.day on to a later day, a short card
// ("Day 2", the translation of DAY_CARD with {day} replaced) fades in over the room, stays a
// moment and fades out, so the step from a night to the next morning reads as a new day. It
// never takes a click. Its text is the child label "DayCardText". Part of the game screen.

#include <memory>

#include "engine/core/tween.h"
#include "engine/ui/control.h"

namespace zad {
class Value;
}

namespace zad::game {

class DayCard : public Registered<DayCard, Control> {
public:
  static constexpr const char* TYPE_NAME = "day_card";
  static constexpr const char* TEXT_KEY = "DAY_CARD";
  static constexpr double FADE_SECONDS = 0.6;
  static constexpr double HOLD_SECONDS = 1.4;

  void _enter_tree() override;
  void _exit_tree() override;
  void _ready() override;

  // Shows the card for that day.
  void show_day(int64_t day);

private:
  void on_variable_changed(const Value& change);

  int64_t _day = 0;
  std::shared_ptr<Tween> _tween;
};

}  // namespace zad::game
