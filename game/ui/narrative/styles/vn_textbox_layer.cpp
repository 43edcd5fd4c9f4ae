/*
 * Applies the game's settings to the text box that the base layer provides. _apply_layer_settings
 * runs the base first, overrides the box's font and panel, then leaves the name plate, the next
 * indicator and the typing sounds to one helper each. The constructor adds the auto-advance bar,
 * which gets the runner once one is attached. Panel paths left empty go through folder_or to
 * default files in the layer's folder.
 */
#include "game/ui/narrative/styles/vn_textbox_layer.h"

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/resources/resource_loader.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/style_box.h"
#include "game/ui/narrative/styles/autoadvance_indicator.h"
#include "game/ui/narrative/styles/style_files.h"
#include "narrative/layout/layers/next_indicator.h"
#include "narrative/layout/layers/typing_sounds.h"

namespace zad::game {

void VNTextboxLayer::bind(ClassBuilder<VNTextboxLayer>& b) {
  b.field("bold_italics_font", &VNTextboxLayer::bold_italics_font);
  b.field("box_panel", &VNTextboxLayer::box_panel);
  b.field("name_label_use_global_font", &VNTextboxLayer::name_label_use_global_font);
  b.field("name_label_font", &VNTextboxLayer::name_label_font);
  b.field("name_label_box_panel", &VNTextboxLayer::name_label_box_panel);
  b.field("name_label_box_use_global_color", &VNTextboxLayer::name_label_box_use_global_color);
  b.field("name_label_box_modulate", &VNTextboxLayer::name_label_box_modulate);
  b.field("name_label_alignment", &VNTextboxLayer::name_label_alignment);
  b.field("name_label_box_offset", &VNTextboxLayer::name_label_box_offset);
  b.field("next_indicator_show_on_autoadvance", &VNTextboxLayer::next_indicator_show_on_autoadvance);
  b.field("next_indicator_animation", &VNTextboxLayer::next_indicator_animation);
  b.field("next_indicator_texture", &VNTextboxLayer::next_indicator_texture);
  b.field("autoadvance_progressbar", &VNTextboxLayer::autoadvance_progressbar);
  b.field("typing_sounds_enabled", &VNTextboxLayer::typing_sounds_enabled);
  b.field("typing_sounds_mode", &VNTextboxLayer::typing_sounds_mode);
  b.field("typing_sounds_sounds_folder", &VNTextboxLayer::typing_sounds_sounds_folder);
  b.field("typing_sounds_end_sound", &VNTextboxLayer::typing_sounds_end_sound);
  b.field("typing_sounds_every_nths_character", &VNTextboxLayer::typing_sounds_every_nths_character);
  b.field("typing_sounds_pitch", &VNTextboxLayer::typing_sounds_pitch);
  b.field("typing_sounds_pitch_variance", &VNTextboxLayer::typing_sounds_pitch_variance);
  b.field("typing_sounds_volume", &VNTextboxLayer::typing_sounds_volume);
  b.field("typing_sounds_volume_variance", &VNTextboxLayer::typing_sounds_volume_variance);
  b.field("typing_sounds_ignore_characters", &VNTextboxLayer::typing_sounds_ignore_characters);
}

VNTextboxLayer::VNTextboxLayer() {
  // A thin bar along the box's bottom edge, inside its rim.
  _autoadvance = sizer()->make_child<AutoadvanceIndicator>("AutoadvanceIndicator");
  // Top and bottom are both anchored to the lower edge, so the bar is 6 high, from 14 to 8 above
  // it. The sides leave 24 free each: at a width of 600 the bar runs from 24 to 576.
  _autoadvance->set_anchor(Side::Left, 0.0, true);
  _autoadvance->set_anchor(Side::Right, 1.0, true);
  _autoadvance->set_anchor(Side::Top, 1.0, true);
  _autoadvance->set_anchor(Side::Bottom, 1.0, true);
  _autoadvance->set_offset(Side::Left, 24);
  _autoadvance->set_offset(Side::Right, -24);
  _autoadvance->set_offset(Side::Top, -14);
  _autoadvance->set_offset(Side::Bottom, -8);
}

void VNTextboxLayer::_runner_attached(DialogueRunner& runner) {
  TextBoxLayer::_runner_attached(runner);
  // The bar is this class's own child, so it has to be given the runner here.
  _autoadvance->set_runner(&runner);
}

// Only an empty setting leads to the fallback. A path that is set comes back unchecked, and
// whether it exists shows when load_panel tries it.
std::string VNTextboxLayer::folder_or(const std::string& path, const char* fallback) const {
  return path.empty() ? folder_file(fallback) : path;
}

void VNTextboxLayer::_apply_layer_settings() {
  // The base goes first, so the overrides below land on top of what it sets.
  TextBoxLayer::_apply_layer_settings();
  if (auto font = load_font(bold_italics_font)) dialog_text()->add_theme_font_override("bold_italics_font", font);

  // The panel is drawn from its file and tinted, so one file serves every tint.
  if (auto panel = load_panel(folder_or(box_panel, DEFAULT_PANEL))) {
    box()->add_theme_stylebox_override("panel", panel);
    // The tint is set only together with a loaded panel; without one the box keeps the look it
    // had.
    box()->set_self_modulate(box_color_use_global ? get_global_color("bg_color", box_color_custom) : box_color_custom);
  }
  apply_name_plate();
  apply_indicators();
  _autoadvance->enabled = autoadvance_progressbar;
  apply_sounds();
}

void VNTextboxLayer::apply_name_plate() {
  // The name's font follows the global one when that is wanted and named; otherwise
  // name_label_font stays. If the result does not load, the label keeps the font it had.
  std::string font = name_label_font;
  if (name_label_use_global_font) {
    const std::string global = get_global_setting("font", Value("")).as_text();
    if (!global.empty()) font = global;
  }
  if (auto f = load_font(font)) name_label()->add_theme_font_override("font", f);

  // A missing plate file falls back to the folder's own.
  auto panel = load_panel(folder_or(name_label_box_panel, DEFAULT_NAME_PANEL));
  // A file that is there but broken ends up here too, after load_panel has logged it.
  if (!panel) panel = load_panel(folder_file(DEFAULT_NAME_PANEL));
  if (panel) name_panel()->add_theme_stylebox_override("panel", panel);
  // Unlike the box, the plate is tinted even when no panel was loaded.
  name_panel()->set_self_modulate(name_label_box_use_global_color
                                      ? get_global_color("bg_color", name_label_box_modulate)
                                      : name_label_box_modulate);

  // Placed on the box's top edge at the chosen side: the plate grows right from the left edge,
  // both ways from the middle, left from the right edge.
  const double side = static_cast<double>(static_cast<int>(name_label_alignment)) / 2.0;
  // Left, Center and Right count as 0, 1 and 2, so side is 0.0, 0.5 or 1.0 of the box's width. The
  // cast to double matters: as an integer division, 1 / 2 would put the centred plate at the left.
  PanelContainer* plate = name_panel();
  plate->set_anchor(Side::Left, side, true);
  plate->set_anchor(Side::Right, side, true);
  plate->set_anchor(Side::Top, 0.0, true);
  plate->set_anchor(Side::Bottom, 0.0, true);
  // Opposite sides get equal offsets, so the rectangle has no size of its own and the plate grows
  // from a single point to the size it needs. With an offset of (10, 5) that point lies 10 to the
  // right of the anchor and 35 above the box's top edge, as 5 - 40 = -35.
  const Vector2 at = name_label_box_offset + Vector2(0, -NAME_PLATE_RISE);
  plate->set_offset(Side::Left, at.x);
  plate->set_offset(Side::Right, at.x);
  plate->set_offset(Side::Top, at.y);
  plate->set_offset(Side::Bottom, at.y);
  switch (name_label_alignment) {
    case HorizontalAlignment::Center:
      plate->grow_horizontal = GrowDirection::Both;
      break;
    case HorizontalAlignment::Right:
      plate->grow_horizontal = GrowDirection::Begin;
      break;
    // Left lands here, along with any value not named above.
    default:
      plate->grow_horizontal = GrowDirection::End;
      break;
  }
  // Growing upwards keeps the plate's lower edge in place, so a taller name rises away from the
  // box and does not cover its text.
  plate->grow_vertical = GrowDirection::Begin;
}

void VNTextboxLayer::apply_indicators() {
  NextIndicator* next = next_indicator();
  next->set_visible(next_indicator_enabled);
  // A disabled indicator is only hidden; its other settings keep their earlier values.
  if (!next_indicator_enabled) return;
  // Clamped before the cast, so a setting of 5 becomes 2 (none) and not a value outside the listed
  // animations.
  next->animation = static_cast<NextIndicator::Animation>(std::clamp(next_indicator_animation, 0, 2));
  // An empty or missing image leaves the indicator the texture it already has.
  if (content_exists(next_indicator_texture)) {
    if (ResourceLoader* loader = ResourceLoader::current())
      next->texture = loader->load_as<Texture>(next_indicator_texture);
  }
  next->show_on_questions = next_indicator_show_on_questions;
  next->show_on_autoadvance = next_indicator_show_on_autoadvance;
}

void VNTextboxLayer::apply_sounds() {
  TypingSounds* sounds = typing_sounds();
  sounds->enabled = typing_sounds_enabled;
  // Only 1 selects Await; other numbers count as Interrupt.
  sounds->mode = typing_sounds_mode == 1 ? TypingSounds::Mode::Await : TypingSounds::Mode::Interrupt;
  sounds->set_sounds_folder(typing_sounds_sounds_folder);
  sounds->set_end_sound(typing_sounds_end_sound);
  // Settings out of range are pulled to the nearest limit and not refused: a step of 0 characters
  // becomes 1, a pitch of 0 becomes 0.01, and a volume of 40 becomes 24 dB.
  sounds->every_nths_character = std::clamp(typing_sounds_every_nths_character, 1, 999);
  sounds->pitch = std::clamp(typing_sounds_pitch, 0.01, 4.0);
  sounds->pitch_variance = std::clamp(typing_sounds_pitch_variance, 0.0, 3.0);
  sounds->volume_db = std::clamp(typing_sounds_volume, -80.0, 24.0);
  sounds->volume_variance = std::clamp(typing_sounds_volume_variance, 0.0, 10.0);
  sounds->ignore_characters = typing_sounds_ignore_characters;
}

}  // namespace zad::game
