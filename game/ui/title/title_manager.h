#pragma once
// TitleManager: the title screen's SceneManager and its menu actions. It wires the buttons of
// its menu ("MenuButtons", a Menu): New game plays "title_new_game", then resets the default slot
// to the start room and changes to the game screen; Continue changes to the game screen and loads
// the default slot; Load and Settings open the title's OverlayMenu with the menu as its way back;
// Gallery and Credits open their panels (Menus with a ReturnButton); Exit plays "title_goodbye",
// fades to black and quits (no Exit on the web build). It also shows the build's version string.
//
// It owns nothing beyond its scene's nodes and lives until the screen is swapped.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/core/tween.h"
#include "engine/render/canvas_item.h"
#include "game/stages/scene_manager.h"
#include "game/story/timeline_names.h"

namespace zad::game {

class Menu;
class OverlayMenu;

class TitleManager : public Registered<TitleManager, SceneManager> {
public:
  static constexpr const char* TYPE_NAME = "title_manager";
  static void bind(ClassBuilder<TitleManager>& b);

  static constexpr const char* NEW_GAME_TIMELINE = timeline_names::title::TITLE_NEW_GAME;
  static constexpr const char* GOODBYE_TIMELINE = timeline_names::title::TITLE_GOODBYE;
  static constexpr const char* MENU_BUTTONS = "MenuButtons";
  static constexpr const char* NEW_GAME_BUTTON = "NewGameButton";
  static constexpr const char* CONTINUE_BUTTON = "ContinueButton";
  static constexpr const char* LOAD_BUTTON = "LoadButton";
  static constexpr const char* SETTINGS_BUTTON = "SettingsButton";
  static constexpr const char* GALLERY_BUTTON = "GalleryButton";
  static constexpr const char* CREDITS_BUTTON = "CreditsButton";
  static constexpr const char* EXIT_BUTTON = "ExitButton";
  static constexpr const char* GALLERY_PANEL = "GalleryPanel";
  static constexpr const char* CREDITS_PANEL = "CreditsPanel";
  static constexpr const char* RETURN_BUTTON = "ReturnButton";
  static constexpr const char* VERSION_LABEL = "VersionLabel";
  static constexpr const char* LINKS = "Links";
  static constexpr const char* CLOSE_PANEL_ACTION = "ui_cancel";
  // How long the menu takes to step aside for the title's narration and to come back.
  static constexpr double STEP_ASIDE_SECONDS = 0.25;

  // Settings.
  std::string _game_scene = "stages/main_scene/game";
  std::string _start_game_room = "apartment/hallway/hallway";

  // Starts the new-game timeline; the rest runs when it ends.
  void _on_new_game_pressed();
  // Changes to the game screen, then loads the default slot; nothing without that slot.
  void _on_continue_pressed();
  void _on_load_pressed();
  void _on_settings_pressed();
  void _on_gallery_pressed();
  void _on_credits_pressed();
  // Plays the goodbye timeline, then fades to black and quits.
  void _on_exit_pressed();

  // Changes to the game screen, then, once the screen is black, loads the slot. The continue
  // tile of the title (continue_game_container) uses it too.
  Task continue_game(std::string slot);

  Menu* menu_buttons() const;
  OverlayMenu* overlay_menu() const;

  void _ready() override;
  void _exit_tree() override;
  void _input(InputEvent& event) override;

private:
  // While a timeline plays on the title its text box would cover the menu and the links: they
  // fade out and come back when it ends.
  void step_menu_aside(bool aside);
  void start_new_game();
  Task quit_after_fade();
  void open_panel(const char* name);
  void wire_button(Node* scope, const char* name, void (TitleManager::*action)());

  bool _exiting = false;
  std::vector<Weak<CanvasItem>> _stepped_aside;
  std::shared_ptr<Tween> _step_aside_tween;
};

}  // namespace zad::game
