#pragma once
// DeviceTextureCache (renderer internal, includes SDL): the SDL textures made from Textures and
// from outline rings, for one SDL renderer. Entries are keyed by the Texture's object id (never
// reused) and refreshed when its generation changes; trim() frees what was not drawn lately,
// which also covers Textures that no longer exist.

#include <SDL.h>

#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/render/effects/pixel_view.h"

namespace zad {

class Texture;

class DeviceTextureCache {
public:
  explicit DeviceTextureCache(SDL_Renderer* renderer) : _renderer(renderer) {}
  ~DeviceTextureCache() { clear(); }
  DeviceTextureCache(const DeviceTextureCache&) = delete;
  DeviceTextureCache& operator=(const DeviceTextureCache&) = delete;

  // Null for an empty texture or when SDL refuses.
  SDL_Texture* get(const Texture& texture);

  struct Outline {
    SDL_Texture* texture = nullptr;
    int pad = 0;  // texture pixels added around the region
  };
  // The outline ring of a region of a texture at a thickness (texture pixels).
  Outline get_outline(const Texture& texture, const PixelRect& region, double thickness);

  // Frees entries not used within the last max_unused frames.
  void end_frame(int max_unused = 300);
  void clear();
  size_t size() const { return _textures.size() + _outlines.size(); }

private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    uint64_t generation = 0;
    uint64_t last_used = 0;
  };
  struct OutlineEntry {
    Outline outline;
    uint64_t last_used = 0;
  };
  // texture id, generation, region x, y, w, h, thickness in quarter pixels
  using OutlineKey = std::tuple<uint64_t, uint64_t, int, int, int, int, int>;

  SDL_Texture* upload(const uint32_t* pixels, int w, int h, bool opaque);

  SDL_Renderer* _renderer;
  std::unordered_map<uint64_t, Entry> _textures;
  std::map<OutlineKey, OutlineEntry> _outlines;
  uint64_t _frame = 0;
};

}  // namespace zad
