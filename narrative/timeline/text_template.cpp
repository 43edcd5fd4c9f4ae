/*
 * Splits story text into literal and variable parts once, so that it can be rendered repeatedly
 * against a variable lookup. Parsing walks the text left to right and stores the parts in source
 * order, which rendering relies on. A syntax error gives no template at all, so the variable parts
 * of a parsed template hold only well-formed paths.
 */
#include "narrative/timeline/text_template.h"

#include "engine/core/strings.h"

namespace zad {
namespace {

// part_start is true where a new name must begin, so a digit or dot is refused there and a
// trailing dot fails at the end: a.b2 passes, while 2a, a..b and "a." do not.
bool is_path(std::string_view s) {
  if (s.empty()) return false;
  bool part_start = true;
  for (char c : s) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    const bool digit = c >= '0' && c <= '9';
    if (c == '.') {
      if (part_start) return false;
      part_start = true;
    } else if (letter || (digit && !part_start)) {
      part_start = false;
    } else {
      return false;
    }
  }
  return !part_start;
}

}  // namespace

std::optional<TextTemplate> TextTemplate::parse(std::string_view text, std::string* error) {
  TextTemplate t;
  t._source = std::string(text);
  std::string literal;
  auto flush = [&] {
    if (literal.empty()) return;
    t._parts.push_back({false, std::move(literal), false, {}});
    // A moved-from string has no guaranteed content, so it is cleared before collecting more text.
    literal.clear();
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '}') {
      // "}}" is one brace; a lone closing brace is kept as it is.
      literal += '}';
      if (i + 1 < text.size() && text[i + 1] == '}') ++i;
      continue;
    }
    if (c != '{') {
      literal += c;
      continue;
    }
    if (i + 1 < text.size() && text[i + 1] == '{') {
      literal += '{';
      ++i;
      continue;
    }
    // The first closing brace ends the place, so a fallback cannot contain one.
    const size_t close = text.find('}', i + 1);
    if (close == std::string_view::npos) {
      if (error) *error = "'{' is not closed (write {{ for a brace)";
      return std::nullopt;
    }
    std::string_view inside = text.substr(i + 1, close - i - 1);
    Part part;
    part.variable = true;
    // Only the first bar splits, and the fallback is not trimmed: {a|b|c} reads a and falls back
    // to "b|c".
    if (const size_t bar = inside.find('|'); bar != std::string_view::npos) {
      part.has_fallback = true;
      part.fallback = std::string(inside.substr(bar + 1));
      inside = inside.substr(0, bar);
    }
    inside = strings::trim(inside, " ");
    if (!is_path(inside)) {
      if (error)
        *error =
            "'{" + std::string(text.substr(i + 1, close - i - 1)) + "}' is not a variable path (write {{ for a brace)";
      return std::nullopt;
    }
    part.text = std::string(inside);
    // Text collected so far goes in first, or it would land after the variable.
    flush();
    t._parts.push_back(std::move(part));
    i = close;
  }
  flush();
  return t;
}

TextTemplate TextTemplate::literal(std::string text) {
  TextTemplate t;
  t._source = text;
  if (!text.empty()) t._parts.push_back({false, std::move(text), false, {}});
  return t;
}

std::string TextTemplate::render(const Expression::Lookup& lookup) const {
  std::string out;
  for (const Part& part : _parts) {
    if (!part.variable) {
      out += part.text;
      continue;
    }
    auto value = lookup ? lookup(part.text) : std::nullopt;
    // Without a lookup every variable counts as empty. Values such as 0 and false do not, so they
    // are shown instead of the fallback.
    const bool empty = !value || value->is_null() || (value->is_text() && value->as_text().empty());
    if (empty) {
      if (part.has_fallback) out += part.fallback;
    } else {
      out += value->as_text();
    }
  }
  return out;
}

std::vector<std::string> TextTemplate::variable_paths() const {
  std::vector<std::string> out;
  for (const Part& part : _parts) {
    if (part.variable) out.push_back(part.text);
  }
  return out;
}

bool TextTemplate::has_variables() const {
  for (const Part& part : _parts) {
    if (part.variable) return true;
  }
  return false;
}

}  // namespace zad
