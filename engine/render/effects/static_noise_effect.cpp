#include "engine/render/effects/static_noise_effect.h"

#include <cmath>

#include "engine/render/material.h"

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

void StaticNoiseEffect::apply(const EffectContext& ctx) {
  const ShaderMaterial& m = *ctx.material;
  if (!m.param_bool("enabled", false) || ctx.area.empty()) return;
  const double alpha = std::clamp(m.param_real("overall_alpha", 0.3) * ctx.alpha, 0.0, 1.0);
  if (alpha <= 0.0) return;
  const int grain = static_cast<int>(std::clamp<int64_t>(m.param_int("grain", 2), 1, 64));
  const double rate = std::max(m.param_real("rate", 24.0), 0.0);
  const uint32_t seed = hash(static_cast<uint32_t>(std::floor(ctx.time * rate)) * 0x9e3779b9U + 0x1234567U);
  const uint32_t k = static_cast<uint32_t>(std::lround(alpha * 255.0));

  for (int y = ctx.area.y; y < ctx.area.y + ctx.area.h; ++y) {
    uint32_t* row = ctx.target.row(y);
    const uint32_t gy = static_cast<uint32_t>((y - ctx.full_area.y) / grain) * 0x27d4eb2dU;
    for (int x = ctx.area.x; x < ctx.area.x + ctx.area.w; ++x) {
      const uint32_t n = hash(seed ^ gy ^ (static_cast<uint32_t>((x - ctx.full_area.x) / grain) * 0x165667b1U)) & 0xff;
      row[x] = px::mix(row[x], n, n, n, k);
    }
  }
}

}  // namespace zad
