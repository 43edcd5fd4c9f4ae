/*
 * Makes SDL textures on demand and keeps them between frames, stamping each entry with the frame
 * that last asked for it. Both lookups go through upload(), and end_frame() advances the frame
 * counter that ages the entries. The cache owns the textures it returns, so a caller should ask
 * again at each draw and not hold the pointer.
 */
#include "engine/render/device_texture_cache.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/render/effects/outline_builder.h"
#include "engine/render/texture.h"

namespace zad {

SDL_Texture* DeviceTextureCache::upload(const uint32_t* pixels, int w, int h, bool opaque) {
  SDL_Texture* t = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) {
    log::error(std::string("Renderer: cannot create a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(t, nullptr, pixels, w * 4);
  // Opaque images copy without blending, which the software renderer does much faster.
  SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

SDL_Texture* DeviceTextureCache::get(const Texture& texture) {
  if (texture.width() <= 0 || texture.height() <= 0) return nullptr;
  Entry& e = _textures[texture.object_id()];
  e.last_used = _frame;
  // A failed upload leaves a null texture in the entry, so the next call tries again even at the
  // same generation.
  if (e.texture && e.generation == texture.generation()) return e.texture;
  if (e.texture) SDL_DestroyTexture(e.texture);
  bool opaque = true;
  for (uint32_t p : texture.pixels()) {
    // Alpha is the top byte: one pixel such as 0x80FFFFFF (alpha 128) is enough to make the whole
    // texture blend.
    if ((p >> 24) != 255) {
      opaque = false;
      break;
    }
  }
  e.texture = upload(texture.pixels().data(), texture.width(), texture.height(), opaque);
  e.generation = texture.generation();
  return e.texture;
}

DeviceTextureCache::Outline DeviceTextureCache::get_outline(const Texture& texture, const PixelRect& region,
                                                            double thickness) {
  // Rounding to quarter pixels lets close thicknesses share a ring: 1.3 becomes 5 quarters and is
  // built at 1.25, while 0.1 rounds to 0 and gives no outline.
  const int quarters = static_cast<int>(std::lround(thickness * 4));
  if (quarters <= 0) return {};
  OutlineKey key{texture.object_id(), texture.generation(), region.x, region.y, region.w, region.h, quarters};
  auto it = _outlines.find(key);
  if (it == _outlines.end()) {
    OutlineBuilder::Ring ring = OutlineBuilder::build(texture, region, quarters / 4.0);
    OutlineEntry entry;
    if (!ring.pixels.empty()) {
      entry.outline.texture = upload(ring.pixels.data(), ring.width, ring.height, false);
      entry.outline.pad = ring.pad;
    }
    // An empty ring is stored too, so a region without an outline is not built again at each draw.
    it = _outlines.emplace(key, entry).first;
  }
  it->second.last_used = _frame;
  return it->second.outline;
}

void DeviceTextureCache::end_frame(int max_unused) {
  ++_frame;
  // The counter has already moved on, so an entry used in the frame just ended has age 1. With
  // max_unused 300, one last used in frame 10 goes when the counter reaches 311.
  const auto stale = [&](uint64_t last) { return _frame - last > static_cast<uint64_t>(max_unused); };
  for (auto it = _textures.begin(); it != _textures.end();) {
    if (stale(it->second.last_used)) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = _textures.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = _outlines.begin(); it != _outlines.end();) {
    if (stale(it->second.last_used)) {
      if (it->second.outline.texture) SDL_DestroyTexture(it->second.outline.texture);
      it = _outlines.erase(it);
    } else {
      ++it;
    }
  }
}

// Must run while the SDL renderer still exists, because destroying a renderer also frees its
// textures.
void DeviceTextureCache::clear() {
  for (auto& [id, e] : _textures) {
    if (e.texture) SDL_DestroyTexture(e.texture);
  }
  for (auto& [key, e] : _outlines) {
    if (e.outline.texture) SDL_DestroyTexture(e.outline.texture);
  }
  _textures.clear();
  _outlines.clear();
}

}  // namespace zad
