#pragma once
// StaticNoiseEffect ("static_noise"): television static over an item that has drawn itself first.
// Parameters: enabled (false: nothing is drawn), overall_alpha (0.3), grain (2, the size of one
// speck in pixels), rate (24, new noise patterns per second of game time). The pattern is a
// fixed tile of noise shown at an offset chosen by the time, so a frame renders the same
// wherever it is rendered and costs one blend per pixel.

#include <vector>

#include "engine/render/effects/screen_effect.h"

namespace zad {

class StaticNoiseEffect : public ScreenEffect {
public:
  StaticNoiseEffect();
  bool draws_item() const override { return true; }
  void apply(const EffectContext& ctx) override;
  double phase(const ShaderMaterial& material, double time) const override;

private:
  static constexpr int TILE = 256;
  std::vector<uint8_t> _tile;  // TILE x TILE grey levels
  std::vector<uint8_t> _wide;  // the tile with specks grain pixels wide
  int _grain = 0;
};

}  // namespace zad
