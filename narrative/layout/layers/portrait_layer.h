#pragma once
// PortraitLayer: the characters on stage. Each character that joins gets a Portrait at its
// position ("left", "center", "right", "far_left", "far_right", or a number from 0 to 1 across
// the screen); its image comes from characters.json ("portrait"), else a silhouette in its
// colour. A character that leaves loses its portrait; the one speaking is shown brighter.
//
// Part of a LayoutStyle; the game may derive its own (the creature's layered portrait).

#include <string>

#include "narrative/layout/layout_layer.h"

namespace zad {

class Portrait;

class PortraitLayer : public Registered<PortraitLayer, LayoutLayer> {
public:
  static constexpr const char* TYPE_NAME = "PortraitLayer";
  static void bind(ClassBuilder<PortraitLayer>& b);

  PortraitLayer();

  // Size of each portrait and the gap kept under it, in viewport pixels.
  Vector2 portrait_size{420, 640};
  double bottom_margin = 0;

  Portrait* portrait_of(const std::string& character) const;
  // Horizontal centre (0 to 1) of a position name; unknown names stand in the centre.
  static double position_x(const std::string& position);

  void _runner_attached(DialogueRunner& runner) override;
  void _apply_layer_settings() override;

private:
  void join(const std::string& character, const std::string& position);
  void leave(const std::string& character);
  void place(Portrait& portrait, const std::string& position) const;
  void mark_speaker(const std::string& character);
};

}  // namespace zad
