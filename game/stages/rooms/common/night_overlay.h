#pragma once
// NightOverlay (script night_overlay): the full-screen night layer of a room scene (moonlight,
// darkness at the edges), shown while ZADRoute.is_night holds and hidden otherwise. It keeps the
// visibility its scene gives it until the first timeline end, room load, room change or variable
// change. Lives with its room.

#include "engine/core/signal.h"
#include "engine/scene2d/canvas_layer.h"

namespace zad::game {

class NightOverlay : public Registered<NightOverlay, CanvasLayer> {
public:
  static constexpr const char* TYPE_NAME = "night_overlay";

  void _enter_tree() override;
  void _exit_tree() override;

  void refresh();

private:
  Connection _timeline_ended;
  Connection _on_load;
  Connection _change_room;
  Connection _variable_changed;
};

}  // namespace zad::game
