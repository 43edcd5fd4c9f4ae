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

  // The tile with each speck widened to the grain, so that a screen row is a run of one tile
  // row (wrapping at its end) and needs no lookup per pixel.
  if (grain != _grain) {
    _grain = grain;
    const int wide = TILE * grain;
    _wide.resize(static_cast<size_t>(wide) * TILE);
    for (int y = 0; y < TILE; ++y) {
      for (int x = 0; x < wide; ++x)
        _wide[static_cast<size_t>(y) * wide + x] = _tile[static_cast<size_t>(y) * TILE + x / grain];
    }
  }
  const int wide = TILE * grain;
  for (int y = ctx.area.y; y < ctx.area.y + ctx.area.h; ++y) {
    const uint8_t* tile_row = &_wide[static_cast<size_t>(((y - ctx.full_area.y) / grain + oy) & (TILE - 1)) * wide];
    uint32_t* row = ctx.target.row(y) + ctx.area.x;
    int at = ((ctx.area.x - ctx.full_area.x) + ox * grain) % wide;
    for (int done = 0; done < ctx.area.w;) {
      const int run = std::min(ctx.area.w - done, wide - at);
      px::mix_grey_row(row + done, tile_row + at, run, k);
      done += run;
      at = 0;
    }
  }
}

}  // namespace zad

namespace zad {

// The grain changes rate times a second, and not at all while off.
double StaticNoiseEffect::phase(const ShaderMaterial& m, double time) const {
  if (!m.param_bool("enabled", false)) return 0.0;
  return std::floor(time * std::max(m.param_real("rate", 24.0), 0.0));
}

}  // namespace zad
