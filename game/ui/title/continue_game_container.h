#pragma once
// ContinueGameContainer: the tile beside the title's buttons. It shows the autosave (the default
// slot) as a title save tile when that slot has a thumbnail, and a new-game tile otherwise; it is
// rebuilt on entering and whenever a menu closes (a load menu may have erased the slot). Pressing
// the save tile continues the game through the title manager, its parent; pressing the new-game
// tile starts a new game. Nothing listens to the save tile's delete request.
//
// It owns the one tile it shows and lives with the title.

#include <memory>
#include <string>

#include "engine/core/task.h"
#include "engine/ui/control.h"

namespace zad {
class Texture;
}

namespace zad::game {

class SaveSlot;
class TitleManager;

class ContinueGameContainer : public Registered<ContinueGameContainer, Control> {
public:
  static constexpr const char* TYPE_NAME = "continue_game_container";
  static void bind(ClassBuilder<ContinueGameContainer>& b);

  static constexpr const char* SAVE_TILE = "ContinueSaveSlot";
  static constexpr const char* NEW_GAME_TILE = "NewGameSlot";

  // Settings.
  std::string _new_game_image;  // the new-game tile's image; empty: none
  std::string _save_slot_scene = "ui/title/title_save_slot.json";
  std::string _new_game_slot_scene = "ui/title/new_game_slot.json";

  // Builds the tile anew in place of the one shown.
  void refresh();
  // The tile shown, if any.
  SaveSlot* tile() const;
  bool shows_save() const { return _shows_save; }

  void _ready() override;
  void _translation_changed() override;

private:
  SaveSlot* make_tile(const std::string& scene_path, const char* name);
  Task fill_save_tile(Weak<SaveSlot> tile, std::string slot, std::shared_ptr<Texture> thumbnail);
  Task fill_new_game_tile(Weak<SaveSlot> tile);
  TitleManager* title_manager() const;

  bool _shows_save = false;
};

}  // namespace zad::game
