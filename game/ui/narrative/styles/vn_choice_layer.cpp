/*
 * Dresses the runner's choice buttons in the game's look and gives them sounds.
 * _apply_layer_settings does this in order: it loads the custom button scene, lets the base class
 * make the buttons through make_button, builds one theme for them, then connects their signals to
 * play. The loaded scene and the three streams stay in members because make_button and the signal
 * handlers read them.
 */
#include "game/ui/narrative/styles/vn_choice_layer.h"

#include "engine/audio/audio_one_shot_player.h"
#include "engine/audio/audio_stream.h"
#include "engine/core/log.h"
#include "engine/resources/packed_scene.h"
#include "engine/resources/resource_loader.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/style_box.h"
#include "engine/ui/theme.h"
#include "game/ui/narrative/styles/style_files.h"

namespace zad::game {

void VNChoiceLayer::bind(ClassBuilder<VNChoiceLayer>& b) {
  b.field("text_color_pressed", &VNChoiceLayer::text_color_pressed);
  b.field("text_color_focused", &VNChoiceLayer::text_color_focused);
  b.field("boxes_stylebox_normal", &VNChoiceLayer::boxes_stylebox_normal);
  b.field("boxes_stylebox_hovered", &VNChoiceLayer::boxes_stylebox_hovered);
  b.field("boxes_stylebox_pressed", &VNChoiceLayer::boxes_stylebox_pressed);
  b.field("boxes_stylebox_disabled", &VNChoiceLayer::boxes_stylebox_disabled);
  b.field("boxes_stylebox_focused", &VNChoiceLayer::boxes_stylebox_focused);
  b.field("boxes_fill_width", &VNChoiceLayer::boxes_fill_width);
  b.field("sounds_volume", &VNChoiceLayer::sounds_volume);
  b.field("sounds_pressed", &VNChoiceLayer::sounds_pressed);
  b.field("sounds_hover", &VNChoiceLayer::sounds_hover);
  b.field("sounds_focus", &VNChoiceLayer::sounds_focus);
  b.field("choices_custom_button", &VNChoiceLayer::choices_custom_button);
}

VNChoiceLayer::VNChoiceLayer() {
  _sounds = make_child<AudioOneShotPlayer>("ButtonSounds");
  _sounds->set_bus("MenuSound");
  // These settings are declared by the base layer, so the game's defaults for them are assigned
  // here and not in the header.
  text_color_hovered = Color(0.745098, 0.745098, 0.745098, 1);
  text_color_disabled = Color(0.662745, 0.662745, 0.662745, 1);
  font_size_custom = 16;
  boxes_v_separation = 10;
  boxes_min_size = {0, 0};
  boxes_offset = {0, 0};
}

// Builds one button from the custom scene. With no scene loaded, or when it yields no Button, the
// base class's button is used, so a bad setting costs the look and not the choice.
std::unique_ptr<Button> VNChoiceLayer::make_button() {
  if (_custom) {
    if (auto b = _custom->instantiate_as<Button>()) return b;
    log::error("[Narrative] Unable to load custom choice button from " + choices_custom_button);
  }
  return ChoiceLayer::make_button();
}

void VNChoiceLayer::_apply_layer_settings() {
  // Settled before the base call below, since make_button reads _custom. Cleared first, so a
  // setting that is now empty or fails to load does not leave the earlier scene in use.
  _custom.reset();
  if (!choices_custom_button.empty()) {
    ResourceLoader* loader = ResourceLoader::current();
    if (content_exists(choices_custom_button) && loader) _custom = loader->load_as<PackedScene>(choices_custom_button);
    if (!_custom) log::error("[Narrative] Unable to load custom choice button from " + choices_custom_button);
  }
  ChoiceLayer::_apply_layer_settings();  // makes the buttons

  auto theme = std::make_shared<Theme>();
  std::string font = font_custom;
  if (font_use_global) {
    // The global font wins only when it names something; otherwise font_custom stays.
    const std::string global = get_global_setting("font", Value("")).as_text();
    if (!global.empty()) font = global;
  }
  // If the font does not load, the theme gets no font entry for buttons, and the rest of the look
  // still applies.
  if (auto f = load_font(font)) theme->set_font("Button", "font", f);
  theme->set_font_size(
      "Button", "font_size",
      font_size_use_global
          ? static_cast<int>(get_global_setting("font_size", font_size_custom).as_int(font_size_custom))
          : font_size_custom);
  const Color normal = text_color_use_global ? get_global_color("font_color", text_color_custom) : text_color_custom;
  theme->set_color("Button", "font_color", normal);
  theme->set_color("Button", "font_pressed_color", text_color_pressed);
  theme->set_color("Button", "font_hover_color", text_color_hovered);
  // A button held down under the pointer keeps the pressed colour and not the hover one.
  theme->set_color("Button", "font_hover_pressed_color", text_color_pressed);
  theme->set_color("Button", "font_disabled_color", text_color_disabled);
  theme->set_color("Button", "font_focus_color", text_color_focused);
  // The normal panel serves every state; a state with its own file replaces it.
  if (auto panel = load_panel(boxes_stylebox_normal)) {
    for (const char* state : {"normal", "hover", "pressed", "hover_pressed", "disabled", "focus"})
      theme->set_stylebox("Button", state, panel);
  }
  // Each path is paired with the states it replaces. The pressed panel covers hover_pressed too,
  // or a press under the pointer would go on showing the normal panel.
  const std::pair<const std::string*, std::vector<const char*>> states[] = {
      {&boxes_stylebox_hovered, {"hover"}},
      {&boxes_stylebox_pressed, {"pressed", "hover_pressed"}},
      {&boxes_stylebox_disabled, {"disabled"}},
      {&boxes_stylebox_focused, {"focus"}}};
  for (const auto& [path, names] : states) {
    // An empty or missing file gives null, and the state keeps the normal panel if one was set
    // above.
    if (auto panel = load_panel(*path)) {
      for (const char* name : names) theme->set_stylebox("Button", name, panel);
    }
  }
  set_theme(theme);

  for (Button* b : buttons()) {
    b->set_h_size_flags(boxes_fill_width ? Control::SIZE_FILL : Control::SIZE_SHRINK_CENTER);
    // The handlers read the sound members when the signal fires, so the streams can be loaded
    // further down.
    b->mouse_entered.connect(this, [this] { play(_hover_sound); });
    b->focus_entered.connect(this, [this] { play(_focus_sound); });
    b->pressed.connect(this, [this] { play(_press_sound); });
  }
  _sounds->set_volume_db(std::clamp(sounds_volume, -80.0, 24.0));
  // An empty path switches that sound off: its pointer stays null and play skips it.
  _press_sound = sounds_pressed.empty() ? nullptr : AudioStream::load(sounds_pressed);
  _hover_sound = sounds_hover.empty() ? nullptr : AudioStream::load(sounds_hover);
  _focus_sound = sounds_focus.empty() ? nullptr : AudioStream::load(sounds_focus);
}

// Silent while the layer is hidden, so focus or pointer changes on its buttons are not heard then.
void VNChoiceLayer::play(const std::shared_ptr<AudioStream>& sound) {
  if (sound && is_visible_in_tree()) _sounds->play_stream(sound);
}

}  // namespace zad::game
