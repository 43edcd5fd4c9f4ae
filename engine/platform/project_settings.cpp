/*
 * Looks up project settings, with environment variables taking priority over values read from a
 * JSON file. load reads the text and passes it to load_text, which fills the value table. get asks
 * the environment on each call, so an override needs no loading and also hides a value given to
 * set. The static functions use the current instance, or just the environment and the fallback
 * when there is none.
 */
#include "engine/platform/project_settings.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/files/content_fs.h"
#include "engine/platform/json.h"

namespace zad {

namespace {
ProjectSettings* g_current = nullptr;

std::optional<Value> env_value(std::string_view key) {
  const std::string name = ProjectSettings::env_name(key);
  const char* raw = std::getenv(name.c_str());
  if (!raw) return std::nullopt;
  auto parsed = Value::parse(raw);
  // Text that does not read as a value (an address with ':' and '?') stays the text it is.
  if (!parsed) return Value(std::string(raw));
  return parsed;
}
}  // namespace

ProjectSettings::ProjectSettings() : _previous(g_current) { g_current = this; }

ProjectSettings::~ProjectSettings() {
  if (g_current == this) g_current = _previous;
}

ProjectSettings* ProjectSettings::current() { return g_current; }

// Works on single bytes, so distinct keys can share one variable: "a.b" and "a-b" both become
// ZAD_A_B.
std::string ProjectSettings::env_name(std::string_view key) {
  std::string out = "ZAD_";
  for (char c : key) {
    if (c >= 'a' && c <= 'z') {
      out += static_cast<char>(c - 'a' + 'A');
    } else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      out += c;
    } else {
      out += '_';
    }
  }
  return out;
}

bool ProjectSettings::load(const ContentFS& fs, std::string_view path) {
  auto text = fs.read_text(path);
  if (!text) {
    log::warning("Project settings " + std::string(path) + " not found");
    _values.clear();
    return false;
  }
  if (!load_text(*text)) {
    log::warning("Project settings " + std::string(path) + " are not a JSON object");
    return false;
  }
  return true;
}

bool ProjectSettings::load_text(std::string_view json_text) {
  auto v = from_json(json_text);
  if (!v || !v->is_dict()) {
    // A failed load also drops the values held before, so old and new settings never mix.
    _values.clear();
    return false;
  }
  _values = v->as_dict();
  return true;
}

Value ProjectSettings::get(std::string_view key, const Value& fallback) const {
  if (auto env = env_value(key)) {
    // A setting the file holds as text stays text even when the override looks like a number.
    const Value* file = _values.find(key);
    // Takes the raw text again because a parsed number may not print the same: an override of 1.20
    // for a version text must not turn into 1.2.
    if (file && file->is_text() && !env->is_text()) return Value(std::string(std::getenv(env_name(key).c_str())));
    return *env;
  }
  const Value* v = _values.find(key);
  return v ? *v : fallback;
}

std::string ProjectSettings::get_text(std::string_view key, std::string_view fallback) const {
  Value v = get(key, Value(fallback));
  // A null stored in the file counts as no text, so the caller gets the fallback here, while get
  // returns the null itself.
  return v.is_null() ? std::string(fallback) : v.as_text();
}

void ProjectSettings::set(std::string_view key, const Value& value) { _values.set(std::string(key), value); }

bool ProjectSettings::has(std::string_view key) const { return env_value(key) || _values.has(key); }

Value ProjectSettings::setting(std::string_view key, const Value& fallback) {
  if (g_current) return g_current->get(key, fallback);
  // With no file value to compare against, the override keeps whatever type it was read as.
  auto env = env_value(key);
  return env ? *env : fallback;
}

std::string ProjectSettings::setting_text(std::string_view key, std::string_view fallback) {
  Value v = setting(key, Value(fallback));
  return v.is_null() ? std::string(fallback) : v.as_text();
}

}  // namespace zad
