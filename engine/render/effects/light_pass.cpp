/*
 * Lights a region of the target by building a factor per pixel and channel, starting from the tint
 * and adding each light's image times its colour, then applying the factors row by row. Light
 * images are made at the exact size of the light's rectangle and cached, since building them costs
 * far more than reading them. LightPass::apply advances the use counter that image_for stamps on
 * entries; trim compares against it and is left to the caller.
 */
#include "engine/render/effects/light_pass.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/pixels/pixel_ops.h"
#include "engine/render/texture.h"

namespace zad {
namespace {
constexpr uint32_t ONE = 256;  // 1.0 in 8.8 fixed point
constexpr size_t MAX_IMAGES = 16;
constexpr uint32_t MAX_GAIN = 16;  // light factors stay below 16.0, far past white

uint32_t fixed(double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, double(MAX_GAIN)) * ONE)); }

std::vector<uint32_t> generated_falloff(int w, int h) {
  std::vector<uint32_t> out(static_cast<size_t>(w) * h);
  const double cx = w * 0.5, cy = h * 0.5;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Distances are measured in half-sizes, so a rectangle that is not square gets an elliptical
      // light. In a 4 x 4 image, pixel (1, 1) has d of about 0.354 and value 107, while the
      // corners lie beyond 1 and stay black.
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
    // Both surfaces only wrap existing pixel memory, so freeing them leaves the pixels alone. If
    // either cannot be made, out stays zero and the light adds nothing.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(t.pixels().data()), t.width(), t.height(),
                                                        32, t.width() * 4, SDL_PIXELFORMAT_ABGR8888);
    SDL_Surface* d = SDL_CreateRGBSurfaceWithFormatFrom(out.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ABGR8888);
    if (s && d) SDL_SoftStretchLinear(s, nullptr, d, nullptr);
    SDL_FreeSurface(s);
    SDL_FreeSurface(d);
  }
  // Folds alpha into the colour, so transparent parts of the texture give no light.
  for (uint32_t& p : out) {
    uint32_t a = px::a(p);
    p = px::make(px::mul255(px::r(p), a), px::mul255(px::g(p), a), px::mul255(px::b(p), a), 255);
  }
  return out;
}
}  // namespace

const LightPass::Image& LightPass::image_for(const Light& light) {
  const Texture* t = light.texture && light.texture->width() > 0 ? light.texture : nullptr;
  // The colour is not part of the key, so lights differing only in colour share one image. A new
  // texture generation misses the cache and builds a fresh image; the old one ages out in trim.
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
  // Age counts calls of apply, not time. With max_unused 2, an entry last used at call 10 goes
  // once the counter reaches 13.
  std::erase_if(_images, [&](const auto& e) { return _uses - e.second.last_used > static_cast<uint64_t>(max_unused); });
  // A light whose size is tweened makes a new image every frame: keep only the latest few.
  while (_images.size() > MAX_IMAGES) {
    auto oldest = std::min_element(_images.begin(), _images.end(), [](const auto& a, const auto& b) {
      return a.second.last_used < b.second.last_used;
    });
    _images.erase(oldest);
  }
}

void LightPass::apply(const PixelView& target, const PixelRect& region_in, const Color& tint,
                      const std::vector<Light>& lights_in) {
  // Must come before image_for, which stamps entries with this call's number.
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
    // The cached image covers the whole rectangle even when little of it is in the region, so huge
    // lights are skipped.
    if (l.rect.empty() || l.rect.w > 8192 || l.rect.h > 8192) continue;
    if (l.rect.intersect(region).empty()) continue;
    const uint32_t kr = fixed(l.color.r * l.color.a), kg = fixed(l.color.g * l.color.a),
                   kb = fixed(l.color.b * l.color.a);
    if (kr + kg + kb == 0) continue;
    // Keeps a pointer into the cache, so no entry may be removed until the rows are done.
    lights.push_back({l.rect, &image_for(l), kr, kg, kb});
  }
  if (!tinted && lights.empty()) return;

  _acc.resize(static_cast<size_t>(region.w) * 4);
  for (int y = region.y; y < region.y + region.h; ++y) {
    uint32_t* row = target.row(y) + region.x;
    // Untinted, only the columns under a light change.
    int span0 = tinted ? 0 : region.w, span1 = tinted ? region.w : 0;
    // Untinted, the span starts inverted, meaning empty, and grows to enclose the lights crossing
    // this row. With region.x 100 and a light from 150 to 190 it becomes 50 to 90.
    for (const Active& l : lights) {
      if (y < l.rect.y || y >= l.rect.y + l.rect.h) continue;
      span0 = std::min(span0, std::max(l.rect.x, region.x) - region.x);
      span1 = std::max(span1, std::min(l.rect.x + l.rect.w, region.x + region.w) - region.x);
    }
    if (span1 <= span0) continue;
    const bool lit = std::any_of(lights.begin(), lights.end(),
                                 [&](const Active& l) { return y >= l.rect.y && y < l.rect.y + l.rect.h; });
    // Only a tinted row gets here without a light, since an untinted one has an empty span. One
    // constant factor per channel then serves the whole row.
    if (!lit) {
      px::scale_row(row, region.w, tr, tg, tb);
      continue;
    }
    // Starts from the tint, so lights add to it rather than being darkened by it. Columns between
    // two lights keep the tint alone.
    for (int i = span0; i < span1; ++i) {
      uint16_t* f = &_acc[static_cast<size_t>(i) * 4];
      f[0] = static_cast<uint16_t>(tr), f[1] = static_cast<uint16_t>(tg), f[2] = static_cast<uint16_t>(tb), f[3] = 0;
    }
    for (const Active& l : lights) {
      if (y < l.rect.y || y >= l.rect.y + l.rect.h) continue;
      const int x0 = std::max(l.rect.x, region.x), x1 = std::min(l.rect.x + l.rect.w, region.x + region.w);
      if (x1 <= x0) continue;
      // The image has the rectangle's own width as its stride. For a light 40 wide, 5 rows down
      // and 3 columns in, the offset is 5 * 40 + 3 = 203.
      const uint32_t* img = l.image->intensity.data() + static_cast<size_t>(y - l.rect.y) * l.rect.w + (x0 - l.rect.x);
      px::add_light_row(&_acc[static_cast<size_t>(x0 - region.x) * 4], img, x1 - x0, l.kr, l.kg, l.kb);
    }
    px::apply_light_row(row + span0, &_acc[static_cast<size_t>(span0) * 4], span1 - span0);
  }
}

}  // namespace zad
