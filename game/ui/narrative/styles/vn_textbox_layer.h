#pragma once
// VNTextboxLayer: the game's text box. It is the runner's text box layer (the box, the typed
// text, the name plate, the next indicator and the box animations it reports to the runner) with
// the game's look applied from its settings when the style applies it: panel styles from files
// with a tint, the name plate's side, offset, font and panel, the next indicator's image and
// animation, the auto-advance bar and the typing sounds.
//
// The box hangs from the layer's origin: centred on it, its bottom edge box_margin_bottom above
// it. The narrator's layer is the whole screen (origin at the bottom centre); the creature's sits
// in an anchor that follows a marker in the scene (ZADTextboxAnchor).

#include <string>

#include "narrative/layout/layers/text_box_layer.h"

namespace zad::game {

class AutoadvanceIndicator;

class VNTextboxLayer : public Registered<VNTextboxLayer, TextBoxLayer> {
public:
  static constexpr const char* TYPE_NAME = "VNTextboxLayer";
  static void bind(ClassBuilder<VNTextboxLayer>& b);

  static constexpr const char* DEFAULT_PANEL = "vn_textbox_default_panel.json";
  static constexpr const char* DEFAULT_NAME_PANEL = "vn_textbox_name_label_panel.json";
  // The name plate rises this far above the box's top edge.
  static constexpr double NAME_PLATE_RISE = 40.0;

  VNTextboxLayer();

  std::string bold_italics_font;
  std::string box_panel;  // "" means the folder's DEFAULT_PANEL
  bool name_label_use_global_font = true;
  std::string name_label_font;
  std::string name_label_box_panel;  // "" means the folder's DEFAULT_NAME_PANEL
  bool name_label_box_use_global_color = true;
  Color name_label_box_modulate{0, 0, 0, 1};
  HorizontalAlignment name_label_alignment = HorizontalAlignment::Left;
  Vector2 name_label_box_offset{0, 0};
  bool next_indicator_show_on_autoadvance = false;
  int next_indicator_animation = 0;  // 0 bounce, 1 blink, 2 none
  std::string next_indicator_texture;
  bool autoadvance_progressbar = true;
  bool typing_sounds_enabled = true;
  int typing_sounds_mode = 0;  // 0 interrupt, 1 await
  std::string typing_sounds_sounds_folder = "sounds/voices/narrator";
  std::string typing_sounds_end_sound;
  int typing_sounds_every_nths_character = 1;
  double typing_sounds_pitch = 1.0;
  double typing_sounds_pitch_variance = 0.0;
  double typing_sounds_volume = -10.0;
  double typing_sounds_volume_variance = 0.0;
  std::string typing_sounds_ignore_characters = " .,!?";

  AutoadvanceIndicator* autoadvance_indicator() const { return _autoadvance; }

  void _runner_attached(DialogueRunner& runner) override;
  void _apply_layer_settings() override;

private:
  void apply_name_plate();
  void apply_indicators();
  void apply_sounds();
  std::string folder_or(const std::string& path, const char* fallback) const;

  AutoadvanceIndicator* _autoadvance = nullptr;
};

}  // namespace zad::game
