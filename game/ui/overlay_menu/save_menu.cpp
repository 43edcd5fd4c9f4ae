/*
 * Lists the slots to save into, with a tile for a new save in front, and writes the chosen one. A
 * new save is written at once, while an existing slot is first confirmed through a popup, its name
 * waiting in _overwrite_slot_name. Neither path refreshes the tiles itself: the save_completed
 * signal does, through on_save_completed. The thumbnail is prepared once per opening and kept
 * until reset_thumbnail.
 */
#include "game/ui/overlay_menu/save_menu.h"

#include "engine/core/log.h"
#include "engine/i18n/translation_server.h"
#include "game/services/events.h"
#include "game/services/file.h"
#include "game/services/services.h"
#include "game/ui/overlay_menu/save_slot.h"
#include "narrative/runner/dialogue_runner.h"
#include "narrative/saves/save_store.h"

namespace zad::game {

void SaveMenu::bind(ClassBuilder<SaveMenu>& b) {
  b.field("save_idx", &SaveMenu::save_idx);
  b.method("open", &SaveMenu::open);
  b.method_raw("update_saves", [](SaveMenu& self, const ValueList&) {
    self.update_saves();
    return CallResult::success();
  });
  b.method("prepare_thumbnail", &SaveMenu::prepare_thumbnail, {"force"}, {Value(false)});
  b.method("reset_thumbnail", &SaveMenu::reset_thumbnail);
  b.method("_on_overwrite_confirmed", &SaveMenu::_on_overwrite_confirmed);
  b.method("_on_overwrite_canceled", &SaveMenu::_on_overwrite_canceled);
}

void SaveMenu::_enter_tree() {
  // The check keeps a second entry from connecting twice, which would rebuild the tiles twice for
  // each save.
  if (has_game_services() && !file().save_completed.is_connected(this)) {
    file().save_completed.connect(this, [this](const std::string& slot, bool is_autosave, int error) {
      on_save_completed(slot, is_autosave, error);
    });
  }
  hide();
}

void SaveMenu::_exit_tree() {
  if (has_game_services()) file().save_completed.disconnect(this);
}

void SaveMenu::prepare_thumbnail(bool force) {
  // Later calls do nothing until reset_thumbnail, unless forced, so the image from before the menu
  // appeared is not replaced.
  if (_thumbnail_prepared && !force) return;
  if (has_game_services()) file().prepare_save_thumbnail(force);
  _thumbnail_prepared = true;
}

void SaveMenu::reset_thumbnail() {
  _thumbnail_prepared = false;
  if (has_game_services()) file().reset_prepared_thumbnail();
}

void SaveMenu::open() {
  prepare_thumbnail();
  update_saves();
  show();
}

Task SaveMenu::update_saves() {
  co_await next_frame();
  const uint64_t request = _begin_thumbnail_request();
  clear_tiles();
  // Counted afresh on each rebuild from the slots that exist now.
  save_idx = 0;
  ThumbnailQueue queue;
  if (SaveSlot* fresh = add_tile(NEW_SAVE, false)) {
    const TranslationServer* server = TranslationServer::current();
    // Without a translation server the tile shows the untranslated key.
    fresh->set_slot_display_name(server ? server->tr(NEW_SAVE) : NEW_SAVE);
    if (has_game_services()) {
      if (const auto& prepared = dialogue_runner().saves().latest_thumbnail()) fresh->set_slot_image_texture(prepared);
    }
    fresh->pressed.connect(this, [this](const std::string&) { make_new_save(); });
  }
  if (!has_game_services()) co_return;
  const SaveStore& store = dialogue_runner().saves();
  for (const std::string& slot : _get_sorted_slot_names()) {
    const int number = slot_number(slot);
    // Ends one above the highest number: slots 0, 3 and 1 take save_idx to 1, 4 and 4, so the next
    // save is number 4 and the gap at 2 stays free. Negative numbers are passed over.
    if (number >= 0 && number >= save_idx) save_idx = number + 1;
    SaveSlot* t = add_tile(slot, false);
    if (!t) continue;
    t->set_extra_info(store.slot_info(slot));
    queue.emplace_back(slot, Weak<SaveSlot>(t));
    t->pressed.connect(this, [this](const std::string& slot) { ask_overwrite(slot); });
  }
  if (!queue.empty()) _start_thumbnail_loading(std::move(queue), request);
}

void SaveMenu::make_new_save() {
  const std::string slot = std::string(SLOT_PREFIX) + std::to_string(save_idx);
  // Raised at once, because the rebuild comes a frame or more later and a second press before it
  // must not reuse the name. After a failed save the number stays skipped until the next rebuild.
  ++save_idx;
  if (!has_game_services()) return;
  const FileError error = file().save_game(slot, false, ThumbnailMode::StoreOnly);
  if (error != FileError::Ok) log::warning("Failed to save slot '" + slot + "': " + file_error_name(error));
}

void SaveMenu::ask_overwrite(const std::string& slot_name) {
  // Kept here because the popup's answers carry no slot name; both of them clear it again.
  _overwrite_slot_name = slot_name;
  if (has_game_services()) {
    events().popup.show_overwrite_warning.emit(
        {this, [this] { _on_overwrite_confirmed(); }, [this] { _on_overwrite_canceled(); }});
  }
}

void SaveMenu::_on_overwrite_confirmed() {
  if (!_overwrite_slot_name.empty() && has_game_services()) {
    const FileError error = file().save_game(_overwrite_slot_name, false, ThumbnailMode::StoreOnly);
    if (error != FileError::Ok) {
      log::warning("Failed to overwrite slot '" + _overwrite_slot_name + "': " + file_error_name(error));
    }
  }
  // Cleared after a failure too, so a repeated confirmation writes nothing.
  _overwrite_slot_name.clear();
}

void SaveMenu::_on_overwrite_canceled() { _overwrite_slot_name.clear(); }

void SaveMenu::on_save_completed(const std::string& slot_name, bool is_autosave, int error) {
  // Autosaves and failed saves leave the tiles as they are.
  if (is_autosave || error != static_cast<int>(FileError::Ok) || slot_name.empty()) return;
  update_saves();
}

}  // namespace zad::game
