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
// Nesting deeper than this (arrays and objects inside each other) is refused by every JSON reader
// of the engine, before the text is parsed: the readers walk the result recursively, and a
// hostile file must get an error line, not a stack overflow.
inline constexpr int MAX_JSON_DEPTH = 256;
// Where a JSON text (comments allowed) first opens more than max_depth levels: "line L, column
// C"; empty when it never does. Texts are skipped, so brackets inside them do not count.
std::string json_nesting_problem(std::string_view text, int max_depth = MAX_JSON_DEPTH);

// The text as it would appear between the quotes of a JSON string.
std::string json_escape(std::string_view text);

}  // namespace zad
