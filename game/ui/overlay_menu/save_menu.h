#pragma once
// SaveMenu: the pause menu's save submenu. A new-save tile (slot "NEW_SAVE") comes first, then one
// tile per slot; pressing the new-save tile saves to "Save <save_idx>", pressing a slot asks
// through the overwrite popup. The list is rebuilt on every open and after each completed manual
// save. The menu prepares the thumbnail before the overlay shows (so a save shows the game, not
// the menu) and forgets it when the overlay closes.

#include <string>

#include "engine/core/task.h"
#include "game/ui/overlay_menu/save_slot_menu_base.h"

namespace zad::game {

class SaveMenu : public Registered<SaveMenu, SaveSlotMenuBase> {
public:
  static constexpr const char* TYPE_NAME = "SaveMenu";
  static void bind(ClassBuilder<SaveMenu>& b);

  static constexpr const char* NEW_SAVE = "NEW_SAVE";

  int save_idx = 0;

  void open();
  Task update_saves();
  void prepare_thumbnail(bool force = false);
  void reset_thumbnail();
  // The new-save tile's action: the next "Save N", counted up at once.
  void make_new_save();
  void ask_overwrite(const std::string& slot_name);
  void _on_overwrite_confirmed();
  void _on_overwrite_canceled();

  bool thumbnail_prepared() const { return _thumbnail_prepared; }
  const std::string& overwrite_slot_name() const { return _overwrite_slot_name; }

  void _enter_tree() override;
  void _exit_tree() override;

private:
  void on_save_completed(const std::string& slot_name, bool is_autosave, int error);

  bool _thumbnail_prepared = false;
  std::string _overwrite_slot_name;
};

}  // namespace zad::game
