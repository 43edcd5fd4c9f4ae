/*
 * Draws the waiting mark from the runner's state, which is read afresh on each draw. _process only
 * advances a looping clock and asks for a redraw; _draw asks wanted() whether to paint and turns
 * the clock into a bounce or a blink. No visibility flag changes here, so the mark follows the
 * runner without needing a signal.
 */
#include "narrative/layout/layers/next_indicator.h"

#include <cmath>
#include <numbers>

#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "narrative/runner/dialogue_runner.h"
#include "narrative/timeline/timeline_event.h"

namespace zad {
namespace {

constexpr double BOUNCE_PIXELS = 6.0;
constexpr double CYCLE_SECONDS = 0.9;

}  // namespace

void NextIndicator::bind(ClassBuilder<NextIndicator>& b) {
  b.field("show_on_questions", &NextIndicator::show_on_questions);
  b.field("show_on_autoadvance", &NextIndicator::show_on_autoadvance);
  b.field("color", &NextIndicator::color);
}

NextIndicator::NextIndicator() {
  mouse_filter = MouseFilter::Ignore;
  set_custom_minimum_size({25, 25});
}

void NextIndicator::set_runner(DialogueRunner* runner) { _runner.reset(runner); }

bool NextIndicator::wanted() const {
  const DialogueRunner* r = _runner.get();
  if (!r || r->is_paused()) return false;
  if (!r->is_awaiting_text() || r->is_revealing() || r->is_animating()) return false;
  // Zero or more is taken as an auto-advance under way, so one that has only just begun hides the
  // mark too.
  if (!show_on_autoadvance && r->auto_advance_progress() >= 0.0) return false;
  if (!show_on_questions) {
    // A question: the line right before a list of choices.
    const auto timeline = r->current_timeline();
    const TimelineEvent* line = timeline ? timeline->event(r->current_event_index()) : nullptr;
    const TimelineEvent* after = line ? timeline->event(line->next) : nullptr;
    if (after && after->kind == EventKind::Choice) return false;
  }
  return true;
}

void NextIndicator::_process(double delta) {
  _time = std::fmod(_time + delta, CYCLE_SECONDS);
  queue_redraw();
}

void NextIndicator::_draw(Canvas& canvas) {
  if (!wanted()) return;
  // At 0.225 s the phase is 0.25 and the sine 1, so a bounce stands 6 pixels low; at 0.675 s it is
  // 6 pixels high. A blink paints only up to phase 0.5, the first 0.45 s of each cycle.
  const double phase = _time / CYCLE_SECONDS;
  if (animation == Animation::Blink && phase > 0.5) return;
  const double dy = animation == Animation::Bounce ? std::sin(phase * 2.0 * std::numbers::pi) * BOUNCE_PIXELS : 0.0;
  const Vector2 s = get_size();
  if (texture) {
    canvas.draw_texture(*texture, Rect2{{0, dy}, s}, {}, color);
    return;
  }
  canvas.draw_polygon({{0, dy + s.y * 0.2}, {s.x, dy + s.y * 0.2}, {s.x / 2.0, dy + s.y * 0.9}}, color);
}

}  // namespace zad
