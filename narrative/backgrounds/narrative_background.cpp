/*
 * Fades a full-screen control by moving the alpha of modulate, with a tween for a timed fade and a
 * direct assignment for an instant one. A null tween tells the caller that the final alpha is
 * already set and no finished signal will come.
 */
#include "narrative/backgrounds/narrative_background.h"

namespace zad {

void NarrativeBackground::bind(ClassBuilder<NarrativeBackground>& b) {
  b.property("content_path", &NarrativeBackground::content_path, &NarrativeBackground::set_content_path);
}

NarrativeBackground::NarrativeBackground() {
  set_anchors_and_offsets_preset(LayoutPreset::FullRect);
  mouse_filter = MouseFilter::Stop;
}

std::string NarrativeBackground::content_path() const {
  return scene_file_path().empty() ? _content_path : scene_file_path();
}

std::shared_ptr<Tween> NarrativeBackground::fade_in(double seconds) {
  Color c = modulate;
  // Outside the tree the fade is skipped whatever its length, and the node goes straight to full
  // alpha.
  if (seconds <= 0.0 || !is_inside_tree()) {
    c.a = 1.0;
    modulate = c;
    return nullptr;
  }
  c.a = 0.0;
  modulate = c;
  auto tween = create_tween();
  tween->tween_method(
      [this](double a) {
        modulate.a = a;
        queue_redraw();
      },
      0.0, 1.0, seconds);
  return tween;
}

std::shared_ptr<Tween> NarrativeBackground::fade_out(double seconds) {
  if (seconds <= 0.0 || !is_inside_tree()) {
    modulate.a = 0.0;
    return nullptr;
  }
  auto tween = create_tween();
  tween->tween_method(
      [this](double a) {
        modulate.a = a;
        queue_redraw();
      },
      modulate.a, 0.0, seconds);
  return tween;
}

}  // namespace zad
