#pragma once
// ProjectSettings: the build's settings from content/project.json (version string, default cursor,
// privacy policy and store addresses, analytics host and key, save password, default slot name).
// Each key can be overridden by the environment variable ZAD_<KEY> (upper case, other characters
// as '_'), so a deployment supplies its analytics key without committing it. The override is
// read as a value text (numbers and flags keep their type), a plain word as text.
//
// One instance is current (the app's, loaded at start); without one, get() answers the
// fallback (environment overrides still apply). Reads are main-thread.

#include <string>
#include <string_view>

#include "engine/core/value.h"

namespace zad {

class ContentFS;

class ProjectSettings {
public:
  static constexpr const char* FILE = "project.json";

  ProjectSettings();
  ~ProjectSettings();
  ProjectSettings(const ProjectSettings&) = delete;
  ProjectSettings& operator=(const ProjectSettings&) = delete;

  static ProjectSettings* current();

  // Reads project.json from the content (nlohmann-json, comments allowed). False with a warning
  // when missing or malformed; the settings are then empty.
  bool load(const ContentFS& fs, std::string_view path = FILE);
  bool load_text(std::string_view json_text);

  // The environment override, else the file's value, else the fallback.
  Value get(std::string_view key, const Value& fallback = {}) const;
  std::string get_text(std::string_view key, std::string_view fallback = "") const;
  void set(std::string_view key, const Value& value);
  bool has(std::string_view key) const;

  // Through the current instance (or with no instance: the environment, else the fallback).
  static Value setting(std::string_view key, const Value& fallback = {});
  static std::string setting_text(std::string_view key, std::string_view fallback = "");

  // "analytics_key" -> "ZAD_ANALYTICS_KEY".
  static std::string env_name(std::string_view key);

  const ValueDict& values() const { return _values; }

private:
  ValueDict _values;
  ProjectSettings* _previous = nullptr;
};

}  // namespace zad
