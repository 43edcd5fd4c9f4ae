#pragma once
// UTF-8 helpers for text layout and editing: decoding code points with their byte offsets, and
// stepping over whole characters. Invalid bytes decode as U+FFFD one byte at a time, so broken
// text still lays out and never loops.

#include <string>
#include <string_view>

namespace zad::utf8 {

constexpr char32_t REPLACEMENT = 0xFFFD;

// Decodes the character at `offset`; sets `length` to its byte count (1 for an invalid byte).
char32_t decode(std::string_view text, size_t offset, size_t& length);
void append(std::string& out, char32_t cp);
std::string encode(char32_t cp);
// Number of characters (code points).
size_t length(std::string_view text);
// Byte offset of the character after / before the one at `offset` (clamped to the text).
size_t next(std::string_view text, size_t offset);
size_t prev(std::string_view text, size_t offset);
// Byte offset of the n-th character (text.size() when n is past the end).
size_t offset_of(std::string_view text, size_t n);

// Characters that may break a line on either side with no space (CJK ideographs, kana, fullwidth
// forms), so that Chinese wraps.
bool is_wide_break(char32_t cp);

}  // namespace zad::utf8
