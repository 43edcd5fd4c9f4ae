#pragma once
// The two full-background layers of the game's styles, both the runner's background holder with
// the game's rule for the pointer:
// - NarratorFullBackgroundLayer blocks the pointer until the first timeline ends; from then on
//   its backgrounds let clicks through to the game (reset() blocks again).
// - CreatureFullBackgroundLayer lets clicks through one second after it enters when
//   _is_interactive is set; whenever a background leaves it, it raises
//   Events.modulate.modulate_night with whether the story says it is night.

#include "engine/core/task.h"
#include "narrative/layout/layers/full_background_layer.h"

namespace zad::game {

class NarratorFullBackgroundLayer : public Registered<NarratorFullBackgroundLayer, FullBackgroundLayer> {
public:
  static constexpr const char* TYPE_NAME = "NarratorFullBackgroundLayer";

  void _runner_attached(DialogueRunner& runner) override;
};

class CreatureFullBackgroundLayer : public Registered<CreatureFullBackgroundLayer, FullBackgroundLayer> {
public:
  static constexpr const char* TYPE_NAME = "CreatureFullBackgroundLayer";
  static void bind(ClassBuilder<CreatureFullBackgroundLayer>& b);

  CreatureFullBackgroundLayer();

  bool _is_interactive = false;

  void _enter_tree() override;

private:
  Task let_pointer_through_later();
};

}  // namespace zad::game
