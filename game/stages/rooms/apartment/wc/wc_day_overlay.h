#pragma once
// WcDayOverlay (script wc_day_overlay): the toilet's day overlay. It restyles itself like every
// DayOverlay except at timeline ends, and follows the toilet's zoom instead: "zoom_in" hides it
// at once, "zoom_out" refreshes it one second later (which shows it again by day), once the view
// is back. Other text-signal arguments are ignored. Lives with the toilet.

#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "game/stages/rooms/common/day_overlay.h"

namespace zad::game::wc {

class WcDayOverlay : public Registered<WcDayOverlay, DayOverlay> {
public:
  static constexpr const char* TYPE_NAME = "wc_day_overlay";

  static constexpr double ZOOM_OUT_REFRESH_SECONDS = 1.0;

  void _enter_tree() override;
  void _exit_tree() override;

protected:
  bool refreshes_on_timeline_end() const override { return false; }

private:
  void on_text_signal(const Value& argument);
  Task refresh_after_zoom_out(int generation);

  // A zoom_in after a zoom_out cancels the pending refresh.
  int _zoom_generation = 0;
  Connection _text_signal;
};

}  // namespace zad::game::wc
