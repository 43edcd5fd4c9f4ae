#pragma once
// Unlocks: the tree of what this installation has unlocked, kept inside the meta progress. The
// tree is nested dictionaries whose leaves are flags, addressed by slash-separated unlock paths
// ("unlocks/zad/good_ending", "scenes/" + a scene identifier, "music/" + a track key,
// "minigames/<id>/completed"). Paths that start with "unlocks", "scenes" or "music" live under
// "gallery"; everything else is used as written.
//
// Plain data owned by its MetaProgress; main loop only. Every write merges the default tree in
// first, so a record written by an older build gains the entries it lacks.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"

namespace zad::game {

class Unlocks {
public:
  // A new tree: the defaults merged into an empty dictionary.
  Unlocks();
  // A tree read from a record; `data` is kept as it is until the defaults are merged in.
  explicit Unlocks(Value data);

  // The default tree, in full and in order.
  static const Value& default_tree();

  // Turns `data` into a dictionary if it is not one, then merges the defaults in. True if
  // anything changed.
  bool ensure_defaults();

  // True only if the value at the path is exactly the flag true.
  bool is_unlocked(std::string_view path) const;
  bool set_unlocked(std::string_view path, bool unlocked = true);

  // The value at the path, or the fallback when the path is empty, a key is missing or
  // something on the way is not a dictionary.
  Value get_value(std::string_view path, const Value& fallback = {}) const;
  // False for a path with no keys, or when the last key already held an equal value; true
  // otherwise (the value is then stored, creating or replacing dictionaries on the way).
  bool set_value(std::string_view path, const Value& value);

  // By minigame id, sanitised first; an id that sanitises to nothing answers false and changes
  // nothing.
  bool is_minigame_completed(std::string_view minigame_id) const;
  bool set_minigame_completed(std::string_view minigame_id, bool completed = true);

  const Value& data() const { return _data; }

  // --- the rules the paths and records follow ---
  // Keys of a path: trimmed, split at "/", empty pieces dropped, "gallery" put in front of a
  // path that starts with "unlocks", "scenes" or "music".
  static std::vector<std::string> resolve_path(std::string_view path);
  // Minigame ids: trimmed, lower case, spaces become "_".
  static std::string sanitize_key(std::string_view key);
  // Merges the missing defaults into `target` (made a dictionary if it is not one), recursively
  // and in the order of the defaults; existing plain values are never overwritten. True if
  // anything was added or replaced.
  static bool merge_missing_defaults(Value& target, const Value& defaults);

private:
  Value _data;
};

}  // namespace zad::game
