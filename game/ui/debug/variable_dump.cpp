/*
 * Draws a tree of values as text, leaving out those that say nothing. dump first checks that
 * something is visible, then visit adds a line for each folder and variable, calling itself for
 * subfolders. The branch flags handed down tell each line which outer levels still have entries to
 * come.
 */
#include "game/ui/debug/variable_dump.h"

#include <vector>

#include "engine/core/value.h"

namespace zad::game::variable_dump {
namespace {

constexpr const char* ENTRY_MARK = "|-- ";
constexpr const char* LAST_ENTRY_MARK = "`-- ";

// Each flag makes one column four characters wide: a bar if that level goes on below, spaces if it
// has ended. The flags {true, false} give a bar column, a blank column and then the entry's mark.
std::string prefix(const std::vector<bool>& branches, bool last) {
  std::string out;
  for (bool more : branches) out += more ? "|   " : "    ";
  return out + (last ? LAST_ENTRY_MARK : ENTRY_MARK);
}

// Points into the dictionary being drawn, so the tree must not change while visit runs.
struct Entry {
  const std::string* name;
  const Value* value;
  bool folder;
};

void visit(const std::string& name, const Value& folder, const std::vector<bool>& branches, bool last, bool root,
           std::vector<std::string>& lines) {
  lines.push_back((root ? std::string() : prefix(branches, last)) + "[" + name + "]");
  // Entries are gathered before drawing because the last one has a different mark. A hidden zero
  // at the end of a folder must not take that mark from the visible entry before it.
  std::vector<Entry> entries;
  const ValueDict& items = folder.as_dict();
  for (const auto& [key, value] : items) {
    if (!value.is_dict() && is_visible_value(value)) entries.push_back({&key, &value, false});
  }
  for (const auto& [key, value] : items) {
    if (value.is_dict() && is_visible_folder(value)) entries.push_back({&key, &value, true});
  }
  for (size_t i = 0; i < entries.size(); ++i) {
    const bool is_last = i + 1 == entries.size();
    const Entry& e = entries[i];
    if (e.folder) {
      // A copy, so the entries that follow keep their own columns.
      std::vector<bool> deeper = branches;
      deeper.push_back(!is_last);
      visit(*e.name, *e.value, deeper, is_last, false, lines);
    } else {
      lines.push_back(prefix(branches, is_last) + *e.name + " = " + e.value->to_text(false));
    }
  }
}

}  // namespace

bool is_visible_value(const Value& value) {
  if (value.is_bool()) return value.as_bool();
  if (value.is_text()) return !value.as_text().empty();
  if (value.is_int()) return value.as_int() != 0;
  if (value.is_real()) return value.as_real() != 0.0;
  return true;
}

bool is_visible_folder(const Value& folder) {
  if (!folder.is_dict()) return false;
  for (const auto& [key, value] : folder.as_dict()) {
    // An empty dictionary reaches the end without a match and is therefore hidden.
    if (value.is_dict() ? is_visible_folder(value) : is_visible_value(value)) return true;
  }
  return false;
}

std::string dump(const Value& tree) {
  // Returns before the root header is drawn, and also keeps anything but a dictionary away from
  // visit.
  if (!is_visible_folder(tree)) return {};
  std::vector<std::string> lines;
  visit(ROOT_NAME, tree, {}, true, true, lines);
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) out += '\n';
    out += lines[i];
  }
  return out;
}

}  // namespace zad::game::variable_dump
