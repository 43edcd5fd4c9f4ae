/*
 * Builds history entries through one factory per kind and translates them to and from the
 * dictionary form. The factories fill just the fields their kind uses, and to_value() writes only
 * those, so a field set by hand on another kind doesn't survive a round trip. Choice texts are
 * stored with their disabled mark still on; is_disabled_choice() and choice_text() interpret it on
 * demand.
 */
#include "narrative/runner/history_entry.h"

#include <string_view>

namespace zad {
namespace {

constexpr const char* TEXT = "Text";
constexpr const char* CHARACTER = "Character";
constexpr const char* CHOICE = "Choice";

}  // namespace

HistoryEntry HistoryEntry::line(std::string text, std::string character, std::string color) {
  HistoryEntry e;
  e.kind = Kind::Text;
  e.text = std::move(text);
  e.character = std::move(character);
  e.character_color = std::move(color);
  return e;
}

HistoryEntry HistoryEntry::cast_change(std::string text) {
  HistoryEntry e;
  e.kind = Kind::Character;
  e.text = std::move(text);
  return e;
}

HistoryEntry HistoryEntry::choice(std::string chosen, std::vector<std::string> all_choices) {
  HistoryEntry e;
  e.kind = Kind::Choice;
  e.text = std::move(chosen);
  e.all_choices = std::move(all_choices);
  return e;
}

// The size test comes first because the subtraction is unsigned and would wrap for a text shorter
// than the mark. "Go#disabled" has 11 bytes and the mark 9, so the tail from byte 2 is compared
// and matches.
bool HistoryEntry::is_disabled_choice(const std::string& choice) {
  const std::string_view mark = DISABLED_MARK;
  return choice.size() >= mark.size() && std::string_view(choice).substr(choice.size() - mark.size()) == mark;
}

// Cuts one mark at most: "A#disabled#disabled" comes back as "A#disabled", which still counts as
// disabled.
std::string HistoryEntry::choice_text(const std::string& choice) {
  return is_disabled_choice(choice) ? choice.substr(0, choice.size() - std::string_view(DISABLED_MARK).size()) : choice;
}

Value HistoryEntry::to_value() const {
  switch (kind) {
    case Kind::Text:
      return Value::dict(
          {{"event_type", TEXT}, {"text", text}, {"character", character}, {"character_color", character_color}});
    case Kind::Character:
      return Value::dict({{"event_type", CHARACTER}, {"text", text}});
    case Kind::Choice: {
      ValueList all;
      for (const std::string& c : all_choices) all.push_back(Value(c));
      return Value::dict({{"event_type", CHOICE}, {"text", text}, {"all_choices", Value(std::move(all))}});
    }
  }
  return Value();
}

std::optional<HistoryEntry> HistoryEntry::from_value(const Value& value) {
  if (!value.is_dict()) return std::nullopt;
  const ValueDict& d = value.as_dict();
  // The comparisons below are exact and case-sensitive, so these three strings must stay as they
  // are for stored histories to load.
  const std::string type = d.get("event_type").as_text();
  HistoryEntry e;
  e.text = d.get("text").as_text();
  if (type == TEXT) {
    e.kind = Kind::Text;
    e.character = d.get("character").as_text();
    e.character_color = d.get("character_color").as_text();
  } else if (type == CHARACTER) {
    e.kind = Kind::Character;
  } else if (type == CHOICE) {
    e.kind = Kind::Choice;
    for (const Value& c : d.get("all_choices").as_list()) e.all_choices.push_back(c.as_text());
  } else {
    return std::nullopt;
  }
  return e;
}

}  // namespace zad
