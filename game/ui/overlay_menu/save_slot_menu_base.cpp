/*
 * Orders the store's slots, names them for the player and fills the grid with tiles, whose
 * thumbnails follow over later frames. A refresh built on these helpers clears the old tiles, adds
 * one per sorted name, takes a new number from _begin_thumbnail_request and hands it to the
 * loading coroutine with the queue. That number is the only link between refreshes: a loader whose
 * number is no longer current stops by itself.
 */
#include "game/ui/overlay_menu/save_slot_menu_base.h"

#include <algorithm>
#include <charconv>

#include "engine/core/log.h"
#include "engine/i18n/translation_server.h"
#include "engine/resources/packed_scene.h"
#include "engine/resources/resource_loader.h"
#include "game/services/services.h"
#include "game/ui/overlay_menu/save_slot.h"
#include "narrative/runner/dialogue_runner.h"
#include "narrative/saves/save_store.h"

namespace zad::game {

void SaveSlotMenuBase::bind(ClassBuilder<SaveSlotMenuBase>& b) {
  b.field("_save_slot_scene", &SaveSlotMenuBase::_save_slot_scene);
  b.field("_grid", &SaveSlotMenuBase::_grid);
}

SaveSlotMenuBase::SaveSlotMenuBase() { mouse_filter = MouseFilter::Pass; }

int SaveSlotMenuBase::slot_number(const std::string& slot_name) {
  // The 5 is the length of SLOT_PREFIX and must change with it.
  std::string rest = slot_name.rfind(SLOT_PREFIX, 0) == 0 ? slot_name.substr(5) : slot_name;
  const size_t begin = rest.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return -1;
  const size_t end = rest.find_last_not_of(" \t\r\n");
  rest = rest.substr(begin, end - begin + 1);
  const char* first = rest.data();
  const char* last = first + rest.size();
  // from_chars accepts a minus but no plus, so a leading plus is skipped by hand.
  if (*first == '+') ++first;
  long long number = 0;
  auto [ptr, ec] = std::from_chars(first, last, number);
  // The whole text must be used up and fit a non-negative int: "Save 12" gives 12, while "Save
  // 12b", "Save -3" and "Save 3000000000" all give -1.
  if (ec != std::errc{} || ptr != last || number < 0 || number > INT32_MAX) return -1;
  return static_cast<int>(number);
}

std::vector<std::string> SaveSlotMenuBase::sort_slot_names(std::vector<std::string> names,
                                                           const std::string& default_slot) {
  std::stable_sort(names.begin(), names.end(), [&default_slot](const std::string& a, const std::string& b) {
    if (!default_slot.empty()) {
      // With the default slot on both sides this returns false, which keeps the ordering strict as
      // std::stable_sort requires.
      if (a == default_slot || b == default_slot) return a == default_slot && b != default_slot;
    }
    const int na = slot_number(a);
    const int nb = slot_number(b);
    // Numbered names go before the rest, so "Save 2", "Save 10", "intro" stay in that order. Equal
    // numbers, such as "Save 1" and "Save 01", fall through to the text comparison.
    if ((na >= 0) != (nb >= 0)) return na >= 0;
    if (na >= 0 && na != nb) return na < nb;
    return a < b;
  });
  return names;
}

std::string SaveSlotMenuBase::slot_display_name(const std::string& slot_name) {
  const TranslationServer* server = TranslationServer::current();
  const int number = slot_number(slot_name);
  if (number >= 0) {
    const ValueDict args{{"number", Value(static_cast<int64_t>(number))}};
    return server ? server->tr_format(SAVE_SLOT_NAME_KEY, args) : TranslationServer::format("Save {number}", args);
  }
  return server ? server->tr(slot_name) : slot_name;
}

std::vector<std::string> SaveSlotMenuBase::_get_sorted_slot_names() const {
  if (!has_game_services()) return {};
  const SaveStore& store = dialogue_runner().saves();
  return sort_slot_names(store.slot_names(), store.default_slot_name());
}

// Without a Control at the _grid path the menu itself holds the tiles, so callers never get null.
Control* SaveSlotMenuBase::grid() const {
  auto* found = get_node_as<Control>(_grid);
  return found ? found : const_cast<SaveSlotMenuBase*>(this);
}

std::vector<SaveSlot*> SaveSlotMenuBase::tiles() const {
  std::vector<SaveSlot*> out;
  Control* container = grid();
  for (size_t i = 0; i < container->child_count(); ++i) {
    // A tile queued for deletion is still a child, but it must not be found by name or counted as
    // present.
    if (auto* tile = dynamic_cast<SaveSlot*>(container->child(i)); tile && !tile->is_queued_for_deletion()) {
      out.push_back(tile);
    }
  }
  return out;
}

SaveSlot* SaveSlotMenuBase::tile(const std::string& slot_name) const {
  for (SaveSlot* t : tiles()) {
    if (t->slot_name == slot_name) return t;
  }
  return nullptr;
}

void SaveSlotMenuBase::clear_tiles() {
  // Refreshes run a frame after their request, never inside a tile's own signal, so the tiles can
  // go at once and the new ones take their places in this frame.
  Control* container = grid();
  // tiles() returns its own list, so removing children does not disturb the loop.
  for (SaveSlot* t : tiles()) (void)container->remove_child(t);
}

SaveSlot* SaveSlotMenuBase::add_tile(const std::string& slot_name, bool enable_delete) {
  ResourceLoader* loader = ResourceLoader::current();
  if (!loader) return nullptr;
  std::shared_ptr<PackedScene> scene = loader->load_as<PackedScene>(_save_slot_scene);
  if (!scene) return nullptr;
  std::unique_ptr<Node> node = scene->instantiate();
  auto* tile = dynamic_cast<SaveSlot*>(node.get());
  if (!tile) {
    log::warning("The save tile scene '" + _save_slot_scene + "' is not a SaveSlot");
    return nullptr;
  }
  // Name, delete flag and display name are set before add_child, so the tile has its final values
  // when it becomes ready. The raw tile pointer stays usable after the move because the grid then
  // owns the node.
  node->set_name("SaveSlot_" + slot_name);
  tile->set_slot_name(slot_name, enable_delete);
  tile->set_slot_display_name(slot_display_name(slot_name));
  grid()->add_child(std::move(node));
  return tile;
}

// The queue is taken by value because the coroutine goes on after the caller has returned.
Task SaveSlotMenuBase::_start_thumbnail_loading(ThumbnailQueue queue, uint64_t request) {
  co_await next_frame();
  for (auto& [slot, weak_tile] : queue) {
    // Checked again after each wait, since a newer request can begin between two frames.
    if (_thumbnail_request != request) co_return;
    // The weak reference gives null once the tile is gone; such entries are skipped without
    // spending a frame.
    SaveSlot* t = weak_tile.get();
    if (!t || !has_game_services()) continue;
    if (std::shared_ptr<Texture> image = dialogue_runner().saves().slot_thumbnail(slot)) {
      t->set_slot_image_texture(std::move(image));
    }
    co_await next_frame();
  }
}

}  // namespace zad::game
