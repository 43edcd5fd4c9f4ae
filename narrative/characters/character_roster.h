#pragma once
// CharacterRoster: the story's characters by name, from content/story/characters.json:
//
//   { "zad": { "display_name": "{ZADRoute.ZAD_NAME|ZAD}", "color": "#b48cff",
//              "portrait": "entities/zad/portrait.png" }, ... }
//
// A name the file does not list is created on demand, shown as itself in white. Owned by the
// dialogue runner.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"
#include "narrative/characters/character.h"

namespace zad {

class CharacterRoster {
public:
  // Replaces the roster. False (with a message per problem in `problems`) for a malformed file
  // or entry; the valid entries are kept.
  bool load_json(std::string_view text, std::vector<std::string>* problems = nullptr);
  bool load_value(const Value& characters, std::vector<std::string>* problems = nullptr);
  void clear();

  const Character* find(std::string_view name) const;
  bool has(std::string_view name) const { return find(name) != nullptr; }
  // The character of that name, created when missing.
  const Character& get_or_create(std::string_view name);
  // Names listed by the file (and created since), in the file's order.
  const std::vector<std::string>& names() const { return _order; }

private:
  std::map<std::string, Character, std::less<>> _by_name;
  std::vector<std::string> _order;
};

}  // namespace zad
