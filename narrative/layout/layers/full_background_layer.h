#pragma once
// FullBackgroundLayer: the layer that holds the runner's full-screen backgrounds. It forwards the
// timelines' `background` events to its BackgroundHolder (with their fade) and, when applied,
// shows what the runner's state names (a loaded game). While a background blocks the pointer, a
// click on it still advances the dialogue: the holder passes the default action to the runner.
//
// Part of a LayoutStyle; the game derives its own (the narrator's and the creature's).

#include "narrative/layout/layout_layer.h"

namespace zad {

class BackgroundHolder;
class InputEvent;

class FullBackgroundLayer : public Registered<FullBackgroundLayer, LayoutLayer> {
public:
  static constexpr const char* TYPE_NAME = "FullBackgroundLayer";
  static void bind(ClassBuilder<FullBackgroundLayer>& b);

  FullBackgroundLayer();

  BackgroundHolder* holder() const { return _holder.get(); }
  // Reset: the holder blocks pointer input again.
  void reset();

  void _runner_attached(DialogueRunner& runner) override;
  void _apply_layer_settings() override;

private:
  void on_blocked_input(InputEvent* event);

  Weak<BackgroundHolder> _holder;
};

}  // namespace zad
