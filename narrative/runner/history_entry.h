#pragma once
// HistoryEntry: one entry of the runner's simple history, what has been said and chosen so far.
// A text line keeps its speaker's shown name and colour; a join or a leave keeps its sentence
// ("ZAD joined"); a choice keeps the chosen text and every offered one, a disabled one marked
// with DISABLED_MARK at its end. Saved states carry the dictionary form
// {"event_type": "Text" | "Character" | "Choice", "text", "character", "character_color",
// "all_choices"}, which to_value() and from_value() translate.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace zad {

struct HistoryEntry {
  enum class Kind { Text, Character, Choice };
  static constexpr const char* DISABLED_MARK = "#disabled";

  Kind kind = Kind::Text;
  std::string text;
  std::string character;        // Text: the shown name, "" for narration
  std::string character_color;  // Text: "#rrggbb", or ""
  std::vector<std::string> all_choices;

  static HistoryEntry line(std::string text, std::string character = {}, std::string color = {});
  static HistoryEntry cast_change(std::string text);
  static HistoryEntry choice(std::string chosen, std::vector<std::string> all_choices);

  // A choice text without its DISABLED_MARK, and whether it had one.
  static bool is_disabled_choice(const std::string& choice);
  static std::string choice_text(const std::string& choice);

  Value to_value() const;
  // Null for a value that is not an entry (not a dictionary, or an unknown "event_type").
  static std::optional<HistoryEntry> from_value(const Value& value);

  bool operator==(const HistoryEntry&) const = default;
};

}  // namespace zad
