#pragma once
// DayOverlay: the full-screen daylight layer of a room scene, shown by day and hidden at night.
// Its optional god-ray rectangle (_godrays, a path to a ColorRect with a "god_rays" shader
// material) gets the light's colour for dull weather, evening or the plain day. It re-reads the
// story on entering, at every timeline end, room load and room change and on every variable
// change. At night it also clears ZADRoute.is_evening by a silent write, so that evening never
// outlasts the night. Lives with its room.

#include <string>

#include "engine/core/signal.h"
#include "engine/scene2d/canvas_layer.h"

namespace zad::game {

class DayOverlay : public Registered<DayOverlay, CanvasLayer> {
public:
  static constexpr const char* TYPE_NAME = "DayOverlay";
  static void bind(ClassBuilder<DayOverlay>& b);

  // God-ray colours (red, green, blue, strength).
  static constexpr double DULL_WEATHER_GODRAYS[4] = {0.75, 0.78, 0.82, 0.22};
  static constexpr double EVENING_GODRAYS[4] = {1.0, 0.45, 0.25, 0.35};
  static constexpr double DAY_GODRAYS[4] = {1.0, 0.8, 0.5, 0.3};

  // Path (relative to this layer) of the god-ray colour rectangle; "" for none.
  std::string _godrays;

  void _enter_tree() override;
  void _exit_tree() override;

  void refresh();

protected:
  // The toilet's overlay follows its zoom instead of timeline ends.
  virtual bool refreshes_on_timeline_end() const { return true; }

private:
  void apply_godrays(const double (&color)[4]);

  Connection _timeline_ended;
  Connection _on_load;
  Connection _change_room;
  Connection _variable_changed;
};

}  // namespace zad::game
