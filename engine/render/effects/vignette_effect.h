#pragma once
// VignetteEffect ("vignette"): darkens towards the corners of the item's rectangle. Parameters:
// alpha (1.0, strength at and beyond the outer radius), inner_radius (0.0) and outer_radius (1.0)
// as fractions of the half-diagonal, measured from the centre; the darkening rises smoothly from
// nothing inside the inner radius to alpha at the outer one. color (black) is what it darkens to.
// The weight of each pixel is kept while the parameters and the area stay the same, so a
// vignette at rest costs one blend over the pixels it touches.

#include <vector>

#include "engine/render/effects/screen_effect.h"

namespace zad {

class VignetteEffect : public ScreenEffect {
public:
  void apply(const EffectContext& ctx) override;

private:
  void build(const EffectContext& ctx, double strength, double inner, double outer);

  struct Key {
    PixelRect area, full;
    double strength = -1, inner = -1, outer = -1;
    bool operator==(const Key& o) const {
      return area.x == o.area.x && area.y == o.area.y && area.w == o.area.w && area.h == o.area.h &&
             full.x == o.full.x && full.y == o.full.y && full.w == o.full.w && full.h == o.full.h &&
             strength == o.strength && inner == o.inner && outer == o.outer;
    }
  };
  Key _key;
  std::vector<uint8_t> _weights;  // one per pixel of the clipped area
  std::vector<double> _dx2;       // squared distance of each column from the centre
};

}  // namespace zad
