/*
 * Tracks whether the pointer is over an area and whether a click there would do something, and
 * shows the answer as an outline and a name label. Two flags carry the state: _hovering follows
 * the pointer, while _can_interact also needs the area to be visible, no timeline to run and an
 * action to exist. Pointer signals and a check on each frame both feed the first flag, and the
 * second is worked out from it. Clicks and touches test availability once more before the virtual
 * _interact runs. Subclasses supply the action and may extend the reactions.
 */
#include "game/stages/rooms/common/interactable_area_2d.h"

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "engine/picking/physics_space.h"
#include "engine/render/material.h"
#include "engine/resources/resource_loader.h"
#include "engine/scene2d/sprite2d.h"
#include "game/common/utils/ui_utils.h"
#include "game/services/events.h"
#include "game/services/services.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {

namespace {

// Every area asks the same question each frame (what is under the pointer, in its canvas); the
// tree keeps the answers of the current frame so that a room pays for one query, not one per
// area. Areas added or freed in between change the object count, which starts over.
struct PointQueryCache {
  struct Entry {
    const CanvasLayer* canvas;
    Vector2 position;
    std::vector<PointHit> hits;
  };
  uint64_t frame = 0;
  size_t objects = 0;
  std::vector<Entry> entries;

  // Answers are reused only within one frame and for the same canvas and position, so twenty areas
  // on one canvas cost one query. The mask and result limit are not compared, so callers sharing
  // this cache must use the same ones. The returned reference should be used at once: a later call
  // may clear the entries or move them as the vector grows.
  const std::vector<PointHit>& hits(SceneTree& tree, const PointQuery& query) {
    const PhysicsSpace& space = PhysicsSpace::of(tree);
    if (frame != tree.frame() || objects != space.object_count()) {
      frame = tree.frame();
      objects = space.object_count();
      entries.clear();
    }
    for (const Entry& e : entries) {
      if (e.canvas == query.canvas && e.position == query.position) return e.hits;
    }
    entries.push_back({query.canvas, query.position, space.intersect_point(query)});
    return entries.back().hits;
  }
};

}  // namespace

void InteractableArea2D::bind(ClassBuilder<InteractableArea2D>& b) {
  b.field("_outline_thickness", &InteractableArea2D::_outline_thickness);
  b.field("_hover_name", &InteractableArea2D::_hover_name);
  b.property("_overwrite_interact_timeline_conditions", &InteractableArea2D::get_overwrite_interact_timeline_conditions,
             &InteractableArea2D::set_overwrite_interact_timeline_conditions);
  b.read_only("hovering", &InteractableArea2D::is_hovering);
  b.read_only("can_interact", &InteractableArea2D::can_interact);
  b.method("refresh_interaction_state", &InteractableArea2D::refresh_interaction_state);
}

InteractableArea2D::InteractableArea2D() {
  // Clicks and point queries reach it; overlaps never do.
  monitoring = false;
  monitorable = false;
}

ValueList InteractableArea2D::get_overwrite_interact_timeline_conditions() const {
  ValueList list;
  list.reserve(_overwrite_interact_timeline_conditions.size());
  for (const auto& name : _overwrite_interact_timeline_conditions) list.emplace_back(name);
  return list;
}

// Replaces the whole list and keeps its order. A value that is not text is skipped with a warning,
// so one bad entry does not cost the others.
void InteractableArea2D::set_overwrite_interact_timeline_conditions(ValueList names) {
  _overwrite_interact_timeline_conditions.clear();
  for (const Value& v : names) {
    if (v.is_text()) {
      _overwrite_interact_timeline_conditions.push_back(v.as_text());
    } else {
      log::warning("Interactable area '" + name() + "': condition names are texts, not " + v.to_text());
    }
  }
}

// Looked up on each call, not stored, and null without game services; callers have to check it.
DialogueRunner* InteractableArea2D::runner() {
  GameServices* services = GameServices::current();
  return services ? services->dialogue_runner.get() : nullptr;
}

