/*
 * Stores images as packed 32-bit pixels and converts between these and Colors. The sized
 * constructor and filled() both end in set_pixels(), which checks the size and takes a fresh
 * generation, so a cache can tell that its copy is out of date. Reads outside the image give
 * transparent.
 */
#include "engine/render/texture.h"

#include <atomic>
#include <cmath>

namespace zad {
namespace {
// Starts at 1, so 0 is left for a texture whose pixels were never set; atomic, so threads cannot
// draw the same number.
std::atomic<uint64_t> g_next_generation{1};
}

Texture::Texture(int width, int height, std::vector<uint32_t> rgba) { set_pixels(width, height, std::move(rgba)); }

std::shared_ptr<Texture> Texture::filled(int width, int height, const Color& color) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  return std::make_shared<Texture>(width, height,
                                   std::vector<uint32_t>(static_cast<size_t>(width) * height, pack(color)));
}

uint32_t Texture::pack(const Color& c) {
  // Bytes 255, 128, 0, 255 pack to 0xff0080ff.
  return static_cast<uint32_t>(c.r8()) | static_cast<uint32_t>(c.g8()) << 8 | static_cast<uint32_t>(c.b8()) << 16 |
         static_cast<uint32_t>(c.a8()) << 24;
}

Color Texture::unpack(uint32_t p) {
  return {(p & 0xff) / 255.0, ((p >> 8) & 0xff) / 255.0, ((p >> 16) & 0xff) / 255.0, (p >> 24) / 255.0};
}

void Texture::set_pixels(int width, int height, std::vector<uint32_t> rgba) {
  // A size that does not match the pixels leaves an empty texture rather than reading past the end.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height) {
    width = height = 0;
    rgba.clear();
  }
  _width = width;
  _height = height;
  _pixels = std::move(rgba);
  _generation = g_next_generation++;
}

Color Texture::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return {0, 0, 0, 0};
  return unpack(_pixels[static_cast<size_t>(y) * _width + x]);
}

double Texture::alpha_at(Vector2 p) const {
  // floor rather than a bare cast: -0.3 must become -1 and miss, where a cast would give 0 and hit
  // the first column.
  int x = static_cast<int>(std::floor(p.x));
  int y = static_cast<int>(std::floor(p.y));
  if (x < 0 || y < 0 || x >= _width || y >= _height) return 0.0;
  return (_pixels[static_cast<size_t>(y) * _width + x] >> 24) / 255.0;
}

}  // namespace zad
