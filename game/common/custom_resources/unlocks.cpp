/*
 * Keeps a tree of nested dictionaries whose leaves are flags, and reads and writes it by
 * slash-separated path. Each path first goes through resolve_path, which yields the list of keys
 * to walk. Reads follow those keys without changing the tree and give up with the fallback at the
 * first obstacle. Writes merge the defaults in first, then walk the same keys and build what is
 * missing. The minigame calls clean their id, turn it into a path and use the flag calls.
 */
#include "game/common/custom_resources/unlocks.h"

#include <utility>

#include "engine/core/strings.h"

namespace zad::game {

namespace {

constexpr const char* GALLERY = "gallery";

Value make_default_tree() {
  const Value no = Value(false);
  return Value::dict({
      {"gallery",
       Value::dict({
           {"unlocks",
            Value::dict(
                {{"zad",
                  Value::dict({{"run_finished", no}, {"good_ending", no}, {"true_ending", no}, {"bad_ending", no}})}})},
           {"scenes", Value::dict()},
           {"music", Value::dict()},
       })},
      {"minigames", Value::dict({
                        {"zad_sheeps_night_2", Value::dict({{"completed", no}})},
                        {"zad_sheeps_night_4", Value::dict({{"completed", no}})},
                        {"zad_sheeps_night_7", Value::dict({{"completed", no}})},
                    })},
  });
}

std::string minigame_path(const std::string& id) { return "minigames/" + id + "/completed"; }

}  // namespace

Unlocks::Unlocks() : _data(Value::dict()) { ensure_defaults(); }

Unlocks::Unlocks(Value data) : _data(std::move(data)) {}

const Value& Unlocks::default_tree() {
  // Built once, on the first call, and shared by all trees; merging only reads it.
  static const Value tree = make_default_tree();
  return tree;
}

bool Unlocks::ensure_defaults() {
  bool changed = false;
  if (!_data.is_dict()) {
    _data = Value::dict();
    changed = true;
  }
  // The merge stands on the left of || so that it runs even when changed is already true; the
  // other way round, a tree just replaced by an empty dictionary would stay empty.
  return merge_missing_defaults(_data, default_tree()) || changed;
}

bool Unlocks::is_unlocked(std::string_view path) const {
  const Value value = get_value(path);
  // The type is tested before the value is read, so a number or a text at the path counts as
  // locked.
  return value.is_bool() && value.as_bool();
}

bool Unlocks::set_unlocked(std::string_view path, bool unlocked) { return set_value(path, Value(unlocked)); }

Value Unlocks::get_value(std::string_view path, const Value& fallback) const {
  const std::vector<std::string> keys = resolve_path(path);
  if (keys.empty()) return fallback;
  const Value* at = &_data;
  for (const std::string& key : keys) {
    if (!at->is_dict()) return fallback;
    const Value* next = at->as_dict().find(key);
    if (!next) return fallback;
    at = next;
  }
  return *at;
}

bool Unlocks::set_value(std::string_view path, const Value& value) {
  const std::vector<std::string> keys = resolve_path(path);
  if (keys.empty()) return false;
  // The result is dropped on purpose of the return value: set_value reports only on the addressed
  // key, not on defaults added here.
  ensure_defaults();
  // Walked through references that stay valid: nothing copies _data during the walk.
  ValueDict* at = &_data.dict_mut();
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    Value& next = (*at)[keys[i]];
    // A plain value in the middle of a path gives way to a dictionary, so writing "scenes/a/b"
    // discards a flag stored at "scenes/a".
    if (!next.is_dict()) next = Value::dict();
    at = &next.dict_mut();
  }
  const Value* before = at->find(keys.back());
  // Compared before the set below, which may overwrite what before points to.
  const bool changed = !(before && *before == value);
  at->set(keys.back(), value);
  return changed;
}

bool Unlocks::is_minigame_completed(std::string_view minigame_id) const {
  const std::string id = sanitize_key(minigame_id);
  if (id.empty()) return false;
  return is_unlocked(minigame_path(id));
}

bool Unlocks::set_minigame_completed(std::string_view minigame_id, bool completed) {
  const std::string id = sanitize_key(minigame_id);
  if (id.empty()) return false;
  return set_unlocked(minigame_path(id), completed);
}

std::vector<std::string> Unlocks::resolve_path(std::string_view path) {
  const std::string text(strings::trim(path));
  std::vector<std::string> keys;
  size_t start = 0;
  // The bound includes text.size(), so a path ending in "/" gets one last pass that finds an empty
  // piece and stops. "/unlocks//zad/" yields "unlocks" and "zad", then "gallery" goes in front.
  while (start <= text.size()) {
    const size_t slash = text.find('/', start);
    const size_t end = slash == std::string::npos ? text.size() : slash;
    if (end > start) keys.push_back(text.substr(start, end - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  if (!keys.empty() && (keys[0] == "unlocks" || keys[0] == "scenes" || keys[0] == "music")) {
    keys.insert(keys.begin(), GALLERY);
  }
  return keys;
}

std::string Unlocks::sanitize_key(std::string_view key) {
  std::string out(strings::trim(key));
  // Changes ASCII letters and spaces only; other bytes stay. " Zad Sheeps Night 2 " becomes
  // "zad_sheeps_night_2".
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    } else if (c == ' ') {
      c = '_';
    }
  }
  return out;
}

bool Unlocks::merge_missing_defaults(Value& target, const Value& defaults) {
  bool changed = false;
  if (!target.is_dict()) {
    target = Value::dict();
    changed = true;
  }
  ValueDict& into = target.dict_mut();
  for (const auto& [key, fallback] : defaults.as_dict()) {
    Value* existing = into.find(key);
    if (fallback.is_dict()) {
      if (!existing) {
        into.set(key, Value::dict());
        // Looked up again because the recursion below needs a pointer to the entry just added.
        existing = into.find(key);
        changed = true;
      }
      // The recursion turns a non-dictionary into an empty one and counts it.
      changed = merge_missing_defaults(*existing, fallback) || changed;
    } else if (!existing) {
      into.set(key, fallback);
      changed = true;
    }
  }
  return changed;
}

}  // namespace zad::game
