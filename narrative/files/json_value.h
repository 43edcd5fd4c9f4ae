#pragma once
// Reading the story's JSON files (variables.json, characters.json) straight into Values. Objects
// keep their key order, which the variable tree's folder listing relies on; comments are allowed.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/value.h"

namespace zad {

// nullopt (and a message naming the position, if `error` is given) for malformed JSON.
std::optional<Value> parse_json_value(std::string_view text, std::string* error = nullptr);

}  // namespace zad
