#include "engine/render/effects/blur_effect.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

#include "engine/render/material.h"

namespace zad {
namespace {

// SDL's linear stretch (vectorised) over plain buffers in the frame's layout.
void stretch(const uint32_t* src, int sw, int sh, int src_stride, uint32_t* dst, int dw, int dh, int dst_stride) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(src), sw, sh, 32, src_stride * 4,
                                                      SDL_PIXELFORMAT_ABGR8888);
  SDL_Surface* d = SDL_CreateRGBSurfaceWithFormatFrom(dst, dw, dh, 32, dst_stride * 4, SDL_PIXELFORMAT_ABGR8888);
  if (s && d) SDL_SoftStretchLinear(s, nullptr, d, nullptr);
  SDL_FreeSurface(s);
  SDL_FreeSurface(d);
}

// One box pass along rows (step 1) or columns (step = stride), edges clamped.
void box_line(const uint32_t* in, uint32_t* out, int n, int step, int radius) {
  const uint32_t div = 2 * radius + 1;
  uint32_t sr = 0, sg = 0, sb = 0, sa = 0;
  auto at = [&](int i) { return in[static_cast<ptrdiff_t>(std::clamp(i, 0, n - 1)) * step]; };
  for (int i = -radius; i <= radius; ++i) {
    uint32_t p = at(i);
    sr += px::r(p), sg += px::g(p), sb += px::b(p), sa += px::a(p);
  }
  for (int i = 0; i < n; ++i) {
    out[static_cast<ptrdiff_t>(i) * step] = px::make(sr / div, sg / div, sb / div, sa / div);
    uint32_t add = at(i + radius + 1), sub = at(i - radius);
    sr += px::r(add) - px::r(sub);
    sg += px::g(add) - px::g(sub);
    sb += px::b(add) - px::b(sub);
    sa += px::a(add) - px::a(sub);
  }
}

}  // namespace

void BlurEffect::box_blur(uint32_t* pixels, int w, int h, int radius, std::vector<uint32_t>& scratch) {
  if (radius <= 0 || w <= 0 || h <= 0) return;
  scratch.resize(static_cast<size_t>(w) * h);
  for (int pass = 0; pass < 2; ++pass) {
    for (int y = 0; y < h; ++y) box_line(pixels + static_cast<ptrdiff_t>(y) * w, scratch.data() + static_cast<ptrdiff_t>(y) * w, w, 1, radius);
    for (int x = 0; x < w; ++x) box_line(scratch.data() + x, pixels + x, h, w, radius);
  }
}

void BlurEffect::apply(const EffectContext& ctx) {
  const ShaderMaterial& m = *ctx.material;
  const double amount = std::max(m.param_real("blur_amount", 4.0), 0.0) * ctx.alpha;
  const int shift = static_cast<int>(std::lround(m.param_real("color_shift", 0.0) * ctx.alpha));
  const PixelRect r = ctx.area;
  if (r.empty() || (amount < 0.5 && shift == 0)) return;
  const size_t count = static_cast<size_t>(r.w) * r.h;
  uint32_t* origin = ctx.target.row(r.y) + r.x;

  _region.resize(count);
  const int factor = std::clamp(static_cast<int>(amount / 2.0), 1, 8);
  if (amount >= 0.5 && factor > 1 && r.w >= factor * 4 && r.h >= factor * 4) {
    const int sw = r.w / factor, sh = r.h / factor;
    _small.resize(static_cast<size_t>(sw) * sh);
    stretch(origin, r.w, r.h, ctx.target.stride, _small.data(), sw, sh, sw);
    box_blur(_small.data(), sw, sh, std::max(1, static_cast<int>(std::lround(amount / factor))), _scratch);
    stretch(_small.data(), sw, sh, sw, _region.data(), r.w, r.h, r.w);
  } else {
    for (int y = 0; y < r.h; ++y) std::memcpy(&_region[static_cast<size_t>(y) * r.w], origin + static_cast<ptrdiff_t>(y) * ctx.target.stride, r.w * 4);
    box_blur(_region.data(), r.w, r.h, static_cast<int>(std::lround(amount)), _scratch);
  }

  for (int y = 0; y < r.h; ++y) {
    const uint32_t* src = &_region[static_cast<size_t>(y) * r.w];
    uint32_t* dst = origin + static_cast<ptrdiff_t>(y) * ctx.target.stride;
    if (shift == 0) {
      std::memcpy(dst, src, r.w * 4);
      continue;
    }
    for (int x = 0; x < r.w; ++x) {
      const uint32_t red = src[std::clamp(x - shift, 0, r.w - 1)];
      const uint32_t blue = src[std::clamp(x + shift, 0, r.w - 1)];
      dst[x] = (src[x] & 0xff00ff00u) | (red & 0xffu) | (blue & 0xff0000u);
    }
  }
}

}  // namespace zad
