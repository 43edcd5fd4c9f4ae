/*
 * Shows the state found by sync() as a line's colour and width, first in _ready() and again
 * whenever the line becomes visible.
 */
#include "game/ui/gallery/unlock_edge.h"

namespace zad::game {

void UnlockEdge::bind(ClassBuilder<UnlockEdge>& b) {
  b.property("_unlock_path", &UnlockEdge::get_unlock_path, &UnlockEdge::set_unlock_path);
  b.read_only("unlocked", &UnlockEdge::is_unlocked);
}

void UnlockEdge::_ready() {
  _set_up = true;
  sync(name());
}

void UnlockEdge::_visibility_changed() {
  // Earlier visibility changes can be skipped, since _ready() syncs by itself.
  if (_set_up && is_visible_in_tree()) sync(name());
}

void UnlockEdge::apply_unlocked(bool unlocked) {
  default_color = unlocked ? UNLOCKED_COLOR : LOCKED_COLOR;
  width = unlocked ? UNLOCKED_WIDTH : LOCKED_WIDTH;
  queue_redraw();
}

}  // namespace zad::game
