#pragma once
// FontFace: one font file (a face of a collection) held in memory and opened at the sizes asked
// for. It answers glyph coverage, metrics and widths, and renders a run of text into a Texture
// (white glyphs with coverage in alpha, so that one rendering serves every colour). Styles the
// file lacks (bold, italic) can be synthesised. Opened SDL_ttf fonts are kept per size and style
// for the face's lifetime. Main thread only (SDL_ttf is not thread-safe).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zad {

class Texture;

// Bits of a synthesised style: what SDL_ttf fakes on a face that has no such variant.
enum class SynthStyle : uint8_t { None = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

class FontFace {
public:
  struct Metrics {
    int ascent = 0;     // baseline below the top of a rendered run
    int descent = 0;    // below the baseline (positive)
    int height = 0;     // of a rendered run
    int line_skip = 0;  // recommended distance between baselines
  };

  // Takes the file's bytes; `index` picks the face of a collection (.ttc). Null (with `error`)
  // when SDL_ttf cannot read it.
  static std::shared_ptr<FontFace> from_bytes(std::vector<uint8_t> bytes, int index, std::string name,
                                              std::string& error);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  // The file's content path (or real path), for messages and cache keys.
  const std::string& name() const { return _name; }
  // Unique per face for the process, for cache keys.
  uint64_t id() const { return _id; }

  bool has_glyph(char32_t cp) const;
  Metrics metrics(int size, SynthStyle style = SynthStyle::None) const;
  // Advance width of the run in pixels.
  int measure(std::string_view utf8, int size, SynthStyle style = SynthStyle::None) const;
  // Null for an empty run or when rendering fails.
  std::shared_ptr<Texture> render(std::string_view utf8, int size, SynthStyle style = SynthStyle::None) const;

private:
  struct Impl;
  FontFace();
  std::unique_ptr<Impl> _impl;
  std::string _name;
  uint64_t _id = 0;
};

}  // namespace zad
