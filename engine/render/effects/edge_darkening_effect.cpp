#include "engine/render/effects/edge_darkening_effect.h"

#include <cmath>

#include "engine/render/material.h"
#include "engine/render/pixels/pixel_ops.h"

namespace zad {

void EdgeDarkeningEffect::apply(const EffectContext& ctx) {
  const ShaderMaterial& m = *ctx.material;
  const double strength = std::clamp(m.param_real("max_darkening", 0.0) * ctx.alpha, 0.0, 1.0);
  if (strength <= 0.001 || ctx.area.empty()) return;
  const auto side = static_cast<Side>(std::clamp<int64_t>(m.param_int("side", 0), 0, 3));
  const Color c = m.param_color("edge_color", {0, 0, 0, 1});
  const double reach = std::clamp(m.param_real("edge_size", 0.35), 0.01, 1.0);
  const px::Rgba8 color{c.r8(), c.g8(), c.b8(), 255};

  const bool horizontal = side == Side::Left || side == Side::Right;
  const bool from_start = side == Side::Left || side == Side::Top;
  const PixelRect& full = ctx.full_area;
  const int length = horizontal ? full.w : full.h;
  const int band = std::max(1, static_cast<int>(std::lround(length * reach)));
  // The band along the edge, and a weight per column (or row) of it: strongest at the edge,
  // easing out to nothing. Weights are laid out in screen order across the band.
  PixelRect band_rect = full;
  if (horizontal) {
    band_rect.w = band;
    if (!from_start) band_rect.x = full.x + full.w - band;
  } else {
    band_rect.h = band;
    if (!from_start) band_rect.y = full.y + full.h - band;
  }
  _weights.assign(band, 0);
  for (int i = 0; i < band; ++i) {
    const int d = from_start ? i : band - 1 - i;  // distance from the edge
    const double t = 1.0 - (d + 0.5) / band;
    _weights[i] = static_cast<uint8_t>(std::lround(strength * c.a * t * t * 255.0));
  }
  const PixelRect r = band_rect.intersect(ctx.area);
  for (int y = r.y; y < r.y + r.h; ++y) {
    uint32_t* row = ctx.target.row(y) + r.x;
    if (horizontal) {
      px::mix_row(row, &_weights[r.x - band_rect.x], r.w, color);
    } else {
      px::mix_row_const(row, r.w, color, _weights[y - band_rect.y]);
    }
  }
}

}  // namespace zad
