#pragma once
// EndEarly (script end_early): the question whether to end the night early, asked by whoever
// sends Events.specific.show_skip_night_choice (the blink overlay on night six, the night
// mechanics on nights four and five). It shows the creature's line for the day in
// "ZAD_SpeakingLabel", pauses the game and, on "YesButton" or "NoButton", hides, unpauses and
// calls the asker back by the method name it gave. Hidden, or shown with the game paused; it runs
// while paused. Lives with the game screen's interface.

#include <string>

#include "engine/ui/control.h"

namespace zad::game {

class EndEarly : public Registered<EndEarly, Control> {
public:
  static constexpr const char* TYPE_NAME = "end_early";
  static void bind(ClassBuilder<EndEarly>& b);

  static constexpr const char* LABEL = "ZAD_SpeakingLabel";
  static constexpr const char* YES_BUTTON = "YesButton";
  static constexpr const char* NO_BUTTON = "NoButton";

  EndEarly();

  // The translation key of the creature's line on that day.
  static const char* line_for_day(int64_t day);

  void open(Object* caller, std::string yes_method, std::string no_method);
  void _on_yes_pressed();
  void _on_no_pressed();

  Object* caller() const { return _caller.get(); }

  void _ready() override;

private:
  void answer(const std::string& method);

  Weak<Object> _caller;
  std::string _yes_method;
  std::string _no_method;
};

}  // namespace zad::game
