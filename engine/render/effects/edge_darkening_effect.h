#pragma once
// EdgeDarkeningEffect ("edge_darkening"): a shadow that falls off from one edge of the item's
// rectangle. Parameters: side (0 left, 1 right, 2 top, 3 bottom), max_darkening (0.0, the
// opacity right at the edge), edge_color (black) and edge_size (0.35, how far the shadow
// reaches, as a fraction of the rectangle's width or height).

#include <vector>

#include "engine/render/effects/screen_effect.h"

namespace zad {

class EdgeDarkeningEffect : public ScreenEffect {
public:
  enum class Side { Left = 0, Right = 1, Top = 2, Bottom = 3 };
  void apply(const EffectContext& ctx) override;

private:
  std::vector<uint8_t> _weights;  // per column or row of the band
};

}  // namespace zad
