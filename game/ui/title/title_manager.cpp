#include "game/ui/title/title_manager.h"

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/platform/platform.h"
#include "engine/platform/project_settings.h"
#include "engine/render/display.h"
#include "engine/render/texture.h"
#include "engine/resources/resource_loader.h"
#include "engine/ui/base_button.h"
#include "engine/ui/gui_input.h"
#include "engine/ui/label.h"
#include "game/common/utils/ui_utils.h"
#include "game/services/file.h"
#include "game/services/global.h"
#include "game/services/services.h"
#include "game/ui/common/color_rect_fade.h"
#include "game/ui/overlay_menu/menu.h"
#include "game/ui/overlay_menu/overlay_menu.h"
#include "narrative/runner/dialogue_runner.h"
#include "narrative/saves/save_store.h"

namespace zad::game {

namespace {
constexpr const char* CURRENT_ROOM = "current_room_name";
}

void TitleManager::bind(ClassBuilder<TitleManager>& b) {
  b.field("_game_scene", &TitleManager::_game_scene);
  b.field("_start_game_room", &TitleManager::_start_game_room);
  b.method("_on_new_game_pressed", &TitleManager::_on_new_game_pressed);
  b.method("_on_continue_pressed", &TitleManager::_on_continue_pressed);
  b.method("_on_load_pressed", &TitleManager::_on_load_pressed);
  b.method("_on_settings_pressed", &TitleManager::_on_settings_pressed);
  b.method("_on_gallery_pressed", &TitleManager::_on_gallery_pressed);
  b.method("_on_credits_pressed", &TitleManager::_on_credits_pressed);
  b.method("_on_exit_pressed", &TitleManager::_on_exit_pressed);
}

Menu* TitleManager::menu_buttons() const { return dynamic_cast<Menu*>(find_child(MENU_BUTTONS)); }

OverlayMenu* TitleManager::overlay_menu() const { return dynamic_cast<OverlayMenu*>(settings_menu()); }

void TitleManager::wire_button(Node* scope, const char* name, void (TitleManager::*action)()) {
  if (!scope) return;
  if (auto* button = dynamic_cast<BaseButton*>(scope->find_child(name))) button->pressed.connect(this, action);
}

void TitleManager::_ready() {
  start_screen();
  // The title has no flashlight: the project's own pointer, even if the story left the torch on.
  if (!UiUtils::is_mobile_platform()) {
    if (Display* display = Display::current()) {
      const std::string image = ProjectSettings::setting_text(UiUtils::DEFAULT_CURSOR_SETTING);
      ResourceLoader* loader = ResourceLoader::current();
      display->set_custom_cursor(!image.empty() && loader ? loader->load_as<Texture>(image) : nullptr);
    }
  }
  // Nothing autosaves on the title; the game screen switches it on again.
  if (has_game_services()) dialogue_runner().saves().set_autosave_enabled(false);

  // The buttons are looked up inside the menu: the overlay menu has buttons of the same names.
  Menu* menu = menu_buttons();
  Node* scope = menu ? static_cast<Node*>(menu) : this;
  if (!scope->find_child(NEW_GAME_BUTTON)) log::warning(std::string("Title screen without a ") + NEW_GAME_BUTTON);
  wire_button(scope, NEW_GAME_BUTTON, &TitleManager::_on_new_game_pressed);
  wire_button(scope, CONTINUE_BUTTON, &TitleManager::_on_continue_pressed);
  wire_button(scope, LOAD_BUTTON, &TitleManager::_on_load_pressed);
  wire_button(scope, SETTINGS_BUTTON, &TitleManager::_on_settings_pressed);
  wire_button(scope, GALLERY_BUTTON, &TitleManager::_on_gallery_pressed);
  wire_button(scope, CREDITS_BUTTON, &TitleManager::_on_credits_pressed);
  wire_button(scope, EXIT_BUTTON, &TitleManager::_on_exit_pressed);
  for (const char* name : {GALLERY_PANEL, CREDITS_PANEL}) {
    if (auto* panel = dynamic_cast<Menu*>(find_child(name))) {
      panel->hide();
      if (auto* back = dynamic_cast<BaseButton*>(panel->find_child(RETURN_BUTTON))) {
        back->pressed.connect(this, [p = Weak<Menu>(panel)] {
          if (Menu* open = p.get()) open->close();
        });
      }
    }
  }

  if (Node* exit = scope->find_child(EXIT_BUTTON)) exit->set_visible(!Platform::current().has_feature("web"));
  if (menu) menu->open();
  if (auto* button = dynamic_cast<BaseButton*>(scope->find_child(CONTINUE_BUTTON))) {
    // Decided once on entering: a slot deleted later from the load menu leaves it as it is.
    const bool can_continue =
        has_game_services() && dialogue_runner().saves().has_slot(dialogue_runner().saves().default_slot_name());
    button->set_disabled(!can_continue);
    button->set_visible(can_continue);
  }
  _register_buttons(this);
  if (auto* version = dynamic_cast<Label*>(find_child(VERSION_LABEL))) {
    version->set_text(ProjectSettings::setting_text("version"));
  }
}

void TitleManager::_on_new_game_pressed() {
  if (!has_game_services()) return;
  DialogueRunner& runner = dialogue_runner();
  runner.timeline_ended.connect(this, [this] { start_new_game(); }, ConnectFlags::Once);
  if (!runner.start(NEW_GAME_TIMELINE)) {
    // Without its timeline a new game still starts; the runner has said what is missing.
    runner.timeline_ended.disconnect(this);
    start_new_game();
  }
}

void TitleManager::start_new_game() {
  log::info("Starting new game...");
  if (_start_game_room.empty()) return;
  DialogueRunner& runner = dialogue_runner();
  SaveStore& store = runner.saves();
  const std::string slot = store.default_slot_name();
  global().current_slot_name = slot;
  runner.clear_state();
  runner.variables().write(CURRENT_ROOM, Value(_start_game_room));
  log::info("Setting starting room to " + _start_game_room);
  // A slot that is not there is fine to delete, and either way the reset makes it anew.
  (void)store.delete_slot(slot);
  (void)store.reset_slot(slot);
  File& files = file();
  (void)store.set_slot_info(slot, Value(files.make_extra_info(ValueDict{{"room", Value(_start_game_room)}})));
  files.reset_visited_history_for_slot(slot);
  change_scenes(_game_scene);
}

void TitleManager::_on_continue_pressed() {
  if (!has_game_services()) return;
  SaveStore& store = dialogue_runner().saves();
  const std::string slot = store.default_slot_name();
  if (!store.has_slot(slot)) return;
  continue_game(slot);
}

Task TitleManager::continue_game(std::string slot) {
  // The slot is loaded once the screen is black, so the title never shows a half-loaded game.
  co_await change_scenes(_game_scene);
  global().current_slot_name = slot;
  const FileError error = file().load_game(slot);
  if (error != FileError::Ok) log::warning("Cannot continue from " + slot + ": " + file_error_name(error));
}

void TitleManager::_on_load_pressed() {
  if (OverlayMenu* overlay = overlay_menu()) {
    overlay->open(menu_buttons());
    overlay->open_load_menu();
  }
}

void TitleManager::_on_settings_pressed() {
  if (OverlayMenu* overlay = overlay_menu()) {
    overlay->open(menu_buttons());
    overlay->open_settings_menu();
  }
}

void TitleManager::open_panel(const char* name) {
  if (auto* panel = dynamic_cast<Menu*>(find_child(name))) panel->open(menu_buttons());
}

void TitleManager::_on_gallery_pressed() { open_panel(GALLERY_PANEL); }

void TitleManager::_on_credits_pressed() { open_panel(CREDITS_PANEL); }

void TitleManager::_on_exit_pressed() {
  if (_exiting) return;
  _exiting = true;
  if (!has_game_services()) {
    quit_after_fade();
    return;
  }
  // The focused Exit button would take Space and Enter, which advance the goodbye lines.
  if (SceneTree* tree = get_tree()) GuiInput::of(*tree).release_focus();
  DialogueRunner& runner = dialogue_runner();
  runner.timeline_ended.connect(this, [this] {
    dialogue_runner().timeline_ended.disconnect(this);
    quit_after_fade();
  });
  if (!runner.start(GOODBYE_TIMELINE)) {
    runner.timeline_ended.disconnect(this);
    quit_after_fade();
  }
}

Task TitleManager::quit_after_fade() {
  if (ColorRectFade* f = fade()) co_await f->to_black();
  if (SceneTree* tree = get_tree()) tree->quit();
}

}  // namespace zad::game
