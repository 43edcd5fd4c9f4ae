#pragma once
// Texture: an image in memory as 32-bit RGBA pixels, drawable by the canvas. The renderer keeps
// its own device copy and refreshes it when the pixels change (generation counter).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/resources/resource.h"

namespace zad {

class Texture : public Registered<Texture, Resource> {
public:
  static constexpr const char* TYPE_NAME = "Texture";

  Texture() = default;
  Texture(int width, int height, std::vector<uint32_t> rgba);
  // A texture of one colour, for generated images and tests.
  static std::shared_ptr<Texture> filled(int width, int height, const Color& color);
  // One pixel in this texture's layout.
  static uint32_t pack(const Color& color);
  static Color unpack(uint32_t rgba);

  int width() const { return _width; }
  int height() const { return _height; }
  Vector2 size() const { return {static_cast<double>(_width), static_cast<double>(_height)}; }
  // Row-major, one uint32 per pixel: R in the lowest byte, then G, B, A (SDL_PIXELFORMAT_ABGR8888).
  const std::vector<uint32_t>& pixels() const { return _pixels; }
  void set_pixels(int width, int height, std::vector<uint32_t> rgba);
  // Changes whenever the pixels do; unique across textures, so (object, generation) keys a cache.
  uint64_t generation() const { return _generation; }
  Color pixel(int x, int y) const;
  // Alpha of the pixel under a point in texture space (0 outside), for pixel-accurate picking.
  double alpha_at(Vector2 p) const;
  size_t memory_bytes() const override { return _pixels.size() * sizeof(uint32_t); }

private:
  int _width = 0;
  int _height = 0;
  std::vector<uint32_t> _pixels;
  uint64_t _generation = 0;
};

}  // namespace zad
