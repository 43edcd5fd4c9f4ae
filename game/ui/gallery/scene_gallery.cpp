/*
 * Shows a chosen scene as the gallery's background and slides the selector panel in and out as the
 * pointer enters or leaves a catcher area. Items emit a scene uid, change_gallery_scene loads it
 * and mark_selection highlights the matching item. _process polls the mouse and starts a tween
 * only when inside or outside changes. While the gallery is visible, the glitch overlays of the
 * current screen are hidden, and they are put back when it closes.
 */
#include "game/ui/gallery/scene_gallery.h"

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/platform/platform.h"
#include "engine/render/canvas_item.h"
#include "engine/resources/packed_scene.h"
#include "engine/resources/resource_loader.h"
#include "engine/ui/base_button.h"
#include "game/ui/gallery/scene_gallery_item.h"

namespace zad::game {

void SceneGallery::bind(ClassBuilder<SceneGallery>& b) {
  b.method("change_gallery_scene", &SceneGallery::change_gallery_scene);
  b.method("unlock_all", &SceneGallery::unlock_all);
  b.read_only("current_scene_uid", &SceneGallery::current_scene_uid);
  b.read_only("unlock_all_on", &SceneGallery::is_unlock_all);
}

// Visits the direct children of the selector panel that are gallery items and skips the rest. The
// callback must not add or remove children, since the list is being walked.
template <typename F>
void SceneGallery::each_item(F&& f) {
  Node* list = find_child(SCENE_SELECTOR_PANEL, false);
  if (!list) return;
  for (const auto& child : list->children()) {
    if (auto* item = dynamic_cast<SceneGalleryItem*>(child.get())) f(*item);
  }
}

void SceneGallery::_ready() {
  if (auto* panel = dynamic_cast<Control*>(find_child(SCENE_SELECTOR_PANEL, false))) {
    // The resting colour and x are read before any tween has moved the panel; all later targets
    // are built from them.
    _panel_base_modulate = panel->modulate;
    _panel_base_x = panel->get_position().x;
  }
  if (auto* back = dynamic_cast<Control*>(find_child(RETURN_BUTTON, false))) {
    _return_base_modulate = back->modulate;
    if (auto* button = dynamic_cast<BaseButton*>(back))
      button->pressed.connect(this, &SceneGallery::_on_return_pressed);
  }
  if (auto* unlock = dynamic_cast<BaseButton*>(find_child(UNLOCK_ALL_BUTTON, false))) {
    unlock->set_visible(Platform::current().is_debug_build());
    unlock->pressed.connect(this, &SceneGallery::unlock_all);
  }
  each_item([this](SceneGalleryItem& item) {
    item.change_gallery_scene.connect(this, [this](const std::string& uid) { change_gallery_scene(uid); });
  });
  // Brings the items in line with a selection or an unlock that was already set when the node
  // became ready.
  mark_selection(_current_uid);
  if (_unlock_all) each_item([](SceneGalleryItem& item) { item.set_force_unlocked(true); });
  _set_up = true;
}

void SceneGallery::change_gallery_scene(const std::string& scene_uid) {
  Node* holder = find_child(BACKGROUND_HOLDER, false);
  if (!holder) return;
  // Choosing the scene that is already showing only renews the highlight, so its background is not
  // rebuilt. If the holder is empty, the scene is loaded even for the same uid.
  if (scene_uid == _current_uid && !holder->children().empty()) {
    mark_selection(scene_uid);
    return;
  }
  for (const auto& child : holder->children()) child->queue_free();
  ResourceLoader* loader = ResourceLoader::current();
  std::shared_ptr<PackedScene> scene = loader ? loader->load_as<PackedScene>(scene_uid) : nullptr;
  if (!scene) {
    log::warning("The scene gallery cannot show '" + scene_uid + "'");
    return;
  }
  std::unique_ptr<Node> node = scene->instantiate();
  if (!node) return;
  holder->add_child(std::move(node));
  // Recorded only once the new node is in the holder, so a uid that failed to load or instantiate
  // does not become the current one.
  _current_uid = scene_uid;
  log::info("Gallery shows " + scene_uid);
  mark_selection(scene_uid);
}

void SceneGallery::mark_selection(const std::string& uid) {
  // An empty uid selects nothing, not even an item whose own uid is empty.
  each_item([&uid](SceneGalleryItem& item) { item.set_selected(!uid.empty() && item._scene_uid == uid); });
}

void SceneGallery::unlock_all() {
  // Hiding the button is not enough, because this method is also bound by name and can be called
  // without it.
  if (!Platform::current().is_debug_build()) return;
  if (Node* button = find_child(UNLOCK_ALL_BUTTON, false)) button->hide();
  _unlock_all = true;
  each_item([](SceneGalleryItem& item) { item.set_force_unlocked(true); });
}

void SceneGallery::_process(double) {
  if (!is_visible_in_tree()) return;
  auto* catcher = dynamic_cast<Control*>(find_child(HOVER_CATCHER, false));
  SceneTree* tree = get_tree();
  if (!catcher || !tree) return;
  const bool inside = catcher->get_global_rect().has_point(tree->input_state().mouse_position());
  // Acts on the change only; otherwise the tween would restart on every frame.
  if (inside == _hovering) return;
  if (inside) {
    hover_entered();
  } else {
    hover_exited();
  }
}

void SceneGallery::hover_entered() {
  if (Node* back = find_child(RETURN_BUTTON, false)) back->show();
  _hovering = true;
  run_hover_tween(true);
}

void SceneGallery::hover_exited() {
  _hovering = false;
  run_hover_tween(false);
}

void SceneGallery::run_hover_tween(bool in) {
  // A tween still running from the opposite move would pull the same properties the other way.
  if (_hover_tween) _hover_tween->kill();
  auto* panel = dynamic_cast<Control*>(find_child(SCENE_SELECTOR_PANEL, false));
  auto* back = dynamic_cast<Control*>(find_child(RETURN_BUTTON, false));
  if (!panel) return;
  Color faded_panel = _panel_base_modulate;
  faded_panel.a = 0.0;
  Color faded_back = _return_base_modulate;
  faded_back.a = 0.0;
  if (in && !panel->is_visible_in_tree()) {
    panel->set_position({_panel_base_x + PANEL_OFFSET, panel->get_position().y});
    panel->set_modulate(faded_panel);
    if (back) back->set_modulate(faded_back);
  }
  // Targets come from the stored base, not from the current x, so interrupted moves do not add up.
  // If the base were 40 and the offset 300, entering would head for 40 and leaving for 340.
  const double x = in ? _panel_base_x : _panel_base_x + PANEL_OFFSET;
  _hover_tween = create_tween();
  _hover_tween->set_parallel(true);
  _hover_tween->set_trans(TransitionType::Sine).set_ease(EaseType::InOut);
  _hover_tween->tween_property(panel, "position", to_value(Vector2{x, panel->get_position().y}), HOVER_TWEEN_TIME);
  _hover_tween->tween_property(panel, "modulate", to_value(in ? _panel_base_modulate : faded_panel), HOVER_TWEEN_TIME);
  if (back) {
    _hover_tween->tween_property(back, "modulate", to_value(in ? _return_base_modulate : faded_back), HOVER_TWEEN_TIME);
  }
}

void SceneGallery::_visibility_changed() {
  // Visibility changes that arrive before _ready has finished, or outside the tree, are ignored.
  if (_set_up && is_inside_tree()) update_glitch_overlays();
}

void SceneGallery::update_glitch_overlays() {
  SceneTree* tree = get_tree();
  Node* screen = tree ? tree->current_scene() : nullptr;
  if (!screen) return;
  const bool shown = is_visible_in_tree();
  std::vector<Node*> overlays;
  // A lambda cannot name itself, so it receives itself as self in order to search every level
  // below the screen.
  auto collect = [&overlays](auto& self, Node* node) -> void {
    for (const auto& child : node->children()) {
      if (child->name() == GLITCHY_OVERLAY) overlays.push_back(child.get());
      self(self, child.get());
    }
  };
  // The overlays are gathered first and changed afterwards, so showing or hiding them cannot
  // disturb the walk.
  collect(collect, screen);
  for (Node* overlay : overlays) {
    if (shown) {
      // try_emplace keeps the first record. Were this called twice while shown, the second call
      // would see an overlay already hidden here, and storing that would lose its true state.
      _overlay_visibility.try_emplace(overlay, overlay->is_visible());
      overlay->hide();
    } else {
      // An overlay with no record, such as one added while the gallery was open, is shown.
      auto it = _overlay_visibility.find(overlay);
      overlay->set_visible(it == _overlay_visibility.end() ? true : it->second);
    }
  }
}

void SceneGallery::_on_return_pressed() { hide(); }

}  // namespace zad::game
