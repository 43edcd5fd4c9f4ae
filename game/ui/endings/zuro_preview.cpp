/*
 * Reacts to text signals of the running dialogue by showing a glitched picture or moving closer to
 * a camera's framing. _ready makes the connection, on_text_signal picks the case, and move_closer
 * works out the picture's new position and scale.
 */
#include "game/ui/endings/zuro_preview.h"

#include "engine/camera/camera_2d.h"
#include "engine/core/tween.h"
#include "engine/scene2d/node2d.h"
#include "game/services/services.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {

void ZuroPreview::bind(ClassBuilder<ZuroPreview>& b) { b.method("on_text_signal", &ZuroPreview::on_text_signal); }

void ZuroPreview::_ready() {
  if (Node* glitched = find_child(GLITCHED_IMAGE)) glitched->hide();
  if (has_game_services())
    dialogue_runner().text_signal.connect(this, [this](const Value& argument) { on_text_signal(argument); });
}

void ZuroPreview::on_text_signal(const Value& argument) {
  // Signals may carry other kinds of value; those, and texts not listed below, are ignored.
  if (!argument.is_text()) return;
  const std::string& text = argument.as_text();
  if (text == "glitch") {
    if (Node* glitched = find_child(GLITCHED_IMAGE)) glitched->show();
  } else if (text == "closer_1") {
    move_closer(CLOSER_CAMERA_1, 2);
  } else if (text == "closer_2") {
    move_closer(CLOSER_CAMERA_2, 3);
  }
}

void ZuroPreview::move_closer(const char* camera_name, int priority) {
  auto* camera = dynamic_cast<Camera2D*>(find_child(camera_name));
  if (!camera) return;
  camera->set_priority(priority);
  auto* view = dynamic_cast<Node2D*>(find_child(VIEW, false));
  if (!view) return;
  // The camera's point goes to the middle of the screen, magnified by its zoom.
  const Vector2 centre{960.0, 540.0};
  const Vector2 zoom = camera->zoom;
  const Vector2 target = camera->position;
  // A point p of the view lands on position + p * zoom, so this solves for p at the centre. Target
  // (1200, 400) with zoom 2 gives (960 - 2400, 540 - 800) = (-1440, -260).
  const Vector2 position{centre.x - target.x * zoom.x, centre.y - target.y * zoom.y};
  std::shared_ptr<Tween> tween = create_tween();
  // Position and scale must run together.
  tween->set_parallel(true);
  tween->tween_property(view, "position", to_value(position), CLOSER_SECONDS);
  tween->tween_property(view, "scale", to_value(zoom), CLOSER_SECONDS);
}

}  // namespace zad::game
