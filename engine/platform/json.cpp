/*
 * Turns Value trees into JSON text and back, with nlohmann's ordered_json as the step in between.
 * Both directions convert the tree recursively, one call per nested item. from_json first runs
 * json_nesting_problem over the raw text and parses it only when no problem is found. Malformed
 * input comes back as a discarded value instead of an exception, and from_json turns that into
 * nullopt and a message.
 */
#include "engine/platform/json.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace zad {

namespace {

using ordered_json = nlohmann::ordered_json;

ordered_json to_nlohmann(const Value& v) {
  switch (v.type()) {
    case ValueType::Null:
      return nullptr;
    case ValueType::Bool:
      return v.as_bool();
    case ValueType::Int:
      return v.as_int();
    case ValueType::Real: {
      const double d = v.as_real();
      return std::isfinite(d) ? ordered_json(d) : ordered_json(nullptr);
    }
    case ValueType::Text:
      return v.as_text();
    case ValueType::List: {
      ordered_json out = ordered_json::array();
      for (const auto& item : v.as_list()) out.push_back(to_nlohmann(item));
      return out;
    }
    case ValueType::Dict: {
      ordered_json out = ordered_json::object();
      for (const auto& [key, item] : v.as_dict()) out[key] = to_nlohmann(item);
      return out;
    }
  }
  return nullptr;
}

Value from_nlohmann(const ordered_json& j) {
  switch (j.type()) {
    case ordered_json::value_t::null:
      return Value();
    case ordered_json::value_t::boolean:
      return Value(j.get<bool>());
    case ordered_json::value_t::number_integer:
      return Value(j.get<int64_t>());
    case ordered_json::value_t::number_unsigned:
      // The parser stores whole numbers without a minus sign as unsigned, so 5 arrives here and -5
      // in the case above.
      return Value(j.get<uint64_t>());
    case ordered_json::value_t::number_float:
      return Value(j.get<double>());
    case ordered_json::value_t::string:
      return Value(j.get<std::string>());
    case ordered_json::value_t::array: {
      ValueList list;
      list.reserve(j.size());
      for (const auto& item : j) list.push_back(from_nlohmann(item));
      return Value(std::move(list));
    }
    case ordered_json::value_t::object: {
      ValueDict dict;
      for (const auto& [key, item] : j.items()) dict.set(key, from_nlohmann(item));
      return Value(std::move(dict));
    }
    default:
      return Value();
  }
}

}  // namespace

std::string to_json(const Value& value, int indent) {
  // Invalid UTF-8 in a text is replaced rather than failing the whole body.
  return to_nlohmann(value).dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Scans once with a counter and no recursion, so deep nesting costs no stack here. Brackets are
// counted, not matched; wrong pairs are left for the parser to refuse.
std::string json_nesting_problem(std::string_view text, int max_depth) {
  int depth = 0;
  size_t line = 1, line_start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') {
      ++line;
      line_start = i + 1;
    } else if (c == '"') {
      for (++i; i < text.size() && text[i] != '"'; ++i) {
        // Steps over the character after a backslash too, so an escaped quote does not end the
        // text early.
        if (text[i] == '\\') ++i;
      }
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      while (i + 1 < text.size() && text[i + 1] != '\n') ++i;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      for (i += 2; i + 1 < text.size() && !(text[i] == '*' && text[i + 1] == '/'); ++i) {
        if (text[i] == '\n') {
          ++line;
          line_start = i + 1;
        }
      }
      ++i;
    } else if (c == '[' || c == '{') {
      if (++depth > max_depth) {
        return "line " + std::to_string(line) + ", column " + std::to_string(i - line_start + 1) +
               ": nested deeper than " + std::to_string(max_depth) + " levels";
      }
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return {};
}

std::optional<Value> from_json(std::string_view text, std::string* error) {
  if (std::string problem = json_nesting_problem(text); !problem.empty()) {
    if (error) *error = problem;
    return std::nullopt;
  }
  ordered_json j = ordered_json::parse(text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
  if (j.is_discarded()) {
    if (error) *error = "malformed JSON";
    return std::nullopt;
  }
  return from_nlohmann(j);
}

std::string json_escape(std::string_view text) {
  // Lets the JSON writer do the escaping, then cuts off the two quotes it adds: a"b is written as
  // six characters, of which the middle four remain.
  std::string quoted = ordered_json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return quoted.substr(1, quoted.size() - 2);
}

}  // namespace zad
