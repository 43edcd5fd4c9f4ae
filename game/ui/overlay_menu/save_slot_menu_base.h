#pragma once
// SaveSlotMenuBase: what the save and load menus share: the slot names of the runner's save store
// in one order (the default slot first, then numbered "Save N" slots by number, then the rest by
// name), display names, building tiles from the tile scene into the grid (child "Grid"), and
// thumbnails read one per frame after the tiles appear. Every refresh starts a new thumbnail
// request; an older loading stops as soon as a newer one has begun.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/task.h"
#include "engine/ui/control.h"

namespace zad::game {

class SaveSlot;

class SaveSlotMenuBase : public Registered<SaveSlotMenuBase, Control> {
public:
  static constexpr const char* TYPE_NAME = "SaveSlotMenuBase";
  static void bind(ClassBuilder<SaveSlotMenuBase>& b);

  static constexpr const char* SAVE_SLOT_NAME_KEY = "SAVE_SLOT_NAME";
  static constexpr const char* SLOT_PREFIX = "Save ";

  SaveSlotMenuBase();

  // Settings: the tile scene and the grid (a node path).
  std::string _save_slot_scene = "ui/overlay_menu/save_slot.json";
  std::string _grid = "Grid";

  using ThumbnailQueue = std::vector<std::pair<std::string, Weak<SaveSlot>>>;

  // "Save 12" -> 12 (one leading "Save " removed, blanks trimmed); -1 when not a number.
  static int slot_number(const std::string& slot_name);
  static std::vector<std::string> sort_slot_names(std::vector<std::string> names, const std::string& default_slot);
  // SAVE_SLOT_NAME with its {number} for numbered slots, else the slot name's translation.
  static std::string slot_display_name(const std::string& slot_name);

  std::vector<std::string> _get_sorted_slot_names() const;
  int _get_slot_number(const std::string& slot_name) const { return slot_number(slot_name); }
  std::string _get_slot_display_name(const std::string& slot_name) const { return slot_display_name(slot_name); }
  uint64_t _begin_thumbnail_request() { return ++_thumbnail_request; }
  Task _start_thumbnail_loading(ThumbnailQueue queue, uint64_t request);

  uint64_t thumbnail_request() const { return _thumbnail_request; }
  Control* grid() const;
  std::vector<SaveSlot*> tiles() const;
  SaveSlot* tile(const std::string& slot_name) const;

protected:
  void clear_tiles();
  // A new tile from the tile scene, set up and added to the grid (null when it cannot be built).
  SaveSlot* add_tile(const std::string& slot_name, bool enable_delete);

private:
  uint64_t _thumbnail_request = 0;
};

}  // namespace zad::game
