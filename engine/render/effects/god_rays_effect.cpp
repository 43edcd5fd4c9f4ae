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
  const double fade_in = std::clamp(m.param_real("fade_in", 0.0), 0.0, 1.0);
  const PixelRect& full = ctx.full_area;
  // Steep angles would stretch the strip below without end; the look stops changing long before.
  const double a = std::clamp(angle, -1.2, 1.2);
  const double ca = std::cos(a), sa = std::sin(a);

  // Across the shafts, s = x cos - y sin is constant along one ray; each row is the row above
  // moved sideways by sin / cos. So one strip of shaft strengths, indexed by x - y * slope,
  // serves every row, and a row is a slice of it.
  const double slope = sa / ca;
  const double x_min = std::min(0.0, -(full.h - 1) * slope);
  const int strip = full.w + static_cast<int>(std::ceil(full.h * std::abs(slope))) + 2;
  _shafts.resize(strip);
  const double two_pi = 2.0 * std::numbers::pi;
  const double t = ctx.time * speed;
  const double scale = density / std::max(1.0, static_cast<double>(full.w));
  for (int i = 0; i < strip; ++i) {
    double u = ca * (i + x_min) * scale;
    double n = 0.5 + 0.22 * std::sin(two_pi * (u * 3.1 + t)) + 0.16 * std::sin(two_pi * (u * 7.3 - t * 1.7)) +
               0.12 * std::sin(two_pi * (u * 13.9 + t * 0.6));
    _shafts[i] = static_cast<uint8_t>(std::lround(smoothstep(0.42, 0.9, n) * 255.0));
  }

  // Down the rectangle the light fades; the fade scales the colour of each row.
  for (int y = ctx.area.y; y < ctx.area.y + ctx.area.h; ++y) {
    const double v = (y - full.y + 0.5) / (full.h * fade);
    double f = strength * std::pow(std::max(0.0, 1.0 - v), 1.5);
    if (fade_in > 0.0) f *= smoothstep(0.0, fade_in, (y - full.y + 0.5) / full.h);
    if (f < 0.5 / 255.0) continue;
    const px::Rgba8 color{static_cast<uint32_t>(std::lround(c.r * f * 255.0)),
                          static_cast<uint32_t>(std::lround(c.g * f * 255.0)),
                          static_cast<uint32_t>(std::lround(c.b * f * 255.0)), 255};
    const int offset = static_cast<int>(std::lround(-(y - full.y) * slope - x_min)) + (ctx.area.x - full.x);
    px::screen_row(ctx.target.row(y) + ctx.area.x, &_shafts[std::clamp(offset, 0, strip - ctx.area.w)], ctx.area.w,
                   color);
  }
}

}  // namespace zad

namespace zad {

double GodRaysEffect::phase(const ShaderMaterial& m, double time) const { return time * m.param_real("speed", 0.03); }

}  // namespace zad
