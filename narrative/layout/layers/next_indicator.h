#pragma once
// NextIndicator: the small mark in the text box that says "click to go on". It shows while a
// line is complete and waits for the player (on the line before choices and while auto-advance
// counts only when asked), and bounces, blinks or stands still. An image replaces the drawn triangle when one is set.
//
// Part of the text box layer, which sets the runner it watches.

#include <memory>

#include "engine/ui/control.h"

namespace zad {

class DialogueRunner;
class Texture;

class NextIndicator : public Registered<NextIndicator, Control> {
public:
  static constexpr const char* TYPE_NAME = "NextIndicator";
  static void bind(ClassBuilder<NextIndicator>& b);

  enum class Animation { Bounce = 0, Blink = 1, None = 2 };

  NextIndicator();

  Animation animation = Animation::Bounce;
  bool show_on_questions = true;
  bool show_on_autoadvance = false;
  std::shared_ptr<Texture> texture;
  Color color{1, 1, 1, 1};

  void set_runner(DialogueRunner* runner);
  // Whether the runner is at a point where the mark belongs on screen.
  bool wanted() const;

  void _process(double delta) override;
  void _draw(Canvas& canvas) override;

private:
  Weak<DialogueRunner> _runner;
  double _time = 0.0;
};

}  // namespace zad
