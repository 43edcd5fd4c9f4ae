#include "engine/render/effects/light_pass.h"

#include <SDL.h>

#include <cmath>

#include "engine/render/texture.h"

namespace zad {
namespace {
constexpr uint32_t ONE = 256;      // 1.0 in 8.8 fixed point
constexpr uint32_t MAX_GAIN = 64;  // factors stay below 64.0, far past white

uint32_t fixed(double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, double(MAX_GAIN)) * ONE)); }

std::vector<uint32_t> generated_falloff(int w, int h) {
  std::vector<uint32_t> out(static_cast<size_t>(w) * h);
  const double cx = w * 0.5, cy = h * 0.5;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      double dx = (x + 0.5 - cx) / cx, dy = (y + 0.5 - cy) / cy;
      double d = std::sqrt(dx * dx + dy * dy);
      double f = d < 1.0 ? (1.0 - d) * (1.0 - d) : 0.0;
      uint32_t v = static_cast<uint32_t>(std::lround(f * 255.0));
      out[static_cast<size_t>(y) * w + x] = px::make(v, v, v, 255);
    }
  }
  return out;
}

std::vector<uint32_t> scaled_texture(const Texture& t, int w, int h) {
  std::vector<uint32_t> out(static_cast<size_t>(w) * h);
  if (t.width() == w && t.height() == h) {
    out = t.pixels();
  } else {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(t.pixels().data()), t.width(),
                                                        t.height(), 32, t.width() * 4, SDL_PIXELFORMAT_ABGR8888);
    SDL_Surface* d = SDL_CreateRGBSurfaceWithFormatFrom(out.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ABGR8888);
    if (s && d) SDL_SoftStretchLinear(s, nullptr, d, nullptr);
    SDL_FreeSurface(s);
    SDL_FreeSurface(d);
  }
  for (uint32_t& p : out) {
    uint32_t a = px::a(p);
    p = px::make(px::mul255(px::r(p), a), px::mul255(px::g(p), a), px::mul255(px::b(p), a), 255);
  }
  return out;
}
}  // namespace

const LightPass::Image& LightPass::image_for(const Light& light) {
  const Texture* t = light.texture && light.texture->width() > 0 ? light.texture : nullptr;
  Key key{t ? t->object_id() : 0, t ? t->generation() : 0, light.rect.w, light.rect.h};
  auto it = _images.find(key);
  if (it == _images.end()) {
    Image img;
    img.intensity = t ? scaled_texture(*t, light.rect.w, light.rect.h) : generated_falloff(light.rect.w, light.rect.h);
    it = _images.emplace(key, std::move(img)).first;
  }
  it->second.last_used = _uses;
  return it->second;
}

void LightPass::trim(int max_unused) {
  std::erase_if(_images, [&](const auto& e) { return _uses - e.second.last_used > static_cast<uint64_t>(max_unused); });
}

void LightPass::apply(const PixelView& target, const PixelRect& region_in, const Color& tint,
                      const std::vector<Light>& lights_in) {
  ++_uses;
  const PixelRect region = region_in.intersect(target.bounds());
  const uint32_t tr = fixed(tint.r), tg = fixed(tint.g), tb = fixed(tint.b);
  const bool tinted = tr != ONE || tg != ONE || tb != ONE;

  struct Active {
    PixelRect rect;
    const Image* image;
    uint32_t kr, kg, kb;
  };
  std::vector<Active> lights;
  for (const Light& l : lights_in) {
    if (l.rect.empty() || l.rect.w > 8192 || l.rect.h > 8192) continue;
    if (l.rect.intersect(region).empty()) continue;
    const uint32_t kr = fixed(l.color.r * l.color.a), kg = fixed(l.color.g * l.color.a),
                   kb = fixed(l.color.b * l.color.a);
    if (kr + kg + kb == 0) continue;
    lights.push_back({l.rect, &image_for(l), kr, kg, kb});
  }
  if (!tinted && lights.empty()) return;

  _acc.resize(static_cast<size_t>(region.w) * 3);
  for (int y = region.y; y < region.y + region.h; ++y) {
    uint32_t* row = target.row(y) + region.x;
    bool lit = false;
    for (const Active& l : lights) lit = lit || (y >= l.rect.y && y < l.rect.y + l.rect.h);
    if (!lit) {
      if (!tinted) continue;
      for (int i = 0; i < region.w; ++i) {
        const uint32_t p = row[i];
        row[i] = px::make((px::r(p) * tr) >> 8, (px::g(p) * tg) >> 8, (px::b(p) * tb) >> 8, px::a(p));
      }
      continue;
    }
    // Untinted, only the columns under a light change.
    int span0 = 0, span1 = region.w;
    if (!tinted) {
      span0 = region.w, span1 = 0;
      for (const Active& l : lights) {
        if (y < l.rect.y || y >= l.rect.y + l.rect.h) continue;
        span0 = std::min(span0, std::max(l.rect.x, region.x) - region.x);
        span1 = std::max(span1, std::min(l.rect.x + l.rect.w, region.x + region.w) - region.x);
      }
    }
    for (int i = span0; i < span1; ++i) {
      _acc[i * 3] = tr;
      _acc[i * 3 + 1] = tg;
      _acc[i * 3 + 2] = tb;
    }
    for (const Active& l : lights) {
      if (y < l.rect.y || y >= l.rect.y + l.rect.h) continue;
      const int x0 = std::max(l.rect.x, region.x), x1 = std::min(l.rect.x + l.rect.w, region.x + region.w);
      const uint32_t* img = l.image->intensity.data() + static_cast<size_t>(y - l.rect.y) * l.rect.w;
      for (int x = x0; x < x1; ++x) {
        const uint32_t v = img[x - l.rect.x];
        uint32_t* acc = &_acc[static_cast<size_t>(x - region.x) * 3];
        acc[0] += (px::r(v) * l.kr) >> 8;
        acc[1] += (px::g(v) * l.kg) >> 8;
        acc[2] += (px::b(v) * l.kb) >> 8;
      }
    }
    for (int i = span0; i < span1; ++i) {
      const uint32_t p = row[i];
      const uint32_t* acc = &_acc[static_cast<size_t>(i) * 3];
      row[i] = px::make(std::min<uint32_t>(255, (px::r(p) * acc[0]) >> 8), std::min<uint32_t>(255, (px::g(p) * acc[1]) >> 8),
                        std::min<uint32_t>(255, (px::b(p) * acc[2]) >> 8), px::a(p));
    }
  }
}

}  // namespace zad
