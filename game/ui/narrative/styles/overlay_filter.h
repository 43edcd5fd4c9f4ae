#pragma once
// OverlayFilter: the bottom layer of a dialogue style, over the game and under the text box. It
// carries the room's colour grade while a line is up: the room's own ApartmentFilter steps aside
// whenever the dialogue shows, and this layer's ApartmentFilter (a dialogue filter, recolouring
// from the same story variables) takes its place, so the picture keeps its warm, cold, evening or
// night grade instead of flickering at every line. It shows only where a room filter exists (the
// game screen), never over the title. blur_rgb_shift adds a blur with colour fringes over the
// game.

#include "engine/core/task.h"
#include "narrative/layout/layout_layer.h"

namespace zad {
class ColorRect;
}

namespace zad::game {

class ApartmentFilter;

class OverlayFilter : public Registered<OverlayFilter, LayoutLayer> {
public:
  static constexpr const char* TYPE_NAME = "OverlayFilter";
  static void bind(ClassBuilder<OverlayFilter>& b);

  OverlayFilter();

  bool blur_rgb_shift = false;
  bool _temperature_overlay_active = true;

  ApartmentFilter* filter() const { return _filter; }
  ColorRect* blur() const { return _blur; }
  // Shows or hides the two parts as the settings and the screen say.
  void refresh();

  void _enter_tree() override;
  void _runner_attached(DialogueRunner& runner) override;

private:
  Task refresh_next_frame();
  // The game screen's own filter (null over other screens).
  ApartmentFilter* room_filter() const;
  void copy_look(const ApartmentFilter& room);

  ColorRect* _blur = nullptr;
  ApartmentFilter* _filter = nullptr;
};

}  // namespace zad::game
