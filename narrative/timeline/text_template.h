#pragma once
// TextTemplate: a line of story text with `{path}` places filled from story variables when it is
// shown ("Good night, {ZADRoute.ZAD_NAME}."). `{path|fallback}` shows the fallback when the
// variable is missing or empty; `{{` and `}}` write single braces. Values show in their display
// text form (3, true, plain text without quotes). Immutable once parsed.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "narrative/timeline/expression.h"

namespace zad {

class TextTemplate {
public:
  TextTemplate() = default;
  static std::optional<TextTemplate> parse(std::string_view text, std::string* error = nullptr);
  // Text shown as it is: braces are not places (lines typed in at run time).
  static TextTemplate literal(std::string text);

  std::string render(const Expression::Lookup& lookup) const;
  std::vector<std::string> variable_paths() const;
  bool has_variables() const;
  const std::string& source() const { return _source; }

private:
  struct Part {
    bool variable = false;
    std::string text;  // literal text, or the variable path
    bool has_fallback = false;
    std::string fallback;
  };

  std::vector<Part> _parts;
  std::string _source;
};

}  // namespace zad
