/*
 * Switches between the save, load and settings submenus and turns the overlay's buttons into
 * actions. Each opener first hides all the submenus, then shows the overlay, and opens its own
 * submenu last. Leaving goes through close(), which drops the prepared save thumbnail before the
 * base class hides the menu, or through return_to_title(), which autosaves, ends the dialogue and
 * asks for the title screen. The _is_title flag changes several of these paths, since there is no
 * running game to pause or save there.
 */
#include "game/ui/overlay_menu/overlay_menu.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "engine/ui/base_button.h"
#include "game/services/file.h"
#include "game/services/services.h"
#include "game/stages/scene_manager.h"
#include "game/ui/overlay_menu/load_menu.h"
#include "game/ui/overlay_menu/save_menu.h"
#include "game/ui/overlay_menu/settings_menu.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {

namespace {
// The buttons that show_all_buttons and hide_all_buttons act on. The two named below are left out,
// so hiding the row does not take ReturnButton away.
constexpr std::array<const char*, 5> ROW_BUTTONS{"SaveMenuButton", "LoadMenuButton", "SettingsButton", "ResumeButton",
                                                 "MainMenuButton"};
constexpr const char* EXTRA_MAIN_MENU_BUTTON = "MMenuButton";
constexpr const char* RETURN_BUTTON = "ReturnButton";
}  // namespace

void OverlayMenu::bind(ClassBuilder<OverlayMenu>& b) {
  b.field("scene_manager_node", &OverlayMenu::scene_manager_node);
  b.field("_is_title", &OverlayMenu::_is_title);
  b.method("open_save_menu", &OverlayMenu::open_save_menu);
  b.method("open_load_menu", &OverlayMenu::open_load_menu);
  b.method("open_settings_menu", &OverlayMenu::open_settings_menu);
  b.method("hide_submenus", &OverlayMenu::hide_submenus);
  b.method("show_all_buttons", &OverlayMenu::show_all_buttons);
  b.method("hide_all_buttons", &OverlayMenu::hide_all_buttons);
  b.method("close", &OverlayMenu::close);
  b.method("_on_resume_pressed", &OverlayMenu::_on_resume_pressed);
  b.method("_on_main_menu_pressed", &OverlayMenu::_on_main_menu_pressed);
  b.method("_on_return_pressed", &OverlayMenu::_on_return_pressed);
}

OverlayMenu::OverlayMenu() { set_process_mode(ProcessMode::Always); }

SceneManager* OverlayMenu::scene_manager() const {
  // A path that does not lead to a SceneManager is not an error: the search goes on through the
  // parents.
  if (!scene_manager_node.empty()) {
    if (auto* manager = get_node_as<SceneManager>(scene_manager_node)) return manager;
  }
  // Without the setting, the nearest screen above.
  for (Node* n = parent(); n; n = n->parent()) {
    if (auto* manager = dynamic_cast<SceneManager*>(n)) return manager;
  }
  return nullptr;
}

SaveMenu* OverlayMenu::save_menu() const { return dynamic_cast<SaveMenu*>(find_child("SaveMenu")); }
LoadMenu* OverlayMenu::load_menu() const { return dynamic_cast<LoadMenu*>(find_child("LoadMenu")); }
SettingsMenu* OverlayMenu::settings_menu() const { return dynamic_cast<SettingsMenu*>(find_child("SettingsMenu")); }

void OverlayMenu::_enter_tree() {
  hide();
  if (_is_title) {
    if (Node* extra = find_child(EXTRA_MAIN_MENU_BUTTON)) extra->hide();
  }
}

void OverlayMenu::_ready() {
  hide_submenus();
  hide();
  if (_is_title) {
    if (Node* extra = find_child(EXTRA_MAIN_MENU_BUTTON)) extra->hide();
  }
  // A button that is absent or is not a BaseButton is skipped, so a screen may leave some of them
  // out.
  auto wire = [this](const char* name, void (OverlayMenu::*action)()) {
    if (auto* button = dynamic_cast<BaseButton*>(find_child(name))) button->pressed.connect(this, action);
  };
  wire("SaveMenuButton", &OverlayMenu::_on_save_menu_pressed);
  wire("LoadMenuButton", &OverlayMenu::_on_load_menu_pressed);
  wire("SettingsButton", &OverlayMenu::_on_settings_pressed);
  wire("ResumeButton", &OverlayMenu::_on_resume_pressed);
  wire("MainMenuButton", &OverlayMenu::_on_main_menu_pressed);
  wire(EXTRA_MAIN_MENU_BUTTON, &OverlayMenu::_on_main_menu_pressed);
  wire(RETURN_BUTTON, &OverlayMenu::_on_return_pressed);
}

