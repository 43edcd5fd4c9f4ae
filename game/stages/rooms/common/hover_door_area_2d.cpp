/*
 * Places an arrow at one screen edge and reports hovering to the rest of the game as events
 * carrying that edge's number. Setup runs the base door first, then builds the arrow and ties its
 * visibility to the start and end of timelines. Pointer handling reuses the base classes for the
 * hover flags, but replaces the step that reacts to a change of interactability. The file also
 * holds the conversion that reads an edge from a scene value.
 */
#include "game/stages/rooms/common/hover_door_area_2d.h"

#include <cctype>
#include <numbers>
#include <utility>

#include "engine/render/texture.h"
#include "engine/render/viewport.h"
#include "engine/resources/resource_loader.h"
#include "engine/scene2d/sprite2d.h"
#include "game/common/utils/ui_utils.h"
#include "game/services/events.h"
#include "game/services/services.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad {

bool ValueConvert<game::DoorSide, void>::from(const Value& v, game::DoorSide& out) {
  if (v.is_int()) {
    const int64_t side = v.as_int();
    // The range check comes before the cast, so a number such as 4 is refused instead of becoming
    // a side that no switch case handles. On failure the output is left as it was.
    if (side < 0 || side > 3) return false;
    out = static_cast<game::DoorSide>(side);
    return true;
  }
  if (!v.is_text()) return false;
  static constexpr std::pair<const char*, game::DoorSide> NAMES[] = {{"left", game::DoorSide::Left},
                                                                     {"right", game::DoorSide::Right},
                                                                     {"top", game::DoorSide::Top},
                                                                     {"bottom", game::DoorSide::Bottom}};
  std::string text = v.as_text();
  // Lower-casing a copy makes the match ignore case, so "Left" and "LEFT" both give the left side.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const auto& [name, side] : NAMES) {
    if (text == name) {
      out = side;
      return true;
    }
  }
  return false;
}

}  // namespace zad

namespace zad::game {

void HoverDoorArea2D::bind(ClassBuilder<HoverDoorArea2D>& b) {
  b.field("_side", &HoverDoorArea2D::_side);
  b.field("_indicator_margin", &HoverDoorArea2D::_indicator_margin);
  b.field("indicator_texture", &HoverDoorArea2D::indicator_texture);
}

void HoverDoorArea2D::_ready() {
  DoorArea2D::_ready();
  create_indicator();
  if (DialogueRunner* r = runner()) {
    r->timeline_started.connect(this, [this] { set_indicator_visible(false); });
    r->timeline_ended.connect(this, [this] { set_indicator_visible(true); });
  }
  // Started after the connections, so a timeline that begins during the wait is caught by its
  // signal.
  hide_indicator_if_story_runs();
}

void HoverDoorArea2D::create_indicator() {
  if (!indicator_texture) {
    ResourceLoader* loader = ResourceLoader::current();
    if (loader && loader->exists(DEFAULT_INDICATOR)) indicator_texture = loader->load_as<Texture>(DEFAULT_INDICATOR);
  }
  auto sprite = std::make_unique<Sprite2D>();
  sprite->set_name(INDICATOR_NAME);
  sprite->texture = indicator_texture;
  sprite->scale = {2, 2};
  sprite->z_index = INDICATOR_Z_INDEX;
  sprite->modulate.a = INDICATOR_ALPHA;
  // The tree takes ownership here and the raw pointer is kept for later. Adding the sprite comes
  // before the global position is set, since that position depends on the parent.
  _indicator_sprite = add_child(std::move(sprite));

  const double w = Viewport::WIDTH;
  const double h = Viewport::HEIGHT;
  const double m = _indicator_margin;
  // A quarter turn in radians, about 1.571. The picture points up, so the top needs no turn, left
  // and right need one quarter in opposite directions, and the bottom needs two.
  constexpr double QUARTER = std::numbers::pi / 2.0;
  Vector2 position;
  double rotation = 0.0;
  switch (_side) {
    case DoorSide::Left:
      // With the default margin of 40 the arrow's centre sits at x = 40, halfway down the view;
      // the right side mirrors this at the width minus 40.
      position = {m, h / 2}, rotation = -QUARTER;
      break;
    case DoorSide::Right:
      position = {w - m, h / 2}, rotation = QUARTER;
      break;
    case DoorSide::Top:
      position = {w / 2, m}, rotation = 0.0;
      break;
    case DoorSide::Bottom:
      position = {w / 2, h - m}, rotation = 2 * QUARTER;
      break;
  }
  _indicator_sprite->set_global_position(position);
  _indicator_sprite->rotation = rotation;
}

Task HoverDoorArea2D::hide_indicator_if_story_runs() {
  // A timeline already running when the signals were connected sent its start too early to be
  // heard, so the state is checked directly one frame later.
  co_await next_frame();
  if (is_timeline_running()) set_indicator_visible(false);
}

void HoverDoorArea2D::set_indicator_visible(bool visible) {
  if (_indicator_sprite) _indicator_sprite->set_visible(visible);
}

// Replaces the base versions without calling them, so the hover label is not raised from here
// either. The early return on an unchanged state keeps the event and the cursor to one call per
// change, although this runs each frame while hovered.
void HoverDoorArea2D::_update_interaction_state() {
  const bool next = _hovering && _interaction_is_available();
  if (next == _can_interact) return;
  _can_interact = next;
  // No outline here, and losing interactability keeps the cursor until the pointer leaves.
  if (!next) return;
  if (has_game_services()) events().room.hover_gradient_screen_shadow.emit(static_cast<int>(_side));
  if (!UiUtils::is_mobile_platform()) _show_door_cursor();
}

void HoverDoorArea2D::_on_mouse_entered() {
  InteractableArea2D::_on_mouse_entered();
  // The edge darkens on entry even when the door has nothing to do.
  if (!is_timeline_running() && has_game_services()) {
    events().room.hover_gradient_screen_shadow.emit(static_cast<int>(_side));
  }
}

void HoverDoorArea2D::_on_mouse_exited() {
  // The door's handler clears the hover flags and resets the cursor; the unhover event then goes
  // out whether or not the door was interactable, because entering may have darkened the edge
  // either way.
  DoorArea2D::_on_mouse_exited();
  if (has_game_services()) events().room.unhover_gradient_screen_shadow.emit();
}

}  // namespace zad::game
