/*
 * Builds the character table from JSON and answers lookups by name. load_json parses the text and
 * hands the result to load_value, which replaces what was there, reports each problem and goes on
 * with the next entry. The map serves lookups while _order keeps the sequence of names, so both
 * have to change together.
 */
#include "narrative/characters/character_roster.h"

#include "narrative/files/json_value.h"

namespace zad {

bool CharacterRoster::load_json(std::string_view text, std::vector<std::string>* problems) {
  std::string error;
  auto value = parse_json_value(text, &error);
  if (!value) {
    // Text that does not parse still empties the roster, just as a value of the wrong type does in
    // load_value; the former characters are not kept.
    clear();
    if (problems) problems->push_back(error);
    return false;
  }
  return load_value(*value, problems);
}

bool CharacterRoster::load_value(const Value& characters, std::vector<std::string>* problems) {
  clear();
  auto report = [&](std::string message) {
    if (problems) problems->push_back(std::move(message));
  };
  if (!characters.is_dict()) {
    report("characters must be a dictionary of name -> {\"display_name\", \"color\"}");
    return false;
  }
  bool ok = true;
  for (const auto& [name, entry] : characters.as_dict()) {
    if (!entry.is_dict()) {
      report("character '" + name + "' must be a dictionary");
      ok = false;
      continue;
    }
    Character c;
    c.name = name;
    // Without a display_name the character's own name is parsed as the template.
    const Value shown = entry.as_dict().get("display_name", Value(name));
    std::string error;
    auto tmpl = TextTemplate::parse(shown.as_text(), &error);
    if (!tmpl) {
      report("character '" + name + "' display_name: " + error);
      ok = false;
      // A bad field does not drop the character: it is reported, makes the result false, and a
      // default stands in. Here that is the plain name; for a bad colour it is the "#ffffff" that
      // Character starts with.
      tmpl = TextTemplate::literal(name);
    }
    c.display_name = std::move(*tmpl);
    const Value color = entry.as_dict().get("color", Value("#ffffff"));
    if (!color.is_text() || color.as_text().empty() || color.as_text()[0] != '#') {
      report("character '" + name + "' color must be an HTML colour such as \"#ffcc00\"");
      ok = false;
    } else {
      c.color = color.as_text();
    }
    if (const Value* portrait = entry.as_dict().find("portrait")) {
      if (portrait->is_text()) {
        c.portrait = portrait->as_text();
      } else if (!portrait->is_null()) {
        // An explicit null counts as no portrait and is not a problem; a number or a list is.
        report("character '" + name + "' portrait must be the content path of an image");
        ok = false;
      }
    }
    if (const Value* sounds = entry.as_dict().find("typing_sounds")) {
      if (sounds->is_text()) {
        c.typing_sounds = sounds->as_text();
      } else if (!sounds->is_null()) {
        report("character '" + name + "' typing_sounds must be the content path of a folder of sounds");
        ok = false;
      }
    }
    _order.push_back(name);
    _by_name.emplace(name, std::move(c));
  }
  return ok;
}

void CharacterRoster::clear() {
  _by_name.clear();
  _order.clear();
}

const Character* CharacterRoster::find(std::string_view name) const {
  auto it = _by_name.find(name);
  return it == _by_name.end() ? nullptr : &it->second;
}

// The reference stays good while other characters are added, since std::map does not move its
// elements, but clear() or a new load ends it.
const Character& CharacterRoster::get_or_create(std::string_view name) {
  if (const Character* c = find(name)) return *c;
  Character c;
  c.name = std::string(name);
  c.display_name = TextTemplate::literal(c.name);
  _order.push_back(c.name);
  return _by_name.emplace(c.name, std::move(c)).first->second;
}

}  // namespace zad
