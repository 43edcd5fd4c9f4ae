/*
 * Draws a pair of blinking eyes near the bottom of the screen, switched on and off by the runner's
 * text signals. Entering the tree subscribes on_signal, which shows or hides the node. While it is
 * visible, _process advances the clock and asks for a redraw, and _draw turns that clock into the
 * blink.
 */
#include "game/ui/narrative/styles/narrative_common.h"

#include <cmath>

#include "engine/render/canvas.h"
#include "game/services/services.h"
#include "game/story/text_signals.h"
#include "game/story/timeline_names.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {

NarrativeCommon::NarrativeCommon() {
  mouse_filter = MouseFilter::Ignore;
  set_anchors_and_offsets_preset(LayoutPreset::FullRect);
  hide();
}

void NarrativeCommon::_enter_tree() {
  Control::_enter_tree();
  if (!has_game_services()) return;
  DialogueRunner& runner = dialogue_runner();
  // Subscribed before the start below, so a signal sent as the timeline begins is not missed.
  _signal = runner.text_signal.connect(this, [this](const Value& v) { on_signal(v); });
  if (!runner.is_running()) runner.start(timeline_names::layers::COMMON);
}

void NarrativeCommon::_exit_tree() {
  _signal.disconnect();
  Control::_exit_tree();
}

void NarrativeCommon::on_signal(const Value& argument) {
  if (!argument.is_text()) return;
  if (argument.as_text() == text_signals::creature_in_rooms::SHOW_ZAD_UNDER_BED) show();
  if (argument.as_text() == text_signals::creature_in_rooms::HIDE_ZAD_UNDER_BED) hide();
}

void NarrativeCommon::_process(double delta) {
  if (!is_visible_in_tree()) return;
  _time += delta;
  queue_redraw();
}

void NarrativeCommon::_draw(Canvas& canvas) {
  // Two eyes low in the dark, blinking now and then.
  const Vector2 s = get_size();
  // The first 0.15 s of every 4 s draw both circles at a fifth of their radius: at _time 8.1 the
  // remainder is 0.1, so the glow shrinks from 22 to 4.4.
  const double open = std::fmod(_time, 4.0) < 0.15 ? 0.2 : 1.0;
  const Color glow(0.71, 0.55, 1.0, 0.35), eye(0.95, 0.9, 1.0, 0.95);
  for (double x : {s.x * 0.47, s.x * 0.53}) {
    const Vector2 c(x, s.y * 0.9);
    canvas.draw_circle(c, 22 * open, glow);
    canvas.draw_circle(c, 9 * open, eye);
  }
}

}  // namespace zad::game
