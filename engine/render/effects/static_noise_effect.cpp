#include "engine/render/effects/static_noise_effect.h"

#include <cmath>

#include "engine/render/material.h"
#include "engine/render/pixels/pixel_ops.h"

namespace zad {
namespace {
uint32_t hash(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}
}  // namespace

StaticNoiseEffect::StaticNoiseEffect() : _tile(TILE * TILE) {
  for (int i = 0; i < TILE * TILE; ++i) _tile[i] = static_cast<uint8_t>(hash(static_cast<uint32_t>(i) + 0x9e3779b9U));
}

void StaticNoiseEffect::apply(const EffectContext& ctx) {
  const ShaderMaterial& m = *ctx.material;
  if (!m.param_bool("enabled", false) || ctx.area.empty()) return;
  const double alpha = std::clamp(m.param_real("overall_alpha", 0.3) * ctx.alpha, 0.0, 1.0);
  const uint32_t k = static_cast<uint32_t>(std::lround(alpha * 255.0));
  if (k == 0) return;
  const int grain = static_cast<int>(std::clamp<int64_t>(m.param_int("grain", 2), 1, 64));
  const double rate = std::max(m.param_real("rate", 24.0), 0.0);
  const uint32_t seed = hash(static_cast<uint32_t>(std::floor(ctx.time * rate)) * 0x9e3779b9U + 0x1234567U);
  const int ox = static_cast<int>(seed & (TILE - 1)), oy = static_cast<int>((seed >> 8) & (TILE - 1));

  // The tile column of each screen column, then one row lookup per pixel.
  _columns.resize(ctx.area.w);
  for (int i = 0; i < ctx.area.w; ++i) _columns[i] = static_cast<uint16_t>(((ctx.area.x + i - ctx.full_area.x) / grain + ox) & (TILE - 1));
  _row.resize(ctx.area.w);
  for (int y = ctx.area.y; y < ctx.area.y + ctx.area.h; ++y) {
    const uint8_t* tile_row = &_tile[static_cast<size_t>(((y - ctx.full_area.y) / grain + oy) & (TILE - 1)) * TILE];
    for (int i = 0; i < ctx.area.w; ++i) _row[i] = tile_row[_columns[i]];
    px::mix_grey_row(ctx.target.row(y) + ctx.area.x, _row.data(), ctx.area.w, k);
  }
}

}  // namespace zad
