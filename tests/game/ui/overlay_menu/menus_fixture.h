/*
 * Gives the menu tests a running game tree whose scenes are written from the JSON strings kept
 * here. Constructing the fixture writes the tile scene and starts the services; a test then calls
 * show() to write and open the overlay screen and reaches its nodes through overlay(). The
 * constructor opens no screen, so show() has to come before overlay(). The title and the game
 * variant differ in one property, _is_title.
 */
#pragma once
// MenusTest: a game test tree with a small overlay menu scene (button row, the three submenus,
// popups) and a plain save tile, for the menu tests.

#include <string>

#include "engine/ui/button.h"
#include "game/game_test_tree.h"
#include "game/stages/scene_manager.h"
#include "game/ui/overlay_menu/overlay_menu.h"

namespace zad::game {

class MenusTest : public testing::GameTestTree {
protected:
  // The sizes matter to the mouse tests: the delete button covers the top left 30 by 30, so a
  // press at (15, 15) meets it and one at (100, 120) only the tile. One test finds the uid in this
  // text and replaces its 15 characters, so a changed uid has to be changed there too.
  static constexpr const char* TILE = R"({"uid": "uid://save_slot", "root": {"name": "SaveSlot", "type": "SaveSlot",
    "properties": {"custom_minimum_size": [200, 150]},
    "children": [
      {"name": "Image", "type": "TextureRect", "properties": {"size": [200, 100]}},
      {"name": "SlotNameLabel", "type": "Label"},
      {"name": "SlotInfoLabel", "type": "Label"},
      {"name": "DeleteButton", "type": "TextureButton", "properties": {"size": [30, 30]}}]}})";

  // The flag goes in as a bare true or false, since quotes would make it a JSON string.
  // MenuButtons sits beside the overlay, not inside it, so that it can be handed to open() as the
  // way back.
  static std::string overlay_scene(bool title) {
    return std::string(R"({"uid": "uid://overlay_test", "root": {"name": "Screen", "type": "SceneManager",
      "children": [
       {"name": "MenuButtons", "type": "Menu", "properties": {"size": [100, 100]}},
       {"name": "OverlayMenu", "type": "OverlayMenu", "properties": {"size": [1920, 1080], "_is_title": )") +
           (title ? "true" : "false") + R"(},
        "children": [
         {"name": "SaveMenuButton", "type": "Button", "properties": {"position": [0, 0], "size": [100, 50]}},
         {"name": "LoadMenuButton", "type": "Button", "properties": {"position": [100, 0], "size": [100, 50]}},
         {"name": "SettingsButton", "type": "Button", "properties": {"position": [200, 0], "size": [100, 50]}},
         {"name": "ResumeButton", "type": "Button", "properties": {"position": [300, 0], "size": [100, 50]}},
         {"name": "MainMenuButton", "type": "Button", "properties": {"position": [400, 0], "size": [100, 50]}},
         {"name": "MMenuButton", "type": "Button", "properties": {"position": [500, 0], "size": [100, 50]}},
         {"name": "ReturnButton", "type": "Button", "properties": {"position": [600, 0], "size": [100, 50]}},
         {"name": "SaveMenu", "type": "SaveMenu", "properties": {"position": [0, 100], "size": [1900, 900]},
          "children": [{"name": "Grid", "type": "GridContainer", "properties": {"columns": 4}}]},
         {"name": "LoadMenu", "type": "LoadMenu", "properties": {"position": [0, 100], "size": [1900, 900]},
          "children": [{"name": "Grid", "type": "GridContainer", "properties": {"columns": 4}}]},
         {"name": "SettingsMenu", "type": "SettingsMenu", "properties": {"position": [0, 100], "size": [1900, 900]}},
         {"name": "Popups", "type": "popups", "children": [
           {"name": "UnsavedWarning", "type": "WarningPopup", "children": [
             {"name": "OkButton", "type": "Button"}, {"name": "BackButton", "type": "Button"}]},
           {"name": "DeleteWarning", "type": "WarningPopup", "children": [
             {"name": "OkButton", "type": "Button"}, {"name": "BackButton", "type": "Button"}]},
           {"name": "OverwriteWarning", "type": "WarningPopup", "children": [
             {"name": "OkButton", "type": "Button"}, {"name": "BackButton", "type": "Button"}]}]}
        ]}]}})";
  }

  // Derived fixtures run their own constructors after this one, so they find the services started.
  MenusTest() {
    write_content("ui/overlay_menu/save_slot.json", TILE);
    start_services();
    frames(2);  // File's delayed start
  }

  // May be called again in one test to replace the screen. A failed assertion only leaves this
  // helper, not the test.
  void show(bool title) {
    write_content("test/overlay.json", overlay_scene(title));
    ASSERT_TRUE(game::SceneManager::show_screen(tree, "test/overlay"));
    frames(1);
  }

  // Searched anew on every call, so it is not tied to the screen of an earlier show().
  OverlayMenu* overlay() const { return dynamic_cast<OverlayMenu*>(tree.root()->find_child("OverlayMenu")); }
};

}  // namespace zad::game
