#pragma once
// Font: a family of faces with fallbacks, the thing themes and labels name. For each style
// (regular, bold, italic, bold italic) it holds faces in fallback order; a character is drawn with
// the first face of its style that has the glyph (SDL_ttf has no fallback of its own). A style
// without faces of its own borrows the regular ones and has SDL_ttf synthesise the style.
//
// Loading a font file as a resource (".ttf", ".otf", ".ttc") gives a family with that file as its
// first face, followed by the default family's faces, so that any font still shows Chinese.

#include <memory>
#include <string>
#include <vector>

#include "engine/resources/resource.h"
#include "engine/text/font_face.h"

namespace zad {

enum class FontStyle : uint8_t { Regular = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

constexpr FontStyle make_font_style(bool bold, bool italic) {
  return static_cast<FontStyle>((bold ? 1 : 0) | (italic ? 2 : 0));
}

class Font : public Registered<Font, Resource> {
public:
  static constexpr const char* TYPE_NAME = "Font";

  struct FaceChoice {
    const FontFace* face = nullptr;
    SynthStyle synth = SynthStyle::None;
  };

  // Appends a face to a style's fallback list. `synth` is what SDL_ttf adds on top (a regular
  // face listed under bold gets SynthStyle::Bold).
  void add_face(FontStyle style, std::shared_ptr<FontFace> face, SynthStyle synth = SynthStyle::None);
  // Appends every face of another family, style by style, after this one's.
  void add_fallbacks(const Font& other);

  // The face that draws `cp` in `style`: the first with the glyph, else the first of the style
  // (which draws its missing-glyph box). Null only for a family without faces.
  FaceChoice face_for(char32_t cp, FontStyle style) const;
  // The first face of a style (its metrics set the line height).
  FaceChoice primary(FontStyle style) const;
  bool empty() const;

  // The shared default family: DejaVu Sans (Latin, Cyrillic, Turkish) with WQY Micro Hei
  // (Chinese) behind it. Null when no font file could be found (an error was logged).
  static std::shared_ptr<Font> default_font();

private:
  struct Entry {
    std::shared_ptr<FontFace> face;
    SynthStyle synth;
  };
  const std::vector<Entry>& list_for(FontStyle style, bool& borrowed) const;

  std::vector<Entry> _faces[4];
};

}  // namespace zad
