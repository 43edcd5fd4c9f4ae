#include "engine/render/effects/vignette_effect.h"

#include <cmath>

#include "engine/render/material.h"

namespace zad {
namespace {
constexpr int CURVE_STEPS = 4096;

double smoothstep(double e0, double e1, double x) {
  if (e1 <= e0) return x < e0 ? 0.0 : 1.0;
  double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}
}  // namespace

void VignetteEffect::apply(const EffectContext& ctx) {
  const ShaderMaterial& m = *ctx.material;
  const double strength = std::clamp(m.param_real("alpha", 1.0) * ctx.alpha, 0.0, 1.0);
  if (strength <= 0.0 || ctx.area.empty()) return;
  double inner = std::max(m.param_real("inner_radius", 0.0), 0.0);
  double outer = std::max(m.param_real("outer_radius", 1.0), inner);
  const Color c = m.param_color("color", {0, 0, 0, 1});
  const uint32_t cr = c.r8(), cg = c.g8(), cb = c.b8();

  const double cx = ctx.full_area.x + ctx.full_area.w * 0.5;
  const double cy = ctx.full_area.y + ctx.full_area.h * 0.5;
  const double half_diag = 0.5 * std::hypot(ctx.full_area.w, ctx.full_area.h);
  if (half_diag <= 0) return;
  // Distances are compared squared, in pixels; the curve maps the span between the radii.
  const double in2 = std::pow(inner * half_diag, 2);
  const double out2 = std::pow(outer * half_diag, 2);
  const double span = std::max(out2 - in2, 1e-9);
  const uint32_t full = static_cast<uint32_t>(std::lround(strength * 255.0));
  _curve.resize(CURVE_STEPS + 1);
  for (int i = 0; i <= CURVE_STEPS; ++i) {
    double d = std::sqrt(in2 + span * i / CURVE_STEPS) / half_diag;
    _curve[i] = static_cast<uint8_t>(std::lround(strength * smoothstep(inner, outer, d) * 255.0));
  }
  const double to_step = CURVE_STEPS / span;

  for (int y = ctx.area.y; y < ctx.area.y + ctx.area.h; ++y) {
    uint32_t* row = ctx.target.row(y);
    const double dy = y + 0.5 - cy;
    const double dy2 = dy * dy;
    // Inside the inner circle nothing changes: skip that run of the row.
    int skip_from = 0, skip_to = 0;
    if (dy2 < in2) {
      double half = std::sqrt(in2 - dy2);
      skip_from = static_cast<int>(std::ceil(cx - half - 0.5));
      skip_to = static_cast<int>(std::floor(cx + half - 0.5)) + 1;
    }
    auto run = [&](int from, int to) {
      for (int x = from; x < to; ++x) {
        const double dx = x + 0.5 - cx;
        const double d2 = dx * dx + dy2;
        if (d2 <= in2) continue;
        const uint32_t f = d2 >= out2 ? full : _curve[static_cast<int>((d2 - in2) * to_step)];
        if (f) row[x] = px::mix(row[x], cr, cg, cb, f);
      }
    };
    const int x0 = ctx.area.x, x1 = ctx.area.x + ctx.area.w;
    if (skip_to > skip_from) {
      run(x0, std::clamp(skip_from, x0, x1));
      run(std::clamp(skip_to, x0, x1), x1);
    } else {
      run(x0, x1);
    }
  }
}

}  // namespace zad
