#pragma once
// VNChoiceLayer: the game's choice buttons. The runner's choice layer (maximum_choices buttons,
// filled as the runner offers, the keyboard focus after the player's move or a short guard) with
// the game's look: one theme for every button from its settings (font, size, five text colours,
// a panel per state from files), the gap, the width rule and the minimum size, the layer's
// offset, an optional custom button scene, and the press, hover and focus sounds.

#include <memory>
#include <string>

#include "narrative/layout/layers/choice_layer.h"

namespace zad {
class AudioOneShotPlayer;
class AudioStream;
class PackedScene;
}  // namespace zad

namespace zad::game {

class VNChoiceLayer : public Registered<VNChoiceLayer, ChoiceLayer> {
public:
  static constexpr const char* TYPE_NAME = "VNChoiceLayer";
  static void bind(ClassBuilder<VNChoiceLayer>& b);

  VNChoiceLayer();

  Color text_color_pressed{1, 1, 1, 1};
  Color text_color_focused{1, 1, 1, 1};
  std::string boxes_stylebox_normal;
  std::string boxes_stylebox_hovered;
  std::string boxes_stylebox_pressed;
  std::string boxes_stylebox_disabled;
  std::string boxes_stylebox_focused;
  bool boxes_fill_width = true;
  double sounds_volume = -10.0;
  std::string sounds_pressed = "sounds/ui_click.wav";
  std::string sounds_hover = "sounds/ui_soft_click.wav";
  std::string sounds_focus = "sounds/ui_soft_click.wav";
  std::string choices_custom_button;

  AudioOneShotPlayer* button_sounds() const { return _sounds; }

  void _apply_layer_settings() override;

protected:
  std::unique_ptr<Button> make_button() override;

private:
  void play(const std::shared_ptr<AudioStream>& sound);

  AudioOneShotPlayer* _sounds = nullptr;
  std::shared_ptr<PackedScene> _custom;
  std::shared_ptr<AudioStream> _press_sound, _hover_sound, _focus_sound;
};

}  // namespace zad::game
