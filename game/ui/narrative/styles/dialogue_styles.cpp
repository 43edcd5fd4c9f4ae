/*
 * Builds the two dialogue styles as trees of layers and makes them known by name. Each maker
 * starts from base_style(), adds its layers from back to front and passes the finished style to
 * the caller, who owns it; the raw layer pointers used on the way are borrowed from that tree.
 * install_dialogue_styles() gives the makers to the layout, and register_dialogue_style_names()
 * gives the same two names to the command registry.
 */
#include "game/ui/narrative/styles/dialogue_styles.h"

#include "engine/core/log.h"
#include "game/ui/narrative/styles/full_background_layers.h"
#include "game/ui/narrative/styles/narrative_common.h"
#include "game/ui/narrative/styles/overlay_filter.h"
#include "game/ui/narrative/styles/style_files.h"
#include "game/ui/narrative/styles/vn_choice_layer.h"
#include "game/ui/narrative/styles/vn_textbox_layer.h"
#include "game/ui/narrative/styles/zad_history_layer.h"
#include "game/ui/narrative/styles/zad_textbox_anchor.h"
#include "narrative/layout/dialogue_layout.h"
#include "narrative/layout/layers/next_indicator.h"
#include "narrative/layout/layers/portrait_layer.h"
#include "narrative/layout/layout_style.h"
#include "narrative/runner/command_registry.h"

namespace zad::game {
namespace {

constexpr const char* FOLDER = "ui/narrative/styles";

// For example, file("vn_choice", "choice_hover.json") gives
// "ui/narrative/styles/vn_choice/choice_hover.json".
std::string file(const char* layer, const char* name) { return std::string(FOLDER) + "/" + layer + "/" + name; }

// What both styles share: the menus' warm text on dark panels that carry their own colours (the
// tint stays white).
std::unique_ptr<LayoutStyle> base_style() {
  auto style = std::make_unique<LayoutStyle>();
  style->set_global_setting("font", "");
  style->set_global_setting("font_size", 30);
  style->set_global_setting("font_color", "#eadcc2");
  style->set_global_setting("bg_color", "#ffffff");
  return style;
}

// Adds the choice layer with the look both styles share; `panels` names the folder its five box
// styles come from, so that folder must hold all five files. The returned layer belongs to
// `style`, and the reference lets a caller adjust it afterwards.
VNChoiceLayer& add_choices(LayoutStyle& style, const char* panels) {
  auto* choices = style.make_child<VNChoiceLayer>("Choices");
  choices->set_layer_folder(std::string(FOLDER) + "/" + panels);
  choices->boxes_stylebox_normal = file(panels, "choice_normal.json");
  choices->boxes_stylebox_hovered = file(panels, "choice_hover.json");
  choices->boxes_stylebox_pressed = file(panels, "choice_pressed.json");
  choices->boxes_stylebox_disabled = file(panels, "choice_disabled.json");
  choices->boxes_stylebox_focused = file(panels, "choice_focus.json");
  // Hover and focus share one colour, so a choice reads the same whether it is reached by pointer
  // or by keyboard.
  choices->text_color_hovered = Color::from_html("#fff3da");
  choices->text_color_pressed = Color::from_html("#ffcf7a");
  choices->text_color_focused = Color::from_html("#fff3da");
  choices->text_color_disabled = Color::from_html("#6d6172");
  choices->boxes_v_separation = 14;
  choices->boxes_min_size = {760, 64};
  choices->boxes_offset = {0, -90};
  return *choices;
}

}  // namespace

std::unique_ptr<LayoutStyle> make_narrator_style() {
  auto style = base_style();
  // The order of the make_child calls is the drawing order: the filter lies at the back and the
  // history, added last, in front.
  style->make_child<OverlayFilter>("OverlayFilter");
  style->make_child<NarratorFullBackgroundLayer>("FullBackground");
  style->make_child<PortraitLayer>("Portraits");
  auto* box = style->make_child<VNTextboxLayer>("TextBox");
  box->set_layer_folder(std::string(FOLDER) + "/vn_textbox");
  box->box_size = {1400, 230};
  box->box_margin_bottom = 40;
  box->name_label_box_offset = {28, -18};
  box->next_indicator()->color = Color::from_html("#ffb85c");
  box->typing_sounds_sounds_folder = "sounds/voices/narrator";
  box->typing_sounds_every_nths_character = 3;
  box->typing_sounds_volume = -8.0;
  box->typing_sounds_volume_variance = 2.0;
  add_choices(*style, "vn_choice");
  style->make_child<ZADHistoryLayer>("History");
  return style;
}

std::unique_ptr<LayoutStyle> make_creature_style() {
  auto style = base_style();
  // Replaces the font colour set by base_style(); the other shared settings stay as they are.
  style->set_global_setting("font_color", "#efe2ff");
  style->make_child<OverlayFilter>("OverlayFilter");
  style->make_child<CreatureFullBackgroundLayer>("FullBackground");
  style->make_child<PortraitLayer>("Portraits");
  style->make_child<NarrativeCommon>("NarrativeCommon");
  auto* anchor = style->make_child<ZADTextboxAnchor>("Anchor");
  // Made a child of the anchor, not of the style, so that the box goes where the anchor goes. The
  // other layers hang directly from the style.
  auto* box = anchor->make_child<VNTextboxLayer>("TextBox");
  box->set_layer_folder(std::string(FOLDER) + "/zad_textbox");
  // Narrower than the narrator's box, 860 against 1400, since this one hangs over a spot in the
  // scene and does not span the bottom of the screen.
  box->box_size = {860, 190};
  box->box_margin_bottom = 30;
  box->box_animation_in = TextBoxLayer::AnimationIn::PopIn;
  box->box_animation_out = TextBoxLayer::AnimationOut::PopOut;
  box->name_label_alignment = HorizontalAlignment::Center;
  box->name_label_box_offset = {0, -18};
  box->next_indicator()->color = Color::from_html("#b48cff");
  box->typing_sounds_sounds_folder = "sounds/voices/zad";
  box->typing_sounds_every_nths_character = 2;
  box->typing_sounds_volume = -6.0;
  box->typing_sounds_volume_variance = 3.0;
  // Low on the screen: the box hangs in the upper half over ZAD.
  add_choices(*style, "zad_choice").boxes_offset = {0, 250};
  style->make_child<ZADHistoryLayer>("History");
  return style;
}

void install_dialogue_styles(DialogueLayout& layout) {
  // A content without the game's style files (a test story) plays in the runner's own layers.
  if (!content_exists(std::string(FOLDER) + "/vn_textbox/" + VNTextboxLayer::DEFAULT_PANEL)) {
    // One panel file stands for the whole folder in this test. When it is absent no maker is set,
    // so the layout keeps what it had.
    log::warning("[Narrative] No dialogue style files under " + std::string(FOLDER) +
                 ": timelines show in the runner's default layers");
    return;
  }
  // Makers are passed as functions, not as finished styles. The default and "narrator" use the
  // same one, so a timeline that names no style looks like one that asks for the narrator.
  layout.set_style_maker(make_narrator_style);
  layout.set_named_style_maker(dialogue_styles::NARRATOR, make_narrator_style);
  layout.set_named_style_maker(dialogue_styles::ZAD, make_creature_style);
}

void register_dialogue_style_names(CommandRegistry& registry) {
  // Keep this list in step with install_dialogue_styles(): a name added in only one of the two
  // places is either refused by the check or has no maker behind it.
  registry.add_style(dialogue_styles::NARRATOR);
  registry.add_style(dialogue_styles::ZAD);
}

}  // namespace zad::game
