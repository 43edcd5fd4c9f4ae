#pragma once
// Small text helpers every layer shares, so that "trimmed" means one thing wherever it is said.

#include <string_view>

namespace zad::strings {

// What std::isspace counts as blank in the C locale.
inline constexpr std::string_view WHITESPACE = " \t\r\n\v\f";
// The blanks inside one line of a text file: spaces, tabs and a Windows line end's '\r'.
inline constexpr std::string_view LINE_BLANKS = " \t\r";
inline constexpr std::string_view SPACES_AND_TABS = " \t";

// The text without the `blanks` at either end (a view into the same characters).
std::string_view trim(std::string_view text, std::string_view blanks = WHITESPACE);

}  // namespace zad::strings
