#pragma once
// GodRaysEffect ("god_rays"): slanted shafts of light over the item's rectangle, brightest at the
// top and fading downwards, drifting slowly with time. Parameters: godray_color (the light's
// colour; its alpha is the strength), angle (0.4 radians from vertical, positive leans right),
// density (1.0, more and thinner shafts above 1), speed (0.03, drift per second), fade (1.0, how
// far down the shafts reach as a fraction of the height), fade_in (0.0,
// the fraction of the height over which the shafts rise from nothing at the top edge, so that a
// rectangle placed over a window does not show its top edge on the wall).

#include <vector>

#include "engine/render/effects/screen_effect.h"

namespace zad {

class GodRaysEffect : public ScreenEffect {
public:
  void apply(const EffectContext& ctx) override;
  double phase(const ShaderMaterial& material, double time) const override;

private:
  std::vector<uint8_t> _shafts;  // shaft strength across the rays, one strip for every row
};

}  // namespace zad
