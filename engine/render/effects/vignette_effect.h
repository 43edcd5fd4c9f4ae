#pragma once
// VignetteEffect ("vignette"): darkens towards the corners of the item's rectangle. Parameters:
// alpha (1.0, strength at and beyond the outer radius), inner_radius (0.0) and outer_radius (1.0)
// as fractions of the half-diagonal, measured from the centre; the darkening rises smoothly from
// nothing inside the inner radius to alpha at the outer one. color (black) is what it darkens to.

#include <vector>

#include "engine/render/effects/screen_effect.h"

namespace zad {

class VignetteEffect : public ScreenEffect {
public:
  void apply(const EffectContext& ctx) override;

private:
  std::vector<uint8_t> _curve;  // weight by squared distance, rebuilt per frame (the radii tween)
};

}  // namespace zad
