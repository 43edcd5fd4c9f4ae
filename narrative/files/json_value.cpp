/*
 * Turns JSON text into a Value by listening to the parser's events. Containers still being read
 * wait on a stack, and each finished value goes through put into the innermost one, or becomes the
 * result when the stack is empty. parse_json_value checks the nesting first, then runs the parser
 * and turns a failure into a message.
 */
#include "narrative/files/json_value.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/platform/json.h"

namespace zad {
namespace {

using Json = nlohmann::ordered_json;

// Builds the Value while the parser reads, so no JSON document is made in between.
class ValueBuilder : public Json::json_sax_t {
public:
  std::optional<Value> result;
  std::string message;

  bool null() override { return put(Value()); }
  bool boolean(bool v) override { return put(Value(v)); }
  bool number_integer(number_integer_t v) override { return put(Value(static_cast<long long>(v))); }
  bool number_unsigned(number_unsigned_t v) override {
    // Above INT64_MAX a whole number reads as a real, as in the value text form.
    if (v > static_cast<number_unsigned_t>(INT64_MAX)) return put(Value(static_cast<double>(v)));
    return put(Value(static_cast<long long>(v)));
  }
  bool number_float(number_float_t v, const string_t&) override { return put(Value(static_cast<double>(v))); }
  bool string(string_t& v) override { return put(Value(std::move(v))); }
  // JSON text has no binary values; the override is there because the parser's interface demands
  // it.
  bool binary(binary_t&) override { return put(Value()); }
  bool start_object(std::size_t) override {
    _stack.push_back({Value(ValueDict()), {}});
    return true;
  }
  bool key(string_t& k) override {
    // The key waits in its object's own entry, so it survives while a nested container is read
    // above it on the stack.
    _stack.back().key = std::move(k);
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override {
    _stack.push_back({Value(ValueList()), {}});
    return true;
  }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& ex) override {
    message = ex.what();
    // The library's messages open with a bracketed tag such as "[json.exception.parse_error.101]
    // "; it is cut so that only the readable part remains.
    if (auto cut = message.find("] "); !message.empty() && message[0] == '[' && cut != std::string::npos) {
      message.erase(0, cut + 2);
    }
    return false;
  }

private:
  struct Open {
    Value value;
    std::string key;
  };

  bool put(Value v) {
    if (_stack.empty()) {
      result = std::move(v);
    } else if (_stack.back().value.is_list()) {
      _stack.back().value.list_mut().push_back(std::move(v));
    } else {
      _stack.back().value.dict_mut().set(std::move(_stack.back().key), std::move(v));
    }
    return true;
  }
  // The pop has to come before put, so that the value lands in its parent. For {"a":[1]} the list
  // takes 1, is popped and is set under "a"; then the object is popped, the stack is empty and the
  // object becomes the result.
  bool close() {
    Value done = std::move(_stack.back().value);
    _stack.pop_back();
    return put(std::move(done));
  }

  std::vector<Open> _stack;
};

}  // namespace

std::optional<Value> parse_json_value(std::string_view text, std::string* error) {
  // What is built here is walked recursively later (copies, comparisons, writing it out).
  if (std::string problem = json_nesting_problem(text); !problem.empty()) {
    if (error) *error = "malformed JSON: " + problem;
    return std::nullopt;
  }
  ValueBuilder builder;
  // The last two arguments make the parser refuse text left over after the value and skip
  // comments.
  const bool ok = Json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, true);
  if (!ok || !builder.result) {
    if (error) *error = builder.message.empty() ? std::string("malformed JSON") : "malformed JSON: " + builder.message;
    return std::nullopt;
  }
  return std::move(builder.result);
}

}  // namespace zad