void OverlayMenu::_input(InputEvent& event) {
  // Only the title overlay answers the pause action here, and only while it can be seen, so a
  // hidden overlay does not raise menu_closed.
  if (!_is_title || !is_visible_in_tree()) return;
  if (event.is_action_pressed(PAUSE_ACTION)) close();
}

void OverlayMenu::hide_submenus() {
  if (auto* menu = save_menu()) menu->hide();
  if (auto* menu = load_menu()) menu->hide();
  if (auto* menu = settings_menu()) menu->hide();
}

void OverlayMenu::show_all_buttons() {
  for (const char* name : ROW_BUTTONS) {
    if (Node* button = find_child(name)) button->show();
  }
}

void OverlayMenu::hide_all_buttons() {
  for (const char* name : ROW_BUTTONS) {
    if (Node* button = find_child(name)) button->hide();
  }
}

void OverlayMenu::show_on(const char* button_name) {
  if (auto* button = dynamic_cast<Control*>(find_child(button_name))) {
    // Focus is taken only by a visible button, so the openers call show() first. In title mode the
    // load and settings openers have hidden the row, and nothing is focused here.
    if (button->is_visible_in_tree()) button->grab_focus();
  }
}

void OverlayMenu::open_save_menu() {
  SaveMenu* menu = save_menu();
  // Prepared before the overlay and the submenu are shown. The call inside SaveMenu::open() then
  // returns at once, because the thumbnail already counts as prepared.
  if (menu) menu->prepare_thumbnail();
  hide_submenus();
  show_all_buttons();
  show();
  show_on("SaveMenuButton");
  if (menu) menu->open();
}

void OverlayMenu::open_load_menu() {
  hide_submenus();
  show_all_buttons();
  // Undoes the line above for the title, where the row must stay hidden.
  if (_is_title) hide_all_buttons();
  show();
  show_on("LoadMenuButton");
  if (LoadMenu* menu = load_menu()) menu->open();
}

void OverlayMenu::open_settings_menu() {
  hide_submenus();
  show_all_buttons();
  if (_is_title) hide_all_buttons();
  show();
  show_on("SettingsButton");
  if (SettingsMenu* menu = settings_menu()) menu->open();
}

void OverlayMenu::close() {
  // Resetting here makes the next opening prepare a new thumbnail instead of reusing this one.
  if (SaveMenu* menu = save_menu()) menu->reset_thumbnail();
  Menu::close();
}

void OverlayMenu::_on_resume_pressed() {
  close();
  if (SceneManager* manager = scene_manager()) manager->toggle_pause();
}

void OverlayMenu::_on_main_menu_pressed() {
  // On the title the player is already where this button leads, so it only closes the overlay.
  if (_is_title) {
    close();
    return;
  }
  return_to_title();
}

void OverlayMenu::_on_return_pressed() {
  if (!_is_title) {
    // The pause is flipped before close(), because closing picks the pointer mode from the pause
    // state: once unpaused, a menu with _set_mouse_mode_captured captures the pointer.
    if (SceneTree* tree = get_tree()) tree->set_paused(!tree->is_paused());
  }
  close();
}

void OverlayMenu::return_to_title() {
  // Not forced, so a thumbnail already prepared since the last reset is kept.
  if (SaveMenu* menu = save_menu()) menu->prepare_thumbnail();
  if (has_game_services()) {
    File& files = file();
    // The autosave must come before end_timeline, so that it is written while the dialogue is
    // still running. A failure is only logged, and the player still reaches the title.
    const FileError error = files.save_game(files.default_slot_name(), true, ThumbnailMode::StoreOnly);
    if (error != FileError::Ok) {
      log::warning(std::string("Failed to create autosave before returning to title: ") + file_error_name(error));
    }
    DialogueRunner& runner = dialogue_runner();
    if (runner.is_running()) {
      runner.end_timeline(true);
      log::info("Ending Timeline");
    }
  }
  if (SceneManager* manager = scene_manager()) manager->change_scenes(TITLE_SCREEN);
}

}  // namespace zad::game
