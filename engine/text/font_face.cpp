/*
 * Wraps SDL_ttf fonts opened from a font file held in memory. Creation starts the library, opens a
 * probe font that proves the bytes readable, and gives the face its id. Measuring, metrics and
 * rendering then share a cache of fonts by size and style, filled on demand, so widths and
 * rendered runs come from the same font.
 */
#include "engine/text/font_face.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <map>

#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace zad {
namespace {

constexpr int MIN_SIZE = 1;
constexpr int MAX_SIZE = 512;

// SDL_ttf is started on first use and stays up for the process: faces can outlive any owner.
bool ensure_ttf() {
  // The static initialiser runs once, so a failed start is remembered and not tried again.
  static bool ok = [] {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
      log::error(std::string("SDL_ttf could not start: ") + TTF_GetError());
      return false;
    }
    return true;
  }();
  return ok;
}

std::atomic<uint64_t> g_next_face_id{1};

}  // namespace

struct FontFace::Impl {
  // SDL reads this buffer in place, so it must stay unchanged while any font is open. The
  // destructor closes the fonts before the members are destroyed.
  std::vector<uint8_t> bytes;
  int index = 0;
  TTF_Font* probe = nullptr;                               // for glyph coverage
  mutable std::map<std::pair<int, int>, TTF_Font*> fonts;  // (size, synth style) -> font

  ~Impl() {
    for (auto& [key, font] : fonts) TTF_CloseFont(font);
    if (probe) TTF_CloseFont(probe);
  }

  TTF_Font* open(int size) const {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    // The 1 hands rw to SDL_ttf, which closes it, even when opening fails.
    return TTF_OpenFontIndexRW(rw, 1, size, index);
  }

  TTF_Font* at(int size, SynthStyle style) const {
    // Clamping before the key is built lets sizes 600 and 512 share one entry.
    size = std::clamp(size, MIN_SIZE, MAX_SIZE);
    auto key = std::make_pair(size, static_cast<int>(style));
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    TTF_Font* f = open(size);
    if (f) {
      int s = TTF_STYLE_NORMAL;
      if (static_cast<int>(style) & static_cast<int>(SynthStyle::Bold)) s |= TTF_STYLE_BOLD;
      if (static_cast<int>(style) & static_cast<int>(SynthStyle::Italic)) s |= TTF_STYLE_ITALIC;
      TTF_SetFontStyle(f, s);
      TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    }
    // A failed open is stored as null too, so the same size and style is not retried on each call.
    fonts.emplace(key, f);
    return f;
  }
};

FontFace::FontFace() : _impl(std::make_unique<Impl>()) {}
FontFace::~FontFace() = default;

std::shared_ptr<FontFace> FontFace::from_bytes(std::vector<uint8_t> bytes, int index, std::string name,
                                               std::string& error) {
  if (!ensure_ttf()) {
    error = "SDL_ttf is not available";
    return nullptr;
  }
  // The constructor is private, so std::make_shared cannot be used here.
  std::shared_ptr<FontFace> face(new FontFace());
  face->_impl->bytes = std::move(bytes);
  face->_impl->index = index;
  // Bytes and index must be set before this. The size hardly matters, as glyph coverage does not
  // depend on it.
  face->_impl->probe = face->_impl->open(16);
  if (!face->_impl->probe) {
    error = std::string("not a readable font: ") + TTF_GetError();
    return nullptr;
  }
  face->_name = std::move(name);
  face->_id = g_next_face_id++;
  return face;
}

bool FontFace::has_glyph(char32_t cp) const {
  return TTF_GlyphIsProvided32(_impl->probe, static_cast<Uint32>(cp)) != 0;
}

FontFace::Metrics FontFace::metrics(int size, SynthStyle style) const {
  Metrics m;
  TTF_Font* f = _impl->at(size, style);
  if (!f) return m;
  m.ascent = TTF_FontAscent(f);
  // SDL_ttf reports the descent as negative below the baseline, so -4 becomes 4.
  m.descent = -TTF_FontDescent(f);
  m.height = TTF_FontHeight(f);
  m.line_skip = TTF_FontLineSkip(f);
  return m;
}

int FontFace::measure(std::string_view utf8, int size, SynthStyle style) const {
  if (utf8.empty()) return 0;
  TTF_Font* f = _impl->at(size, style);
  if (!f) return 0;
  // A string_view need not end in a zero, which the C call requires, hence the copy.
  std::string s(utf8);
  int w = 0, h = 0;
  if (TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

std::shared_ptr<Texture> FontFace::render(std::string_view utf8, int size, SynthStyle style) const {
  if (utf8.empty()) return nullptr;
  TTF_Font* f = _impl->at(size, style);
  if (!f) return nullptr;
  std::string s(utf8);
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{255, 255, 255, 255});
  if (!rendered) return nullptr;
  // Converting to a fixed 32-bit format lets each pixel be copied as one uint32_t.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) return nullptr;
  std::vector<uint32_t> pixels(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h));
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // The pitch is in bytes and may include padding, so rows are copied one by one into a packed
    // array: at width 10, row 2 starts at index 20.
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch);
    std::copy(row, row + rgba->w, pixels.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w);
  }
  SDL_UnlockSurface(rgba);
  auto tex = std::make_shared<Texture>(rgba->w, rgba->h, std::move(pixels));
  SDL_FreeSurface(rgba);
  return tex;
}

}  // namespace zad
