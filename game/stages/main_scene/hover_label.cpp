/*
 * Keeps a small name panel beside the pointer. The bus listeners exist only between entering and
 * leaving the tree; a show sets the key and places the panel at once, and _process then moves it
 * each frame until it is hidden.
 */
#include "game/stages/main_scene/hover_label.h"

#include <algorithm>

#include "engine/core/scene_tree.h"
#include "engine/input/input_state.h"
#include "engine/render/viewport.h"
#include "engine/ui/label.h"
#include "game/services/events.h"
#include "game/services/services.h"

namespace zad::game {

void HoverLabel::_enter_tree() {
  if (!has_game_services()) return;
  UIEvent& ui = events().ui;
  ui.hover_label_shown.connect(this, [this](const std::string& key) { show_name(key); });
  ui.hover_label_hidden.connect(this, [this] { hide(); });
  events().room.change_room.connect(this, [this](const std::string&) { hide(); });
}

void HoverLabel::_exit_tree() {
  if (!has_game_services()) return;
  events().ui.hover_label_shown.disconnect(this);
  events().ui.hover_label_hidden.disconnect(this);
  events().room.change_room.disconnect(this);
}

void HoverLabel::_ready() {
  mouse_filter = MouseFilter::Ignore;
  hide();
}

void HoverLabel::show_name(const std::string& key) {
  if (auto* label = dynamic_cast<Label*>(find_child("HoverName"))) label->set_text(key);
  show();
  follow_pointer();
}

void HoverLabel::_process(double) {
  if (is_visible()) follow_pointer();
}

void HoverLabel::follow_pointer() {
  SceneTree* tree = get_tree();
  if (!tree) return;
  const Vector2 pointer = tree->input_state().mouse_position();
  const Vector2 size = get_combined_minimum_size();
  // Right of and below the pointer; turned to the other side near the screen's edges.
  double x = pointer.x + OFFSET_X;
  double y = pointer.y + OFFSET_Y;
  // Each axis turns on its own. With the pointer at x 1000, a panel 300 wide would span 1028 to
  // 1328; if that passes the width, it starts at 672 instead and ends at 972, 28 left of the
  // pointer.
  if (x + size.x > Viewport::WIDTH) x = pointer.x - OFFSET_X - size.x;
  if (y + size.y > Viewport::HEIGHT) y = pointer.y - OFFSET_Y - size.y;
  // A turned panel wider or taller than the space before the pointer would start below zero, so it
  // is held at the edge.
  set_position({std::max(0.0, x), std::max(0.0, y)});
  set_size(size);
}

}  // namespace zad::game
