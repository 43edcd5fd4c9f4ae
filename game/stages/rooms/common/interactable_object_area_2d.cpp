/*
 * Works out which timeline a click would start and uses that one answer for three things: whether
 * the object is usable, which cursor shows and what the click starts. _get_next_timeline is asked
 * afresh each time and stores nothing, so a story change takes effect at the next query. The base
 * turns availability into _can_interact, and the overrides here change the cursor from the before
 * and after values of that flag.
 */
#include "game/stages/rooms/common/interactable_object_area_2d.h"

#include "engine/core/log.h"
#include "engine/render/display.h"
#include "engine/render/texture.h"
#include "engine/resources/resource_loader.h"
#include "game/common/utils/ui_utils.h"
#include "game/story/timeline_naming.h"
#include "game/story/variable_paths.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {

void InteractableObjectArea2D::bind(ClassBuilder<InteractableObjectArea2D>& b) {
  b.field("dialog_timeline", &InteractableObjectArea2D::dialog_timeline);
  b.method("get_next_timeline_name", &InteractableObjectArea2D::get_next_timeline_name);
}

InteractableObjectArea2D::NextTimeline InteractableObjectArea2D::_get_condition_timeline() const {
  DialogueRunner* r = runner();
  if (!r) return NextTimeline::none();
  const StoryVariables& variables = r->variables();
  const std::string route = timeline_naming::current_route(variables);
  for (const std::string& condition : _overwrite_interact_timeline_conditions) {
    // A condition that holds but has no timeline does not end the search. With conditions x and y
    // both true and a timeline only for y, x is passed over and y's timeline is returned.
    if (!timeline_naming::is_condition_true(variables, condition)) continue;
    std::string candidate = timeline_naming::interaction_condition_timeline_name(route, condition);
    if (r->has_timeline(candidate)) return NextTimeline::named(std::move(candidate));
  }
  return NextTimeline::none();
}

bool InteractableObjectArea2D::_has_default_timeline() const {
  DialogueRunner* r = runner();
  return r && !dialog_timeline.empty() && r->has_timeline(dialog_timeline);
}

InteractableObjectArea2D::NextTimeline InteractableObjectArea2D::_get_next_timeline() {
  if (NextTimeline condition = _get_condition_timeline()) return condition;
  DialogueRunner* r = runner();
  // The runner is tested here as well because the flag reads below dereference it.
  if (!r || !_has_default_timeline()) return NextTimeline::none();
  // Condition timelines work by night and through the block; the default one does not.
  if (r->variables().is_true(variable_paths::IS_NIGHT)) return NextTimeline::none();
  if (r->variables().is_true(variable_paths::BLOCK_DEFAULT_INTERACTIONS)) return NextTimeline::none();
  return NextTimeline::default_timeline(dialog_timeline);
}

bool InteractableObjectArea2D::_has_available_action() { return static_cast<bool>(_get_next_timeline()); }

void InteractableObjectArea2D::_update_interaction_state() {
  // Read before the base call, which recomputes _can_interact. Comparing the two values limits
  // cursor work to the moment the flag flips, though the update itself runs again and again.
  const bool was = _can_interact;
  InteractableArea2D::_update_interaction_state();
  if (UiUtils::is_mobile_platform() || was == _can_interact) return;
  DialogueRunner* r = runner();
  if (r && r->get_variable(variable_paths::FLASHLIGHT_ACTIVE).as_bool()) return;
  Display* display = Display::current();
  ResourceLoader* loader = ResourceLoader::current();
  // When the display, the loader or the image is missing, the cursor stays as it is. The else
  // branch tests the flag again so that this case does not fall into the reset.
  if (_can_interact && display && loader && loader->exists(POINT_CURSOR)) {
    display->set_custom_cursor(loader->load_as<Texture>(POINT_CURSOR), POINT_CURSOR_HOTSPOT);
  } else if (!_can_interact) {
    UiUtils::reset_mouse_cursor();
  }
}

void InteractableObjectArea2D::_on_mouse_exited() {
  // Taken before the base handler runs, so the reset depends on whether the object was usable
  // until the pointer left, not on what the base leaves in the flag.
  const bool was = _can_interact;
  InteractableArea2D::_on_mouse_exited();
  if (was) UiUtils::reset_mouse_cursor();
}

void InteractableObjectArea2D::_start_default_timeline(const std::string& timeline) {
  DialogueRunner* r = runner();
  if (r && !timeline.empty() && r->has_timeline(timeline) && !r->is_running()) r->start(timeline);
}

void InteractableObjectArea2D::_interact() {
  log::info("Clicked on interactable object: " + name());
  // Resolved again at the click instead of being kept from the hover, so the timeline started fits
  // the story variables as they are now.
  const NextTimeline next = _get_next_timeline();
  DialogueRunner* r = runner();
  if (!next || !r) return;
  if (next.kind == NextTimeline::Kind::Named) {
    r->start(next.name);
  } else {
    _start_default_timeline(next.name);
  }
}

}  // namespace zad::game
