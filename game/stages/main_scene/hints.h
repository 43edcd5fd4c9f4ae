#pragma once
// Hints: the two kinds of guidance over the game screen, at "UI/Hints". The hint box is a
// one-line prompt the story and the night mechanics slide in and out (Events.hint.show_hint /
// hide_hint; a room change slides a shown one out); it never blocks play. The help box
// (HelperBox, a helper_box) lists what to do next and pauses the game while it is open: the help
// button and the "help" action toggle it, the dialogue's advance action closes it.
//
// Named children, found below it when it is ready: "HintBox", "HintLabel", "AnimationPlayer"
// (animation "appear"), "HelperBox" and "HelperButton". Runs while the tree is paused.

#include <string>

#include "engine/core/node.h"
#include "engine/ui/control.h"

namespace zad {
class AnimationPlayer;
class Label;
}  // namespace zad

namespace zad::game {

class HelperBox;

class Hints : public Registered<Hints, Control> {
public:
  static constexpr const char* TYPE_NAME = "Hints";
  static void bind(ClassBuilder<Hints>& b);

  static constexpr const char* APPEAR_ANIMATION = "appear";
  static constexpr const char* CLOSE_ACTION = "narrative_default_action";

  Hints();

  void show_hint(const std::string& hint);
  void hide_hint();
  // Opens the help box and pauses, or closes it and unpauses.
  virtual void toggle_help();
  // Hides the help box if it is shown; the pause is left to the caller (the pause menu).
  virtual void on_helper_box_pause();
  void _on_helper_button_pressed() { toggle_help(); }

  HelperBox* helper_box() const;
  Control* hint_box() const { return _hint_box.get(); }
  Label* hint_label() const { return _hint_label.get(); }
  bool is_help_open() const;

  void _ready() override;
  void _input(InputEvent& event) override;

private:
  bool is_on_helper_box(const InputEvent& event) const;

  Weak<Control> _hint_box;
  Weak<Label> _hint_label;
  Weak<AnimationPlayer> _animation;
  Weak<HelperBox> _helper_box;
  bool _hint_in = false;  // shown, or on its way in
};

}  // namespace zad::game
