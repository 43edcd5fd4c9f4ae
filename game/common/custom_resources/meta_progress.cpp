/*
 * Answers unlock questions through the Unlocks tree and converts the flags and that tree to one
 * dictionary and back. Both conversions loop over one table of names and member pointers, so a
 * flag left out of it would be neither written nor read. Since from_value does not check the tree,
 * ensure_unlockables has to run after a load.
 */
#include "game/common/custom_resources/meta_progress.h"

#include <array>
#include <utility>

#include "engine/core/strings.h"

namespace zad::game {

namespace {

using FlagField = bool MetaProgress::*;

// The flags in the record's order.
constexpr std::array<std::pair<const char*, FlagField>, 7> FLAGS = {{
    {"game_started", &MetaProgress::game_started},
    {"day2_interruption", &MetaProgress::day2_interruption},
    {"night6_exit", &MetaProgress::night6_exit},
    {"demo_finished", &MetaProgress::demo_finished},
    {"zuro_preview_finished", &MetaProgress::zuro_preview_finished},
    {"zuro_breakout_finished", &MetaProgress::zuro_breakout_finished},
    {"demo_finished_text_played", &MetaProgress::demo_finished_text_played},
}};

}  // namespace

bool MetaProgress::ensure_unlockables() { return unlocks.ensure_defaults(); }

bool MetaProgress::is_unlockable_unlocked(std::string_view path) const {
  // Trimming only decides whether the path is blank; the path itself is passed on untrimmed.
  if (strings::trim(path).empty()) return false;
  return unlocks.is_unlocked(path);
}

void MetaProgress::set_unlockable_unlocked(std::string_view path, bool unlocked) {
  if (strings::trim(path).empty()) return;
  unlocks.set_unlocked(path, unlocked);
}

bool MetaProgress::is_minigame_completed(std::string_view minigame_id) const {
  return unlocks.is_minigame_completed(minigame_id);
}

bool MetaProgress::set_minigame_completed(std::string_view minigame_id, bool completed) {
  // The result tells whether anything changed, and ProgressStore writes the record only then.
  return unlocks.set_minigame_completed(minigame_id, completed);
}

Value MetaProgress::to_value() const {
  ValueDict record;
  for (const auto& [name, field] : FLAGS) record.set(name, Value(this->*field));
  record.set("unlocks", Value::dict({{"data", unlocks.data()}}));
  return Value(std::move(record));
}

std::optional<MetaProgress> MetaProgress::from_value(const Value& record) {
  if (!record.is_dict()) return std::nullopt;
  const ValueDict& fields = record.as_dict();
  MetaProgress progress;
  for (const auto& [name, field] : FLAGS) {
    const Value* stored = fields.find(name);
    if (!stored) continue;
    // Flags already read are dropped with the rest, so a record is never taken over in part.
    if (!stored->is_bool()) return std::nullopt;
    progress.*field = stored->as_bool();
  }
  // The unlock tree is taken as stored, whatever it holds (null when missing): merging the
  // defaults at start repairs it and counts that as a change, so the repaired record is written.
  progress.unlocks = Unlocks(fields.get("unlocks").as_dict().get("data"));
  return progress;
}

}  // namespace zad::game
