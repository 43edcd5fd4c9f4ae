#pragma once
// StaticNoiseEffect ("static_noise"): television static over an item that has drawn itself first.
// Parameters: enabled (false: nothing is drawn), overall_alpha (0.3), grain (2, the size of one
// speck in pixels), rate (24, new noise patterns per second of game time). The pattern depends
// only on the time and the pixel, so a frame renders the same wherever it is rendered.

#include "engine/render/effects/screen_effect.h"

namespace zad {

class StaticNoiseEffect : public ScreenEffect {
public:
  bool draws_item() const override { return true; }
  void apply(const EffectContext& ctx) override;
};

}  // namespace zad