bool InteractableArea2D::is_timeline_running() {
  DialogueRunner* r = runner();
  return r && r->is_running();
}

void InteractableArea2D::_ready() {
  set_monitoring(false);
  set_monitorable(false);
  connect_notifications();
  setup_materials();
  // Comes after setup_materials, so the zero goes into each sprite's own copy and not into a
  // material that other areas share.
  _set_outline_thickness(0.0);
  set_process(true);
}

void InteractableArea2D::connect_notifications() {
  // The checks let this run again without a handler firing twice for one signal.
  if (!mouse_entered.is_connected(this)) mouse_entered.connect(this, [this] { _on_mouse_entered(); });
  if (!mouse_exited.is_connected(this)) mouse_exited.connect(this, [this] { _on_mouse_exited(); });
  // Visibility changes arrive through the _visibility_changed hook.
  if (DialogueRunner* r = runner(); r && !r->timeline_ended.is_connected(this)) {
    // At the end of the frame, so that the story has let go completely.
    r->timeline_ended.connect(
        this, [this] { _refresh_hover_state(); }, ConnectFlags::Deferred);
  }
}

std::shared_ptr<Material> InteractableArea2D::highlight_material() const {
  // One shared file; every sprite gets its own copy of it below.
  ResourceLoader* loader = ResourceLoader::current();
  if (loader && loader->exists(HIGHLIGHT_MATERIAL)) {
    if (auto material = loader->load_as<Material>(HIGHLIGHT_MATERIAL)) return material;
  }
  auto fallback = std::make_shared<ShaderMaterial>("outline");
  fallback->set_shader_parameter(OUTLINE_PARAMETER, Value(0.0));
  return fallback;
}

void InteractableArea2D::setup_materials() {
  std::shared_ptr<Material> shared;
  for (const auto& child : children()) {
    auto* sprite = dynamic_cast<Sprite2D*>(child.get());
    if (!sprite) continue;
    std::shared_ptr<Material> material = sprite->material;
    if (!material) {
      // Loaded at most once per call, and only if some sprite has no material of its own.
      if (!shared) shared = highlight_material();
      material = shared;
    }
    // A material shared with other areas would light up with theirs.
    if (material == shared || !material->local_to_scene()) {
      material = material->duplicate();
      material->set_local_to_scene(true);
    }
    sprite->material = material;
  }
}

// Only direct child sprites are reached, and a material that is not a shader material is passed
// over.
void InteractableArea2D::_set_outline_thickness(double value) {
  for (const auto& child : children()) {
    auto* sprite = dynamic_cast<Sprite2D*>(child.get());
    if (!sprite) continue;
    if (auto* shader = dynamic_cast<ShaderMaterial*>(sprite->material.get())) {
      shader->set_shader_parameter(OUTLINE_PARAMETER, Value(value));
    }
  }
}

bool InteractableArea2D::_interaction_is_available() {
  // The action check stands last, so a subclass's search, which may write to the log, runs only
  // when the other tests have passed.
  return is_visible() && is_visible_in_tree() && !is_timeline_running() && _has_available_action();
}

void InteractableArea2D::_update_interaction_state() {
  const bool next = _hovering && _interaction_is_available();
  // This is called on each frame while hovered; leaving early means the materials and the label
  // are touched only when the answer changes.
  if (next == _can_interact) return;
  _can_interact = next;
  _set_outline_thickness(next ? _outline_thickness : 0.0);
  _update_hover_label();
}

void InteractableArea2D::_update_hover_label() {
  const bool show = _can_interact && !hover_name().empty();
  // Remembering what was last announced pairs the events: a hide goes out only after a show, and
  // repeated calls send nothing. An empty name counts as nothing to show.
  if (show == _hover_label_shown || !has_game_services()) return;
  _hover_label_shown = show;
  if (show) {
    events().ui.hover_label_shown.emit(hover_name());
  } else {
    events().ui.hover_label_hidden.emit();
  }
}

void InteractableArea2D::_on_mouse_entered() {
  _hovering = true;
  _update_interaction_state();
}

