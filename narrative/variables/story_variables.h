#pragma once
// StoryVariables: the tree of story variables that timelines and the game share. Folders are
// dictionaries, every other value is a variable; both are addressed by dotted paths
// ("ZADRoute.RoomDesign.temperature") and keep the order of the default tree, which comes from
// content/story/variables.json.
//
// Two ways to write, on purpose: write() is silent, set_variable() raises variable_changed with
// {"variable": path, "value": value}. Listeners rely on the difference (a direct write inside a
// listener does not recurse). Neither creates a variable the tree lacks. Owned by the dialogue
// runner; main loop only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/value.h"

namespace zad {

class StoryVariables {
public:
  StoryVariables();

  // Replaces the default tree (a dictionary) and resets the live tree to a copy of it.
  void set_default_tree(const Value& tree);
  const Value& default_tree() const { return _default; }
  // Live tree back to a deep copy of the default tree (silent).
  void reset();

  const Value& tree() const { return _tree; }
  // Replaces the live tree, as loading a saved state does (silent). Entries of the default tree
  // that `tree` lacks are added, so a state saved before a variable existed still has it.
  void replace_tree(const Value& tree);

  // The value at the path: a variable's value or a folder's dictionary; nullopt when missing.
  std::optional<Value> find(std::string_view path) const;
  // The same, null when missing ("no value", which compares unequal to true).
  Value get(std::string_view path) const;
  bool has(std::string_view path) const;
  // The flag at the path holds exactly true: a missing variable, a folder or a number does not.
  bool is_true(std::string_view path) const;
  bool is_folder(std::string_view path) const;
  bool is_variable(std::string_view path) const;

  // Direct write of an existing variable, no notification. False for a missing path or a folder.
  bool write(std::string_view path, const Value& value);
  // Write that raises variable_changed (even when the value does not change).
  bool set_variable(std::string_view path, const Value& value);

  // Names of a folder's variables, and of its subfolders, in the tree's order ("" is the top).
  std::vector<std::string> variable_names(std::string_view folder = "") const;
  std::vector<std::string> folder_names(std::string_view folder = "") const;

  Signal<Value> variable_changed;

private:
  const Value* locate(std::string_view path) const;
  Value* locate_mut(std::string_view path);

  Value _default;
  Value _tree;
};

}  // namespace zad
