/*
 * Turns UTF-8 bytes into code points and back, and moves byte offsets by whole characters. decode
 * holds the validity rules; next steps by the length it reports, prev uses it to check a backward
 * step, and length and offset_of walk with next. That length is at least 1, so forward walks
 * always end.
 */
#include "engine/text/utf8.h"

namespace zad::utf8 {

char32_t decode(std::string_view text, size_t offset, size_t& length) {
  // Stays 1 until every check has passed, so a caller that meets a broken sequence moves on by one
  // byte. The bytes E2 82 AC give 2, then 0x82, then 0x20AC with length 3.
  length = 1;
  if (offset >= text.size()) return 0;
  auto b0 = static_cast<unsigned char>(text[offset]);
  if (b0 < 0x80) return b0;
  size_t n = 0;
  char32_t cp = 0;
  if ((b0 & 0xE0) == 0xC0) {
    n = 2;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    n = 3;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    n = 4;
    cp = b0 & 0x07;
  } else {
    return REPLACEMENT;
  }
  if (offset + n > text.size()) return REPLACEMENT;
  for (size_t i = 1; i < n; ++i) {
    auto b = static_cast<unsigned char>(text[offset + i]);
    if ((b & 0xC0) != 0x80) return REPLACEMENT;
    cp = (cp << 6) | (b & 0x3F);
  }
  // Overlong forms, surrogates and values past the last plane are not characters.
  static constexpr char32_t MIN_FOR_LENGTH[5] = {0, 0, 0x80, 0x800, 0x10000};
  // C0 80 yields 0, below the 0x80 that two bytes must reach, so it is rejected.
  if (cp < MIN_FOR_LENGTH[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return REPLACEMENT;
  length = n;
  return cp;
}

void append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string encode(char32_t cp) {
  std::string s;
  append(s, cp);
  return s;
}

size_t length(std::string_view text) {
  size_t n = 0;
  for (size_t i = 0; i < text.size(); i = next(text, i)) ++n;
  return n;
}

size_t next(std::string_view text, size_t offset) {
  if (offset >= text.size()) return text.size();
  size_t len = 1;
  decode(text, offset, len);
  return offset + len;
}

size_t prev(std::string_view text, size_t offset) {
  if (offset == 0) return 0;
  if (offset > text.size()) return text.size();
  // Step back over continuation bytes, then check that the lead really spans up to `offset`.
  size_t i = offset - 1;
  // Three steps back are enough because a character has at most four bytes. In "a" followed by a
  // stray 0x80, offset 2 leads back to "a", whose length ends at 1, so the result is 1 and the
  // stray byte counts alone.
  size_t steps = 0;
  while (i > 0 && steps < 3 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) {
    --i;
    ++steps;
  }
  size_t len = 1;
  decode(text, i, len);
  return i + len == offset ? i : offset - 1;
}

size_t offset_of(std::string_view text, size_t n) {
  size_t i = 0;
  for (size_t k = 0; k < n && i < text.size(); ++k) i = next(text, i);
  return i;
}

bool is_wide_break(char32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) ||  // CJK radicals, kana, ideographs
         (cp >= 0xAC00 && cp <= 0xD7AF) ||  // Hangul syllables
         (cp >= 0xF900 && cp <= 0xFAFF) ||  // compatibility ideographs
         (cp >= 0xFF00 && cp <= 0xFFEF) ||  // fullwidth forms
         (cp >= 0x20000 && cp <= 0x2FFFF);  // extension planes
}

}  // namespace zad::utf8