// Clears both flags without asking whether an action exists, since an area the pointer has left
// cannot be interactable.
void InteractableArea2D::_on_mouse_exited() {
  _hovering = false;
  _can_interact = false;
  _set_outline_thickness(0.0);
  _update_hover_label();
}

// Compares the real pointer position with _hovering and calls the enter or exit handler only on a
// difference. This covers changes the pointer does not cause, such as an area moving or appearing
// under a resting mouse.
void InteractableArea2D::_refresh_hover_state() {
  if (!is_inside_tree()) return;
  if (!is_visible_in_tree()) {
    _on_mouse_exited();
    return;
  }
  const Vector2 pointer = get_tree()->input_state().mouse_position();
  // The pointer is given in viewport coordinates, while the query needs those of the area's
  // canvas.
  const bool over = _is_point_over(UiUtils::viewport_to_canvas_position(this, pointer));
  if (over && !_hovering) {
    _on_mouse_entered();
  } else if (!over && _hovering) {
    _on_mouse_exited();
  }
}

bool InteractableArea2D::_is_point_over(Vector2 canvas_position) const {
  if (!is_inside_tree()) return false;
  PointQuery query;
  query.position = canvas_position;
  query.collision_mask = POINT_QUERY_MASK;
  query.max_results = POINT_QUERY_MAX_RESULTS;
  query.collide_with_areas = true;
  query.collide_with_bodies = false;
  // Limits the query to the area's own canvas and is also part of the cache key, so areas on
  // different layers do not share an answer.
  query.canvas = get_canvas_layer();
  for (const PointHit& hit : get_tree()->extension<PointQueryCache>().hits(*get_tree(), query)) {
    if (hit.collider == this) return true;
  }
  return false;
}

void InteractableArea2D::_process(double /*delta*/) {
  if (UiUtils::is_mobile_platform()) {
    // Touch screens have no hover: nothing stays lit.
    if (_hovering || _can_interact) {
      _hovering = false;
      _can_interact = false;
      _set_outline_thickness(0.0);
      _update_hover_label();
    }
    return;
  }
  _refresh_hover_state();
  // Availability can change under a still pointer, for example when a timeline starts, so the
  // second flag is worked out again while either one is set.
  if (_hovering || _can_interact) _update_interaction_state();
}

void InteractableArea2D::_unhandled_input(InputEvent& event) {
  CollisionObject2D::_unhandled_input(event);
  // The event is never marked handled: every area under the point gets the same click.
  if (const auto* button = event.as<InputEventMouseButton>()) {
    // The click counts when the left button is released, not when it is pressed.
    if (button->button != MouseButton::Left || button->pressed) return;
    // The flag dates from the last update, so availability is asked again: if another area took
    // the same click first and its timeline is now running, this one stays quiet.
    if (_can_interact && _interaction_is_available()) {
      _interact();
      // Run straight away, so the outline and label go in the same step if the action ended the
      // availability.
      _update_interaction_state();
    }
    return;
  }
  if (const auto* touch = event.as<InputEventScreenTouch>()) {
    if (!touch->pressed || !_interaction_is_available()) return;
    // A touch has no hover flag to rely on, so the point itself is tested, and this happens on
    // press rather than release.
    if (_is_point_over(UiUtils::viewport_to_canvas_position(this, touch->position))) {
      _interact();
      _update_interaction_state();
    }
  }
}

void InteractableArea2D::_exit_tree() {
  _can_interact = false;
  // With the flag cleared, a label still on screen is withdrawn; otherwise it would outlast the
  // area that raised it.
  _update_hover_label();
}

void InteractableArea2D::_visibility_changed() {
  if (!is_inside_tree()) return;
  if (!is_visible_in_tree()) {
    _hovering = false;
    _can_interact = false;
    _set_outline_thickness(0.0);
    _update_hover_label();
    _update_interaction_state();
  } else {
    // An area that appears under a resting pointer is picked up here, without waiting for the
    // mouse to move.
    _refresh_hover_state();
  }
}

}  // namespace zad::game
