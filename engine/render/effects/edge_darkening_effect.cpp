#include "engine/render/effects/edge_darkening_effect.h"

#include <cmath>

#include "engine/render/material.h"

namespace zad {

void EdgeDarkeningEffect::apply(const EffectContext& ctx) {
  const ShaderMaterial& m = *ctx.material;
  const double strength = std::clamp(m.param_real("max_darkening", 0.0) * ctx.alpha, 0.0, 1.0);
  if (strength <= 0.001 || ctx.area.empty()) return;
  const auto side = static_cast<Side>(std::clamp<int64_t>(m.param_int("side", 0), 0, 3));
  const Color c = m.param_color("edge_color", {0, 0, 0, 1});
  const double reach = std::clamp(m.param_real("edge_size", 0.35), 0.01, 1.0);
  const uint32_t cr = c.r8(), cg = c.g8(), cb = c.b8();

  const bool horizontal = side == Side::Left || side == Side::Right;
  const PixelRect& full = ctx.full_area;
  const int length = horizontal ? full.w : full.h;
  const int band = std::max(1, static_cast<int>(std::lround(length * reach)));
  // Weight by distance from the edge: strongest at the edge, easing out to nothing.
  _weights.assign(band, 0);
  for (int i = 0; i < band; ++i) {
    double t = 1.0 - (i + 0.5) / band;
    _weights[i] = static_cast<uint8_t>(std::lround(strength * c.a * t * t * 255.0));
  }
  auto weight_at = [&](int pos) -> uint32_t {
    // pos: pixel coordinate along the axis; distance measured from the chosen edge.
    int from_start = pos - (horizontal ? full.x : full.y);
    int d = (side == Side::Left || side == Side::Top) ? from_start : length - 1 - from_start;
    return d >= 0 && d < band ? _weights[d] : 0;
  };

  // Only the band along the edge changes.
  PixelRect band_rect = full;
  switch (side) {
    case Side::Left: band_rect.w = band; break;
    case Side::Right: band_rect.x = full.x + full.w - band; band_rect.w = band; break;
    case Side::Top: band_rect.h = band; break;
    case Side::Bottom: band_rect.y = full.y + full.h - band; band_rect.h = band; break;
  }
  const PixelRect r = band_rect.intersect(ctx.area);
  for (int y = r.y; y < r.y + r.h; ++y) {
    uint32_t* row = ctx.target.row(y);
    if (horizontal) {
      for (int x = r.x; x < r.x + r.w; ++x) {
        if (uint32_t f = weight_at(x)) row[x] = px::mix(row[x], cr, cg, cb, f);
      }
    } else if (uint32_t f = weight_at(y)) {
      for (int x = r.x; x < r.x + r.w; ++x) row[x] = px::mix(row[x], cr, cg, cb, f);
    }
  }
}

}  // namespace zad
