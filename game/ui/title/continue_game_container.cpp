/*
 * Keeps the title's tile in step with the default save slot. refresh retires the current tile,
 * looks for a thumbnail, builds either a save tile or a new-game tile, and starts a task that
 * fills in the rest one frame later. The press handlers look up the title manager only when
 * pressed, by walking up the parents. _shows_save records which kind was chosen last, and a
 * language change reads it to pick the text to translate.
 */
#include "game/ui/title/continue_game_container.h"

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/resources/packed_scene.h"
#include "engine/resources/resource_loader.h"
#include "game/services/events.h"
#include "game/services/file.h"
#include "game/services/global.h"
#include "game/services/services.h"
#include "game/ui/overlay_menu/save_slot.h"
#include "game/ui/title/title_manager.h"
#include "narrative/runner/dialogue_runner.h"
#include "narrative/saves/save_store.h"

namespace zad::game {

void ContinueGameContainer::bind(ClassBuilder<ContinueGameContainer>& b) {
  b.field("_new_game_image", &ContinueGameContainer::_new_game_image);
  b.field("_save_slot_scene", &ContinueGameContainer::_save_slot_scene);
  b.field("_new_game_slot_scene", &ContinueGameContainer::_new_game_slot_scene);
  b.method("refresh", &ContinueGameContainer::refresh);
}

void ContinueGameContainer::_ready() {
  // Without the game services there is no menu signal to follow, and the refresh below ends up
  // with the new-game tile.
  if (has_game_services()) events().ui.menu_closed.connect(this, &ContinueGameContainer::refresh);
  refresh();
}

void ContinueGameContainer::_translation_changed() {
  // The tile shows its name as given; the first start's language choice comes after the build.
  if (SaveSlot* t = tile()) t->set_slot_display_name(tr(_shows_save ? t->slot_name : std::string("TITLE_NEW_GAME")));
}

TitleManager* ContinueGameContainer::title_manager() const {
  for (Node* n = parent(); n; n = n->parent()) {
    if (auto* title = dynamic_cast<TitleManager*>(n)) return title;
  }
  return nullptr;
}

// The two names are how the current tile is recognised; refresh renames a retired tile, so it is
// not found here while it waits to be freed.
SaveSlot* ContinueGameContainer::tile() const {
  if (auto* t = dynamic_cast<SaveSlot*>(find_child(SAVE_TILE, false))) return t;
  return dynamic_cast<SaveSlot*>(find_child(NEW_GAME_TILE, false));
}

SaveSlot* ContinueGameContainer::make_tile(const std::string& scene_path, const char* name) {
  ResourceLoader* loader = ResourceLoader::current();
  std::shared_ptr<PackedScene> scene = loader ? loader->load_as<PackedScene>(scene_path) : nullptr;
  if (!scene) return nullptr;  // the loader has said what is wrong with the file
  std::unique_ptr<Node> node = scene->instantiate();
  // Checked while the unique_ptr still owns the node, so a scene with another root type is
  // destroyed on return and never joins the tree.
  if (!dynamic_cast<SaveSlot*>(node.get())) {
    log::warning("The title tile scene '" + scene_path + "' is not a SaveSlot");
    return nullptr;
  }
  node->set_name(name);
  return static_cast<SaveSlot*>(add_child(std::move(node)));
}

void ContinueGameContainer::refresh() {
  // The old tile may be the one whose press led here: it goes at the end of the frame, and its
  // name is freed at once for the new one.
  if (SaveSlot* old = tile()) {
    // For example, "NewGameSlot" becomes "NewGameSlot_old", which tile() no longer matches.
    old->set_name(old->name() + "_old");
    old->hide();
    old->queue_free();
  }
  std::string slot;
  std::shared_ptr<Texture> thumbnail;
  if (has_game_services()) {
    SaveStore& store = dialogue_runner().saves();
    slot = store.default_slot_name();
    // An existing slot is not enough: without a thumbnail the pointer stays null and the new-game
    // tile is built.
    if (store.has_slot(slot)) thumbnail = store.slot_thumbnail(slot);
  }
  // Set before the tile is built, so it can be true while tile() returns null because the scene
  // failed to load.
  _shows_save = thumbnail != nullptr;
  if (_shows_save) {
    SaveSlot* t = make_tile(_save_slot_scene, SAVE_TILE);
    if (!t) return;
    t->set_slot_name(slot, false);
    t->pressed.connect(this, [this](const std::string& name) {
      if (TitleManager* title = title_manager()) title->continue_game(name);
    });
    // The task gets a weak pointer because another refresh may free this tile before the task
    // resumes.
    fill_save_tile(Weak<SaveSlot>(t), slot, std::move(thumbnail));
  } else {
    SaveSlot* t = make_tile(_new_game_slot_scene, NEW_GAME_TILE);
    if (!t) return;
    t->set_slot_name("NEW_GAME", false);
    t->set_slot_display_name(tr("TITLE_NEW_GAME"));
    t->pressed.connect(this, [this](const std::string&) {
      if (TitleManager* title = title_manager()) title->_on_new_game_pressed();
    });
    fill_new_game_tile(Weak<SaveSlot>(t));
  }
}

// The slot name and thumbnail are taken by value, since refresh has returned and its locals are
// gone when the task resumes.
Task ContinueGameContainer::fill_save_tile(Weak<SaveSlot> tile, std::string slot, std::shared_ptr<Texture> thumbnail) {
  co_await next_frame();
  SaveSlot* t = tile.get();
  if (!t || !has_game_services()) co_return;
  SaveStore& store = dialogue_runner().saves();
  t->set_slot_name(slot, false);
  t->set_slot_display_name(tr(slot));
  t->set_slot_image_texture(std::move(thumbnail));
  t->set_extra_info(store.slot_info(slot));
}

Task ContinueGameContainer::fill_new_game_tile(Weak<SaveSlot> tile) {
  co_await next_frame();
  SaveSlot* t = tile.get();
  if (!t) co_return;
  // With no path or no loader this stays null and is still passed to the setter, so the result
  // depends on the tile's class; a TitleSaveSlot keeps the image it has.
  std::shared_ptr<Texture> image;
  if (!_new_game_image.empty()) {
    if (ResourceLoader* loader = ResourceLoader::current()) image = loader->load_as<Texture>(_new_game_image);
  }
  t->set_slot_image_texture(std::move(image));
}

}  // namespace zad::game
