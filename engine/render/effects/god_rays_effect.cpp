#include "engine/render/effects/god_rays_effect.h"

#include <cmath>
#include <numbers>

#include "engine/render/material.h"
#include "engine/render/pixels/pixel_ops.h"

namespace zad {
namespace {
double smoothstep(double e0, double e1, double x) {
  double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}
}  // namespace

void GodRaysEffect::apply(const EffectContext& ctx) {
  const ShaderMaterial& m = *ctx.material;
  const Color c = m.param_color("godray_color", {1.0, 0.8, 0.5, 0.3});
  const double strength = std::clamp(c.a * ctx.alpha, 0.0, 1.0);
  if (strength <= 0.0 || ctx.area.empty()) return;
  const double angle = m.param_real("angle", 0.4);
  const double density = std::max(m.param_real("density", 1.0), 0.05);
  const double speed = m.param_real("speed", 0.03);
  const double fade = std::max(m.param_real("fade", 1.0), 0.01);
  const PixelRect& full = ctx.full_area;
  const double ca = std::cos(angle), sa = std::sin(angle);

  // Across the shafts: s = x cos - y sin is constant along one ray. Its range over the rectangle
  // indexes a strip of shaft strengths: a few drifting waves, kept where they overlap.
  const double s_min = std::min({0.0, full.w * ca, -full.h * sa, full.w * ca - full.h * sa});
  const double s_max = std::max({0.0, full.w * ca, -full.h * sa, full.w * ca - full.h * sa});
  const int strip = static_cast<int>(std::ceil(s_max - s_min)) + 2;
  _shafts.resize(strip);
  const double two_pi = 2.0 * std::numbers::pi;
  const double t = ctx.time * speed;
  const double scale = density / std::max(1.0, static_cast<double>(full.w));
  for (int i = 0; i < strip; ++i) {
    double u = (i + s_min) * scale;
    double n = 0.5 + 0.22 * std::sin(two_pi * (u * 3.1 + t)) + 0.16 * std::sin(two_pi * (u * 7.3 - t * 1.7)) +
               0.12 * std::sin(two_pi * (u * 13.9 + t * 0.6));
    _shafts[i] = static_cast<uint8_t>(std::lround(smoothstep(0.42, 0.9, n) * 255.0));
  }
  _fade.resize(full.h);
  for (int y = 0; y < full.h; ++y) {
    double v = (y + 0.5) / (full.h * fade);
    _fade[y] = static_cast<uint8_t>(std::lround(std::pow(std::max(0.0, 1.0 - v), 1.5) * 255.0));
  }

  const px::Rgba8 color{c.r8(), c.g8(), c.b8(), 255};
  const uint32_t k = static_cast<uint32_t>(std::lround(strength * 255.0));
  _row.resize(ctx.area.w);
  for (int y = ctx.area.y; y < ctx.area.y + ctx.area.h; ++y) {
    const uint32_t fy = px::mul255(_fade[y - full.y], k);
    if (fy == 0) continue;
    // Position across the shafts in 16.16 fixed point, stepping by cos(angle) per pixel.
    int64_t s = std::llround(((ctx.area.x - full.x) * ca - (y - full.y) * sa - s_min) * 65536.0);
    const int64_t step = std::llround(ca * 65536.0);
    const uint8_t* shafts = _shafts.data();
    for (int i = 0; i < ctx.area.w; ++i, s += step) {
      _row[i] = static_cast<uint8_t>((shafts[std::max<int64_t>(s, 0) >> 16] * fy + 128) >> 8);
    }
    px::screen_row(ctx.target.row(y) + ctx.area.x, _row.data(), ctx.area.w, color);
  }
}

}  // namespace zad
