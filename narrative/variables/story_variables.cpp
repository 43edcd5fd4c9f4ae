/*
 * Keeps two trees, the default one and the live one, and resolves dotted paths in the live one.
 * Reads go through locate(), which splits the path with for_each_part() and answers null when a
 * step is missing; writes go through locate_mut(). Both trees are dictionaries at the top at all
 * times, which the unchecked as_dict() and dict_mut() calls rely on. Trees are deep-copied on the
 * way in, so live changes do not reach the defaults.
 */
#include "narrative/variables/story_variables.h"

namespace zad {
namespace {

// Calls fn on each dot-separated part; false as soon as fn answers false or a part is empty.
template <class Fn>
bool for_each_part(std::string_view path, Fn&& fn) {
  // An empty path has no parts and fails. "a..b" visits "a" and then fails at the empty part; "a."
  // fails the same way after its last dot.
  if (path.empty()) return false;
  size_t start = 0;
  while (true) {
    const size_t dot = path.find('.', start);
    const std::string_view part =
        path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    if (part.empty() || !fn(part)) return false;
    if (dot == std::string_view::npos) return true;
    start = dot + 1;
  }
}

// Adds the entries of `defaults` that `into` lacks, folder by folder.
void add_missing(ValueDict& into, const ValueDict& defaults) {
  // What `into` holds wins, even where one side is a folder and the other a variable. Defaults {a:
  // {x: 1, y: 2}} added to {a: {x: 5}} give {a: {x: 5, y: 2}}.
  for (const auto& [key, value] : defaults) {
    Value* have = into.find(key);
    if (!have) {
      into.set(key, value.deep_copy());
    } else if (value.is_dict() && have->is_dict()) {
      add_missing(have->dict_mut(), value.as_dict());
    }
  }
}

}  // namespace

StoryVariables::StoryVariables() : _default(ValueDict()), _tree(ValueDict()) {}

void StoryVariables::set_default_tree(const Value& tree) {
  _default = tree.is_dict() ? tree.deep_copy() : Value(ValueDict());
  reset();
}

void StoryVariables::reset() { _tree = _default.deep_copy(); }

void StoryVariables::replace_tree(const Value& tree) {
  _tree = tree.is_dict() ? tree.deep_copy() : Value(ValueDict());
  add_missing(_tree.dict_mut(), _default.as_dict());
}

const Value* StoryVariables::locate(std::string_view path) const {
  const Value* at = &_tree;
  const bool ok = for_each_part(path, [&](std::string_view part) {
    // A path that goes on below a variable is missing, not an error.
    if (!at->is_dict()) return false;
    at = at->as_dict().find(part);
    return at != nullptr;
  });
  return ok ? at : nullptr;
}

Value* StoryVariables::locate_mut(std::string_view path) {
  if (!locate(path)) return nullptr;  // look first: dict_mut() below would unshare for nothing
  Value* at = &_tree;
  // locate() has just walked the same path, so each parent is a folder and find() cannot answer
  // null here.
  for_each_part(path, [&](std::string_view part) {
    at = at->dict_mut().find(part);
    return true;
  });
  return at;
}

std::optional<Value> StoryVariables::find(std::string_view path) const {
  const Value* v = locate(path);
  if (!v) return std::nullopt;
  return *v;
}

Value StoryVariables::get(std::string_view path) const {
  const Value* v = locate(path);
  return v ? *v : Value();
}

bool StoryVariables::has(std::string_view path) const { return locate(path) != nullptr; }

bool StoryVariables::is_true(std::string_view path) const {
  const Value* v = locate(path);
  return v && v->is_bool() && v->as_bool();
}

bool StoryVariables::is_folder(std::string_view path) const {
  // The empty path means the top folder, which locate() would reject.
  if (path.empty()) return true;
  const Value* v = locate(path);
  return v && v->is_dict();
}

bool StoryVariables::is_variable(std::string_view path) const {
  const Value* v = locate(path);
  return v && !v->is_dict();
}

bool StoryVariables::write(std::string_view path, const Value& value) {
  const Value* current = locate(path);
  if (!current || current->is_dict()) return false;
  Value copy = value;  // value may live inside the tree
  *locate_mut(path) = std::move(copy);
  return true;
}

bool StoryVariables::set_variable(std::string_view path, const Value& value) {
  // `value` may refer into the variable being overwritten, so the listeners get this copy.
  Value copy = value;
  if (!write(path, copy)) return false;
  // Raised after the write, so a listener that reads the path finds the new value.
  variable_changed.emit(Value::dict({{"variable", std::string(path)}, {"value", copy}}));
  return true;
}

std::vector<std::string> StoryVariables::variable_names(std::string_view folder) const {
  std::vector<std::string> out;
  const Value* f = folder.empty() ? &_tree : locate(folder);
  if (!f || !f->is_dict()) return out;
  for (const auto& [key, value] : f->as_dict()) {
    if (!value.is_dict()) out.push_back(key);
  }
  return out;
}

std::vector<std::string> StoryVariables::folder_names(std::string_view folder) const {
  std::vector<std::string> out;
  const Value* f = folder.empty() ? &_tree : locate(folder);
  if (!f || !f->is_dict()) return out;
  for (const auto& [key, value] : f->as_dict()) {
    if (value.is_dict()) out.push_back(key);
  }
  return out;
}

}  // namespace zad
