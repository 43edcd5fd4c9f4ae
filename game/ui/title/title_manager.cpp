#include "game/ui/title/title_manager.h"

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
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
#include "game/story/variable_paths.h"
#include "game/ui/common/color_rect_fade.h"
#include "game/ui/overlay_menu/menu.h"
#include "game/ui/overlay_menu/overlay_menu.h"
#include "narrative/runner/dialogue_runner.h"
#include "narrative/saves/save_store.h"

namespace zad::game {

namespace {
using variable_paths::CURRENT_ROOM_NAME;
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
  if (has_game_services()) {
    DialogueRunner& runner = dialogue_runner();
    runner.timeline_started.connect(this, [this] { step_menu_aside(true); });
    runner.timeline_ended.connect(this, [this] { step_menu_aside(false); });
    if (runner.is_running()) step_menu_aside(true);
  }
}

void TitleManager::_input(InputEvent& event) {
  if (!event.is_action_pressed(CLOSE_PANEL_ACTION)) return;
  // Escape leaves the Gallery and Credits panels as their Return button does.
  for (const char* name : {GALLERY_PANEL, CREDITS_PANEL}) {
    auto* panel = dynamic_cast<Menu*>(find_child(name));
    if (!panel || !panel->is_visible_in_tree()) continue;
    panel->close();
    if (SceneTree* tree = get_tree()) tree->set_input_as_handled();
    return;
  }
}

void TitleManager::_exit_tree() {
  if (!has_game_services()) return;
  dialogue_runner().timeline_started.disconnect(this);
  dialogue_runner().timeline_ended.disconnect(this);
}

void TitleManager::step_menu_aside(bool aside) {
  if (aside == !_stepped_aside.empty()) return;
  if (_step_aside_tween) _step_aside_tween->kill();
  _step_aside_tween = create_tween();
  _step_aside_tween->set_parallel(true);
  if (aside) {
    for (const char* name : {MENU_BUTTONS, LINKS}) {
      auto* item = dynamic_cast<CanvasItem*>(find_child(name));
      if (!item || !item->is_visible()) continue;
      _stepped_aside.emplace_back(item);
      _step_aside_tween->tween_property(item, "modulate", to_value(Color(1, 1, 1, 0)), STEP_ASIDE_SECONDS);
    }
    // Gone, not only see-through: nothing under the text box takes a click meanwhile.
    _step_aside_tween->chain().tween_callback([this] {
      for (const Weak<CanvasItem>& w : _stepped_aside) {
        if (CanvasItem* item = w.get()) item->hide();
      }
    });
    return;
  }
  // Only what stepped aside comes back: a panel opened since keeps the menu hidden.
  for (const Weak<CanvasItem>& w : _stepped_aside) {
    if (CanvasItem* item = w.get()) {
      item->show();
      _step_aside_tween->tween_property(item, "modulate", to_value(Color(1, 1, 1, 1)), STEP_ASIDE_SECONDS);
    }
  }
  _stepped_aside.clear();
}

void TitleManager::_on_new_game_pressed() {
  if (!has_game_services()) return;
  DialogueRunner& runner = dialogue_runner();
  runner.timeline_ended.connect(
      this, [this] { start_new_game(); }, ConnectFlags::Once);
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
  runner.variables().write(CURRENT_ROOM_NAME, Value(_start_game_room));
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
  // A slot that does not read keeps the player on the title, with the popup saying so.
  if (file().check_game(slot) != FileError::Ok) co_return;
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
