/*
 * Works out whether one gallery entry is locked and paints it to match. sync() settles the lock
 * state and hands over to apply(), which sets the icon, the picture and the title colour; a change
 * of selection goes straight to apply(), as it has no bearing on the lock. _ready() has to come
 * first, because it captures the scene's own title colour and picture, which apply() puts back on
 * unlocking.
 */
#include "game/ui/gallery/scene_gallery_item.h"

#include "engine/input/input_event.h"
#include "engine/render/texture.h"
#include "engine/resources/resource_loader.h"
#include "engine/scene2d/texture_rect.h"
#include "engine/ui/label.h"
#include "game/services/file.h"
#include "game/services/services.h"

namespace zad::game {

void SceneGalleryItem::bind(ClassBuilder<SceneGalleryItem>& b) {
  b.field("_title_text", &SceneGalleryItem::_title_text);
  b.field("_scene_uid", &SceneGalleryItem::_scene_uid);
  b.field("_locked_image", &SceneGalleryItem::_locked_image);
  b.read_only("unlocked", &SceneGalleryItem::is_unlocked);
  b.read_only("selected", &SceneGalleryItem::is_selected);
  b.read_only("title_color", &SceneGalleryItem::title_color);
}

void SceneGalleryItem::_ready() {
  auto* title = dynamic_cast<Label*>(find_child(TITLE, false));
  if (title) {
    title->set_text(_title_text);
    _base_title_color = title->modulate;
  }
  // Must be read before sync(): apply() overwrites this texture, so a later read could keep the
  // locked picture as the entry's own.
  if (auto* details = dynamic_cast<TextureRect*>(find_child(DETAILS, false))) _base_details = details->get_texture();
  if (ResourceLoader* loader = ResourceLoader::current(); loader && !_locked_image.empty()) {
    _locked_texture = loader->load_as<Texture>(_locked_image);
  }
  _set_up = true;
  sync();
}

void SceneGalleryItem::_visibility_changed() {
  // Before _ready() the base picture is not captured yet, so painting an unlocked entry then would
  // wipe it.
  if (_set_up && is_visible_in_tree()) sync();
}

void SceneGalleryItem::sync() {
  if (_forced) {
    _unlocked = true;
  } else {
    // An entry without a uid stays locked; "attic" would look up "scenes/attic".
    _unlocked = !_scene_uid.empty() && has_game_services() && file().is_unlockable_unlocked(UNLOCK_PREFIX + _scene_uid);
  }
  apply();
}

Color SceneGalleryItem::title_color() const {
  // Tested before selection, so a selected but locked entry stays grey. Both branches keep the
  // title's original alpha.
  if (!_unlocked) return {LOCKED_TITLE_COLOR.r, LOCKED_TITLE_COLOR.g, LOCKED_TITLE_COLOR.b, _base_title_color.a};
  if (_selected) return {SELECTED_TITLE_COLOR.r, SELECTED_TITLE_COLOR.g, SELECTED_TITLE_COLOR.b, _base_title_color.a};
  return _base_title_color;
}

void SceneGalleryItem::apply() {
  if (Node* icon = find_child(LOCKED_ICON, false)) icon->set_visible(!_unlocked);
  if (auto* details = dynamic_cast<TextureRect*>(find_child(DETAILS, false))) {
    details->set_texture(_unlocked ? _base_details : _locked_texture);
  }
  if (auto* title = dynamic_cast<Label*>(find_child(TITLE, false))) title->set_modulate(title_color());
}

void SceneGalleryItem::set_selected(bool selected) {
  _selected = selected;
  apply();
}

void SceneGalleryItem::set_force_unlocked(bool forced) {
  _forced = forced;
  sync();
}

void SceneGalleryItem::_gui_input(InputEvent& event) {
  if (!_unlocked) return;
  auto* press = dynamic_cast<InputEventMouseButton*>(&event);
  if (!press || press->button != MouseButton::Left || !press->pressed) return;
  accept_event();
  change_gallery_scene.emit(_scene_uid);
}

}  // namespace zad::game
