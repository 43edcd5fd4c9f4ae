/*
 * Blends a colour over the item's rectangle with one weight per pixel that grows with the distance
 * from the centre. apply reads the parameters and compares them with _key; only a difference makes
 * it call build, which refills _weights, and then the rows are mixed into the target. The colour
 * is left out of the key because the weights do not depend on it.
 */
#include "engine/render/effects/vignette_effect.h"

#include <cmath>
#include <cstring>

#include "engine/render/material.h"
#include "engine/render/pixels/pixel_ops.h"

namespace zad {
namespace {
constexpr int CURVE_STEPS = 4096;

double smoothstep(double e0, double e1, double x) {
  // Equal edges give a hard step, which also avoids dividing by zero.
  if (e1 <= e0) return x < e0 ? 0.0 : 1.0;
  double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}
}  // namespace

void VignetteEffect::build(const EffectContext& ctx, double strength, double inner, double outer) {
  const PixelRect& a = ctx.area;
  _weights.assign(static_cast<size_t>(a.w) * a.h, 0);
  const double cx = ctx.full_area.x + ctx.full_area.w * 0.5;
  const double cy = ctx.full_area.y + ctx.full_area.h * 0.5;
  const double half_diag = 0.5 * std::hypot(ctx.full_area.w, ctx.full_area.h);
  if (half_diag <= 0) return;
  // Distances are compared squared, in pixels; a curve maps the span between the radii.
  const double in2 = std::pow(inner * half_diag, 2);
  const double out2 = std::pow(outer * half_diag, 2);
  // Equal radii give a span of zero; the floor keeps to_step finite.
  const double span = std::max(out2 - in2, 1e-9);
  const uint8_t full = static_cast<uint8_t>(std::lround(strength * 255.0));
  // The curve is indexed by squared distance, so the square root is taken here and not per pixel.
  // The extra entry covers an index that rounds up to CURVE_STEPS.
  std::vector<uint8_t> curve(CURVE_STEPS + 1);
  for (int i = 0; i <= CURVE_STEPS; ++i) {
    double d = std::sqrt(in2 + span * i / CURVE_STEPS) / half_diag;
    curve[i] = static_cast<uint8_t>(std::lround(strength * smoothstep(inner, outer, d) * 255.0));
  }
  const double to_step = CURVE_STEPS / span;
  // The weights are symmetric about the centre: a row mirrored across it is a copy of one already
  // built, and so is the right half of a row (twice the centre, in pixels, is a whole number).
  const long mirror_y = std::lround(2.0 * (cy - a.y)) - 1;
  // For an unclipped width of 4, mirror_x is 3: column 2 copies column 1 and column 3 copies
  // column 0.
  const long mirror_x = std::lround(2.0 * (cx - a.x)) - 1;
  _dx2.resize(static_cast<size_t>(a.w));
  for (int x = 0; x < a.w; ++x) {
    const double dx = a.x + x + 0.5 - cx;
    _dx2[x] = dx * dx;
  }
  for (int y = 0; y < a.h; ++y) {
    uint8_t* row = &_weights[static_cast<size_t>(y) * a.w];
    const long ym = mirror_y - y;
    if (ym >= 0 && ym < y) {
      std::memcpy(row, &_weights[static_cast<size_t>(ym) * a.w], static_cast<size_t>(a.w));
      continue;
    }
    const double dy = a.y + y + 0.5 - cy;
    const double dy2 = dy * dy;
    for (int x = 0; x < a.w; ++x) {
      const long xm = mirror_x - x;
      if (xm >= 0 && xm < x) {
        row[x] = row[xm];
        continue;
      }
      const double d2 = _dx2[x] + dy2;
      if (d2 <= in2) continue;
      row[x] = d2 >= out2 ? full : curve[static_cast<int>((d2 - in2) * to_step)];
    }
  }
}

void VignetteEffect::apply(const EffectContext& ctx) {
  const ShaderMaterial& m = *ctx.material;
  const double strength = std::clamp(m.param_real("alpha", 1.0) * ctx.alpha, 0.0, 1.0);
  if (strength <= 0.0 || ctx.area.empty()) return;
  const double inner = std::max(m.param_real("inner_radius", 0.0), 0.0);
  // Keeps outer from falling below inner, so the span is not negative.
  const double outer = std::max(m.param_real("outer_radius", 1.0), inner);
  const Color c = m.param_color("color", {0, 0, 0, 1});

  const Key key{ctx.area, ctx.full_area, strength, inner, outer};
  if (!(key == _key)) {
    build(ctx, strength, inner, outer);
    _key = key;
  }
  // The colour's own alpha is not used; the weights alone set the strength.
  const px::Rgba8 color{c.r8(), c.g8(), c.b8(), 255};
  for (int y = 0; y < ctx.area.h; ++y) {
    px::mix_row(ctx.target.row(ctx.area.y + y) + ctx.area.x, &_weights[static_cast<size_t>(y) * ctx.area.w], ctx.area.w,
                color);
  }
}

}  // namespace zad
