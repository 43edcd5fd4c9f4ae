#pragma once
// CommandRegistry: the services timelines may call (`call CustomNarrativeEvents.blink()`), by
// service name, with the registered class that says which methods they have. It holds no
// objects: `zad-story check` validates calls against it without starting the game, while the
// running game registers the live service objects with its DialogueRunner. The game layer fills
// the global registry at start (one add_service per service); tests make their own.

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/class_registry.h"

namespace zad {

class CommandRegistry {
public:
  // The registry the game and the zad-story tool share.
  static CommandRegistry& global();

  void add_service(std::string name, const ClassInfo& info);
  template <class T>
  void add_service(std::string name) {
    add_service(std::move(name), T::static_class());
  }
  void remove_service(std::string_view name);
  void clear();

  const ClassInfo* find(std::string_view name) const;
  std::vector<std::string> names() const;

  // Dialogue styles a timeline may name (`style zad`); "default" is always known.
  void add_style(std::string name) { _styles.push_back(std::move(name)); }
  // True for every name while no style is registered (a story checked without a game).
  bool knows_style(std::string_view name) const {
    return _styles.empty() || name == "default" || std::find(_styles.begin(), _styles.end(), name) != _styles.end();
  }
  const std::vector<std::string>& styles() const { return _styles; }

  // Why a call would fail ("unknown service 'X'", "'X' has no method 'm'", wrong argument
  // count), or "" when it is fine.
  std::string check_call(std::string_view service, std::string_view method, size_t argument_count) const;

private:
  std::map<std::string, const ClassInfo*, std::less<>> _services;
  std::vector<std::string> _styles;
};

}  // namespace zad
