#pragma once
// MetaProgress: what the player has reached on this installation, across every run and save
// slot: the story milestones the title screen looks at, and the unlock tree (endings, gallery
// scenes, music heard, minigames finished). Stored whole as the record "meta_progress" in the
// data directory; the game changes the flags directly and then asks File to save it.
//
// Plain data owned by the ProgressStore; main loop only.

#include <optional>
#include <string_view>

#include "engine/core/value.h"
#include "game/common/custom_resources/unlocks.h"

namespace zad::game {

class MetaProgress {
public:
  bool game_started = false;
  bool day2_interruption = false;
  bool night6_exit = false;
  bool demo_finished = false;
  bool zuro_preview_finished = false;
  bool zuro_breakout_finished = false;
  bool demo_finished_text_played = false;
  Unlocks unlocks;

  // Merges the unlock defaults into the tree; true if anything was added.
  bool ensure_unlockables();

  // An empty path (after trimming) is never unlocked and setting it does nothing.
  bool is_unlockable_unlocked(std::string_view path) const;
  void set_unlockable_unlocked(std::string_view path, bool unlocked);
  bool is_minigame_completed(std::string_view minigame_id) const;
  bool set_minigame_completed(std::string_view minigame_id, bool completed = true);

  // The record's stored form: a dictionary of the flags and "unlocks": {"data": tree}.
  Value to_value() const;
  // Nullopt when `record` cannot be read as a meta progress: not a dictionary, or a flag field
  // holding something else. Missing fields take their defaults (records of older builds).
  static std::optional<MetaProgress> from_value(const Value& record);
};

}  // namespace zad::game
