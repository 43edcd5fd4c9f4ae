#pragma once
// TextCache: rendered runs and measured widths, so that a label redrawn every frame renders and
// measures its text once. Keys are (face, size, style, text). Rendered textures are kept least
// recently used first out, within a pixel budget; widths are cheap and dropped all at once when
// there are too many. Owned by the FontLibrary; main thread only.

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/text/font_face.h"

namespace zad {

class Texture;

class TextCache {
public:
  static constexpr size_t DEFAULT_PIXEL_BUDGET = 8u * 1024u * 1024u;  // 32 MB of RGBA
  static constexpr size_t MAX_WIDTHS = 200000;

  explicit TextCache(size_t pixel_budget = DEFAULT_PIXEL_BUDGET) : _budget(pixel_budget) {}

  std::shared_ptr<Texture> render(const FontFace& face, std::string_view text, int size, SynthStyle style);
  int measure(const FontFace& face, std::string_view text, int size, SynthStyle style);

  void clear();
  size_t texture_count() const { return _textures.size(); }
  size_t pixels_held() const { return _pixels; }
  uint64_t render_misses() const { return _render_misses; }

private:
  static std::string key(const FontFace& face, std::string_view text, int size, SynthStyle style);

  struct Entry {
    std::string key;
    std::shared_ptr<Texture> texture;
    size_t pixels;
  };
  size_t _budget;
  size_t _pixels = 0;
  std::list<Entry> _lru;  // front: most recent
  std::unordered_map<std::string, std::list<Entry>::iterator> _textures;
  std::unordered_map<std::string, int> _widths;
  uint64_t _render_misses = 0;
};

}  // namespace zad
