#pragma once
// JSON text for Values (HTTP bodies, project settings): writing with proper escaping and reading
// with comments allowed. nlohmann-json stays inside json.cpp, out of widely included headers.
//
// Values map one to one: null, flag, whole number, real (non-finite reals become null), text,
// list, dictionary (insertion order kept). Reading keeps JSON's integers whole and objects in
// file order.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/value.h"

namespace zad {

// indent < 0: one line without spaces; otherwise pretty-printed with that many spaces.
std::string to_json(const Value& value, int indent = -1);
std::optional<Value> from_json(std::string_view text, std::string* error = nullptr);
// The text as it would appear between the quotes of a JSON string.
std::string json_escape(std::string_view text);

}  // namespace zad
