/*
 * Keeps one ordered face list per style and picks a face by walking the list that serves the
 * requested style. A style with an empty list uses the regular one, and the borrowed flag tells
 * callers to synthesise the style instead of using the entry's own setting. Order is priority, so
 * a family's own faces should be added before its fallbacks.
 */
#include "engine/text/font.h"

#include "engine/text/font_library.h"

namespace zad {

void Font::add_face(FontStyle style, std::shared_ptr<FontFace> face, SynthStyle synth) {
  if (!face) return;
  _faces[static_cast<int>(style)].push_back({std::move(face), synth});
}

void Font::add_fallbacks(const Font& other) {
  // Styles this family lacks first get its own regular faces, synthesised, so that its look wins
  // over the fallbacks' real bold or italic.
  for (int s = 1; s < 4; ++s) {
    if (!_faces[s].empty()) continue;
    // The cast works because both enums number bold 1, italic 2 and bold italic 3.
    for (const auto& e : _faces[0]) _faces[s].push_back({e.face, static_cast<SynthStyle>(s)});
  }
  for (int s = 0; s < 4; ++s) {
    bool borrowed = false;
    for (const auto& e : other.list_for(static_cast<FontStyle>(s), borrowed)) {
      _faces[s].push_back({e.face, borrowed ? static_cast<SynthStyle>(s) : e.synth});
    }
  }
}

const std::vector<Font::Entry>& Font::list_for(FontStyle style, bool& borrowed) const {
  const auto& own = _faces[static_cast<int>(style)];
  // Regular cannot borrow from itself, so an empty regular list is returned as it is.
  borrowed = own.empty() && style != FontStyle::Regular;
  return borrowed ? _faces[0] : own;
}

Font::FaceChoice Font::face_for(char32_t cp, FontStyle style) const {
  bool borrowed = false;
  const auto& list = list_for(style, borrowed);
  for (const auto& e : list) {
    if (e.face->has_glyph(cp)) return {e.face.get(), borrowed ? static_cast<SynthStyle>(style) : e.synth};
  }
  // No face has the glyph, so the style's first face is used.
  return primary(style);
}

Font::FaceChoice Font::primary(FontStyle style) const {
  bool borrowed = false;
  const auto& list = list_for(style, borrowed);
  if (list.empty()) return {};
  return {list.front().face.get(), borrowed ? static_cast<SynthStyle>(style) : list.front().synth};
}

bool Font::empty() const { return _faces[0].empty(); }

std::shared_ptr<Font> Font::default_font() { return FontLibrary::instance().default_font(); }

}  // namespace zad
