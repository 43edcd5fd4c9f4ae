#pragma once
// DemoScene: the engine's demo screen (content/demo/demo.json), shown until the game has a first
// screen of its own. It wires the scene's controls and area so that each does something visible
// and says so in the log: the lamp button switches the lamp, clicking the crate's area tints the
// crate, the slider drives the progress bar, the switch and the name field report their changes.
// The automation scenario over this scene checks those lines and the screenshot's pixels.

#include "engine/scene2d/node2d.h"

namespace zad {

class DemoScene : public Registered<DemoScene, Node2D> {
public:
  static constexpr const char* TYPE_NAME = "demo_scene";

  static constexpr Color LAMP_OFF{0.25, 0.22, 0.12};
  static constexpr Color LAMP_ON{1.0, 0.83, 0.29};
  static constexpr Color CRATE_TINT{0.4, 1.0, 0.4};

  void _ready() override;

private:
  bool _lamp_on = false;
  bool _crate_tinted = false;
};

}  // namespace zad
