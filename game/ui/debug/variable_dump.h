#pragma once
// The debug console's picture of the story variables: a tree of the folders and variables that
// say something, drawn with branch marks.
//
//   [Narrative Variables]
//   |-- quest_state = zad_bed
//       `-- [ZADRoute]
//       |-- day = 3
//       `-- is_night = true
//
// A variable says something when it is a true flag, a non-empty text or a non-zero number; any
// other value (null, a list) always does. A folder shows when something inside it does, at any
// depth. Entries of a folder are its variables, then its subfolders, each in the tree's order; a
// subfolder's header sits at the depth of its own entries. Nothing to show gives "".

#include <string>

namespace zad {
class Value;
}

namespace zad::game::variable_dump {

inline constexpr const char* ROOT_NAME = "Narrative Variables";

bool is_visible_value(const Value& value);
// A folder (a dictionary) that holds a visible variable somewhere.
bool is_visible_folder(const Value& folder);
// The whole dump of a variable tree (a dictionary), lines joined with "\n".
std::string dump(const Value& tree);

}  // namespace zad::game::variable_dump
