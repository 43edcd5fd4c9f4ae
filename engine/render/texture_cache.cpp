/*
 * Derives data from textures on first use and keeps it, stamping each entry with the current frame
 * when it is asked for. Opacity and premultiplied pixels have one entry per texture, rebuilt when
 * the generation differs; rings and scaled draws carry the generation in their key, so a changed
 * image gets a new entry and the old one ages out. end_frame() advances the frame count that the
 * stamps and streaks depend on, so it has to run once per frame, after the draws.
 */
#include "engine/render/texture_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/render/effects/outline_builder.h"
#include "engine/render/texture.h"

namespace zad {

bool TextureCache::is_opaque(const Texture& texture) {
  Opacity& o = _opaque[texture.object_id()];
  o.last_used = _frame;
  if (o.generation != texture.generation()) {
    o.generation = texture.generation();
    // An empty image counts as not opaque; otherwise one pixel with alpha below 255 settles it.
    o.opaque = !texture.pixels().empty();
    for (uint32_t p : texture.pixels()) {
      if ((p >> 24) != 255) {
        o.opaque = false;
        break;
      }
    }
  }
  return o.opaque;
}

const std::vector<uint32_t>& TextureCache::premultiplied(const Texture& texture) {
  Premultiplied& p = _premultiplied[texture.object_id()];
  p.last_used = _frame;
  if (p.generation != texture.generation() || p.pixels.size() != texture.pixels().size()) {
    p.generation = texture.generation();
    p.pixels.resize(texture.pixels().size());
    std::transform(texture.pixels().begin(), texture.pixels().end(), p.pixels.begin(), px::premultiply);
  }
  return p.pixels;
}

const TextureCache::Ring& TextureCache::outline(const Texture& texture, const PixelRect& region, double thickness) {
  static const Ring none;
  // Thickness is rounded to quarter pixels so that nearly equal values share a ring: 1.3 gives 5
  // quarters and is built as 1.25. Anything under 0.125 rounds to 0 and has no ring.
  const int quarters = static_cast<int>(std::lround(thickness * 4));
  if (quarters <= 0) return none;
  RingKey key{texture.object_id(), texture.generation(), region.x, region.y, region.w, region.h, quarters};
  auto it = _rings.find(key);
  if (it == _rings.end()) {
    OutlineBuilder::Ring built = OutlineBuilder::build(texture, region, quarters / 4.0);
    RingEntry entry;
    entry.ring = {built.width, built.height, built.pad, std::move(built.pixels)};
    it = _rings.emplace(key, std::move(entry)).first;
  }
  it->second.last_used = _frame;
  return it->second.ring;
}

size_t TextureCache::ScaledHash::operator()(const ScaledKey& k) const {
  uint64_t h = k.generation * 0x9e3779b97f4a7c15ULL;
  auto mix = [&](uint64_t v) { h = (h ^ v) * 0x100000001b3ULL; };
  for (int v : k.src) mix(static_cast<uint32_t>(v));
  for (int v : k.clip) mix(static_cast<uint32_t>(v));
  for (double v : k.screen) mix(std::hash<double>{}(v));
  mix(k.flip_h * 2 + k.flip_v);
  return static_cast<size_t>(h);
}

TextureCache::Scaled& TextureCache::scaled(const ScaledKey& key) {
  Scaled& e = _scaled[key];
  // Counts a frame once however often the draw repeats in it. Drawn in frames 7 and 8, the streak
  // goes 1, 2; after a gap it restarts at 1. Streak 0 marks an entry just created, whose last_used
  // of 0 says nothing.
  if (e.last_used != _frame || e.streak == 0) {
    e.streak = e.last_used + 1 == _frame && e.streak > 0 ? e.streak + 1 : 1;
    e.last_used = _frame;
  }
  return e;
}

bool TextureCache::worth_keeping(const Scaled& entry, size_t pixels) const {
  // Drawn the same way last frame too, and room for it.
  return !entry.ready && entry.streak >= 2 && _scaled_bytes + pixels * sizeof(uint32_t) <= SCALED_BUDGET_BYTES;
}

void TextureCache::end_frame(int max_unused) {
  for (auto it = _scaled.begin(); it != _scaled.end();) {
    // Must run before the frame count moves on: here _frame is still the frame just drawn.
    if (it->second.last_used != _frame) {
      _scaled_bytes -= it->second.pixels.size() * sizeof(uint32_t);
      it = _scaled.erase(it);
    } else {
      ++it;
    }
  }
  ++_frame;
  // With max_unused 300, an entry last used in frame 10 survives while _frame is up to 310 and
  // goes at 311.
  const auto stale = [&](uint64_t last) { return _frame - last > static_cast<uint64_t>(max_unused); };
  std::erase_if(_opaque, [&](const auto& e) { return stale(e.second.last_used); });
  std::erase_if(_rings, [&](const auto& e) { return stale(e.second.last_used); });
  std::erase_if(_premultiplied, [&](const auto& e) { return stale(e.second.last_used); });
}

}  // namespace zad
