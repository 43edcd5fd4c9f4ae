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

// Four channel sums back to a pixel, rounded (inv: 65536 / window, rounded).
inline uint32_t average(const uint32_t* s, uint32_t inv) {
  auto c = [&](int i) { return std::min<uint32_t>(255, (s[i] * inv + 32768) >> 16); };
  return c(0) | c(1) << 8 | c(2) << 16 | c(3) << 24;
}

// Running box sums along one row (edges clamped), four channels.
void box_row(const uint32_t* in, uint32_t* out, int n, int radius) {
  const uint32_t div = 2 * radius + 1, inv = (65536 + div / 2) / div;
  uint32_t s[4] = {0, 0, 0, 0};
  auto add = [&](uint32_t p, int sign) {
    for (int c = 0; c < 4; ++c) s[c] += static_cast<uint32_t>(sign) * ((p >> (8 * c)) & 0xff);
  };
  for (int i = -radius; i <= radius; ++i) add(in[std::clamp(i, 0, n - 1)], 1);
  for (int i = 0; i < n; ++i) {
    out[i] = average(s, inv);
    add(in[std::min(i + radius + 1, n - 1)], 1);
    add(in[std::max(i - radius, 0)], -1);
  }
}

// The same down the columns, a whole row at a time so that memory is read in order.
void box_columns(const uint32_t* in, uint32_t* out, int w, int h, int radius, std::vector<uint32_t>& sums) {
  const uint32_t div = 2 * radius + 1, inv = (65536 + div / 2) / div;
  sums.assign(static_cast<size_t>(w) * 4, 0);
  auto add_row = [&](int y, int sign) {
    const uint32_t* row = in + static_cast<std::ptrdiff_t>(std::clamp(y, 0, h - 1)) * w;
    for (int x = 0; x < w; ++x) {
      const uint32_t p = row[x];
      uint32_t* s = &sums[static_cast<size_t>(x) * 4];
      s[0] += static_cast<uint32_t>(sign) * (p & 0xff);
      s[1] += static_cast<uint32_t>(sign) * ((p >> 8) & 0xff);
      s[2] += static_cast<uint32_t>(sign) * ((p >> 16) & 0xff);
      s[3] += static_cast<uint32_t>(sign) * (p >> 24);
    }
  };
  for (int i = -radius; i <= radius; ++i) add_row(i, 1);
  for (int y = 0; y < h; ++y) {
    uint32_t* row = out + static_cast<std::ptrdiff_t>(y) * w;
    for (int x = 0; x < w; ++x) {
      const uint32_t* s = &sums[static_cast<size_t>(x) * 4];
      row[x] = average(s, inv);
    }
    add_row(y + radius + 1, 1);
    add_row(y - radius, -1);
  }
}

}  // namespace

void BlurEffect::box_blur(uint32_t* pixels, int w, int h, int radius, std::vector<uint32_t>& scratch) {
  if (radius <= 0 || w <= 0 || h <= 0) return;
  scratch.resize(static_cast<size_t>(w) * h);
  std::vector<uint32_t> sums;
  for (int pass = 0; pass < 2; ++pass) {
    for (int y = 0; y < h; ++y) {
      box_row(pixels + static_cast<std::ptrdiff_t>(y) * w, scratch.data() + static_cast<std::ptrdiff_t>(y) * w, w, radius);
    }
    box_columns(scratch.data(), pixels, w, h, radius, sums);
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

  // Large radii blur a copy shrunk so that the radius there is about two pixels; stretching it
  // back smooths what the box passes leave.
  const int factor = std::clamp(static_cast<int>(amount / 2.0), 1, 16);
  _region.resize(count);
  if (amount >= 0.5 && factor > 1 && r.w >= factor * 4 && r.h >= factor * 4) {
    const int sw = r.w / factor, sh = r.h / factor;
    _small.resize(static_cast<size_t>(sw) * sh);
    stretch(origin, r.w, r.h, ctx.target.stride, _small.data(), sw, sh, sw);
    box_blur(_small.data(), sw, sh, std::max(1, static_cast<int>(std::lround(amount / factor))), _scratch);
    stretch(_small.data(), sw, sh, sw, _region.data(), r.w, r.h, r.w);
  } else {
    for (int y = 0; y < r.h; ++y) {
      std::memcpy(&_region[static_cast<size_t>(y) * r.w], origin + static_cast<std::ptrdiff_t>(y) * ctx.target.stride, r.w * 4);
    }
    box_blur(_region.data(), r.w, r.h, static_cast<int>(std::lround(amount)), _scratch);
  }

  for (int y = 0; y < r.h; ++y) {
    const uint32_t* src = &_region[static_cast<size_t>(y) * r.w];
    uint32_t* dst = origin + static_cast<std::ptrdiff_t>(y) * ctx.target.stride;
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
