#pragma once
// ChoiceLayer: the buttons of a choice list, stacked in the middle of the screen. It makes
// maximum_choices buttons when applied ("Choice1", "Choice2", ...), fills as many as the runner
// offers (a disabled choice greyed out and not pressable) and picks the pressed one through the
// runner. The buttons show only while the runner waits for a choice.
//
// The first enabled choice gets the keyboard focus only once the player moves the focus (arrow
// keys, Tab) or after focus_guard_seconds: the advance key that finished the line before (Space,
// Enter, pressed again or held) must not pick a choice the player has not seen yet.
//
// Part of a LayoutStyle; the game derives its own.

#include <memory>
#include <string>
#include <vector>

#include "narrative/layout/layout_layer.h"

namespace zad {

class Button;
class VBoxContainer;
struct OfferedChoice;

class ChoiceLayer : public Registered<ChoiceLayer, LayoutLayer> {
public:
  static constexpr const char* TYPE_NAME = "ChoiceLayer";
  static void bind(ClassBuilder<ChoiceLayer>& b);

  ChoiceLayer();

  bool font_use_global = true;
  std::string font_custom;
  bool font_size_use_global = true;
  int font_size_custom = 30;
  bool text_color_use_global = true;
  Color text_color_custom{1, 1, 1, 1};
  Color text_color_hovered{1, 0.93, 0.75, 1};
  Color text_color_disabled{0.5, 0.5, 0.52, 1};
  Color boxes_color{0.09, 0.08, 0.12, 0.92};
  int boxes_v_separation = 14;
  Vector2 boxes_min_size{760, 64};
  Vector2 boxes_offset{0, -90};
  int maximum_choices = 10;
  double focus_guard_seconds = 0.6;

  VBoxContainer* container() const { return _box; }
  const std::vector<Button*>& buttons() const { return _buttons; }

  void _runner_attached(DialogueRunner& runner) override;
  void _apply_layer_settings() override;
  void _process(double delta) override;
  void _input(InputEvent& event) override;

  // Whether the first choice still waits for the player's move or the guard to get the focus.
  bool is_focus_pending() const { return _focus_pending; }

protected:
  // The button of one choice; a game's layer may make its own (a custom button scene).
  virtual std::unique_ptr<Button> make_button();

private:
  void focus_first();
  void offer(const std::vector<OfferedChoice>& choices);
  void pick(size_t index);

  VBoxContainer* _box = nullptr;
  std::vector<Button*> _buttons;
  bool _focus_pending = false;
  double _focus_guard_left = 0.0;
};

}  // namespace zad
