/*
 * Keeps textures and widths in separate maps under one key format. _lru owns the texture entries,
 * and _textures points into it with list iterators, which stay valid while other entries move or
 * go. The two must change together, and _pixels must stay the sum of the entries' pixels.
 */
#include "engine/text/text_cache.h"

#include "engine/render/texture.h"

namespace zad {

// The text comes last, after numeric fields, so colons inside it cannot make two different
// requests share a key.
std::string TextCache::key(const FontFace& face, std::string_view text, int size, SynthStyle style) {
  std::string k;
  k.reserve(text.size() + 24);
  k += std::to_string(face.id());
  k += ':';
  k += std::to_string(size);
  k += ':';
  k += std::to_string(static_cast<int>(style));
  k += ':';
  k += text;
  return k;
}

std::shared_ptr<Texture> TextCache::render(const FontFace& face, std::string_view text, int size, SynthStyle style) {
  if (text.empty()) return nullptr;
  std::string k = key(face, text, size, style);
  auto it = _textures.find(k);
  if (it != _textures.end()) {
    _lru.splice(_lru.begin(), _lru, it->second);
    return it->second->texture;
  }
  ++_render_misses;
  auto tex = face.render(text, size, style);
  // A failed render is not stored, so the next request tries again and counts as another miss.
  if (!tex) return nullptr;
  size_t px = static_cast<size_t>(tex->width()) * static_cast<size_t>(tex->height());
  _lru.push_front({k, tex, px});
  _textures.emplace(std::move(k), _lru.begin());
  _pixels += px;
  // Keep at least the newest entry, however big.
  while (_pixels > _budget && _lru.size() > 1) {
    auto& last = _lru.back();
    _pixels -= last.pixels;
    // Must come before pop_back(), which destroys the entry that `last` refers to.
    _textures.erase(last.key);
    _lru.pop_back();
  }
  return tex;
}

int TextCache::measure(const FontFace& face, std::string_view text, int size, SynthStyle style) {
  if (text.empty()) return 0;
  std::string k = key(face, text, size, style);
  auto it = _widths.find(k);
  if (it != _widths.end()) return it->second;
  if (_widths.size() >= MAX_WIDTHS) _widths.clear();
  int w = face.measure(text, size, style);
  _widths.emplace(std::move(k), w);
  return w;
}

void TextCache::clear() {
  _lru.clear();
  _textures.clear();
  _widths.clear();
  _pixels = 0;
}

}  // namespace zad
