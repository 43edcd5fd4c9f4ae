/*
 * Turns JSON text into named actions with bindings, and answers which actions an input event
 * matches. Loading checks the document from the outside in: the top object, then one action at a
 * time through read_action, whose result replaces the stored action of that name or goes to the
 * end of the list. Queries find an action by linear search and compare its bindings with the
 * event; events that already carry an action name skip the bindings. Apart from their own actions,
 * maps share one process-wide stack of pointers that decides which is current.
 */
#include "engine/input/input_map.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"
#include "engine/input/key_names.h"

namespace zad {
namespace {

// ordered_json keeps the actions in file order.
using Json = nlohmann::ordered_json;

// Maps made current, most recent last. A stack rather than a single pointer so that a map
// destroyed out of order neither dangles nor loses the one below it.
std::vector<InputMap*>& current_stack() {
  static std::vector<InputMap*> stack;
  return stack;
}

// Does nothing for a map that isn't on the stack, so the destructor can call it for maps that were
// never made current.
void remove_from_stack(InputMap* map) { std::erase(current_stack(), map); }

// The DOM parser without exceptions only says "discarded"; this handler gets the reason.
class ErrorCatcher : public Json::json_sax_t {
public:
  std::string message;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& ex) override {
    message = ex.what();
    // Drop the library's "[json.exception.parse_error.101] " tag; the rest says where and why.
    if (auto close = message.find("] "); !message.empty() && message[0] == '[' && close != std::string::npos) {
      message.erase(0, close + 2);
    }
    return false;
  }
};

// Parses text that has already failed a second time, just to get the reason. The last two
// arguments (strict, ignore comments) must agree with the parse in load_json: if comments were
// refused here, a commented file with a later mistake would be reported at its first comment.
std::string parse_error_message(std::string_view text) {
  ErrorCatcher catcher;
  Json::sax_parse(text, &catcher, nlohmann::json::input_format_t::json, true, true);
  return catcher.message.empty() ? std::string("malformed JSON") : "malformed JSON: " + catcher.message;
}

std::string in_quotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Reads one action's entries; problems go through `report` and are skipped.
using Report = std::function<void(const std::string&)>;

// Builds a fresh action instead of editing the stored one. A mistake costs only the part it is in:
// a wrong deadzone leaves DEFAULT_DEADZONE, a wrong event is left out and the ones after it are
// still read.
InputMap::Action read_action(const std::string& name, const Json& body, const Report& report) {
  InputMap::Action action;
  action.name = name;
  const std::string where = "action " + in_quotes(name);
  for (const auto& [field, value] : body.items()) {
    if (field == "deadzone") {
      // The type test has to come first, because get<double>() throws on a value that isn't a
      // number. Both ends of the range are accepted.
      if (!value.is_number() || value.get<double>() < 0.0 || value.get<double>() > 1.0) {
        report(where + ": \"deadzone\" must be a number from 0 to 1");
      } else {
        action.deadzone = value.get<double>();
      }
    } else if (field != "events") {
      report(where + ": unknown field " + in_quotes(field));
    }
  }
  auto events = body.find("events");
  // An action without "events" is valid and has no bindings. Loaded over an existing action, it
  // therefore removes that action's bindings.
  if (events == body.end()) return action;
  if (!events->is_array()) {
    report(where + ": \"events\" must be a list");
    return action;
  }
  size_t index = 0;
  for (const Json& entry : *events) {
    // Counted before any check, so messages number the entries from 1 and skipped ones still
    // count: a bad second entry is "event 2".
    ++index;
    const std::string at = where + ", event " + std::to_string(index);
    if (!entry.is_object() || entry.size() != 1) {
      report(at + ": expected one of {\"key\": name}, {\"mouse\": button}, {\"touch\": true}");
      continue;
    }
    auto only = entry.begin();
    const std::string& kind = only.key();
    const Json& value = only.value();
    InputBinding binding;
    if (kind == "key") {
      // A value that isn't a string gets code 0, like an unknown name, so one test handles both.
      int code = value.is_string() ? key_from_name(value.get<std::string>()) : 0;
      if (code == 0) {
        report(at + ": unknown key name " + (value.is_string() ? in_quotes(value.get<std::string>()) : value.dump()));
        continue;
      }
      binding = InputBinding::key(code);
    } else if (kind == "mouse") {
      MouseButton button = value.is_string() ? mouse_button_from_name(value.get<std::string>()) : MouseButton::None;
      if (button == MouseButton::None) {
        report(at + ": unknown mouse button " + value.dump() + " (left, right, middle, wheel_up, wheel_down)");
        continue;
      }
      binding = InputBinding::mouse(button);
    } else if (kind == "touch") {
      // Compares the JSON value itself, so false, 1 and "true" are all refused.
      if (value != true) {
        report(at + ": \"touch\" must be true");
        continue;
      }
      binding = InputBinding::touch();
    } else {
      report(at + ": unknown event kind " + in_quotes(kind) + " (key, mouse, touch)");
      continue;
    }
    if (std::find(action.bindings.begin(), action.bindings.end(), binding) == action.bindings.end()) {
      action.bindings.push_back(binding);
    }
  }
  return action;
}

}  // namespace

// Looks only at which key, button or kind of input the event is, not at whether it was pressed or
// released. InputState::feed relies on this: the release has to find the same actions as the
// press.
bool InputBinding::matches(const InputEvent& event) const {
  switch (kind) {
    case Kind::Key:
      // Code 0 means no key; without the test, a default-made binding would match key events that
      // carry code 0.
      if (auto key = event.as<InputEventKey>()) return keycode != 0 && key->keycode == keycode;
      return false;
    case Kind::Mouse:
      if (auto mouse = event.as<InputEventMouseButton>()) return button != MouseButton::None && mouse->button == button;
      return false;
    case Kind::Touch:
      return event.as<InputEventScreenTouch>() != nullptr;
  }
  return false;
}

std::string InputBinding::describe() const {
  switch (kind) {
    case Kind::Key: {
      std::string name = key_name(keycode);
      return name.empty() ? "key code " + std::to_string(keycode) : "key " + name;
    }
    case Kind::Mouse:
      return std::string("mouse ") + mouse_button_name(button);
    case Kind::Touch:
      return "touch";
  }
  return {};
}

InputMap::InputMap(const InputMap& other) : _actions(other._actions) {}

// The target keeps its own place on the stack of current maps, if it has one; only the actions are
// replaced.
InputMap& InputMap::operator=(const InputMap& other) {
  _actions = other._actions;
  return *this;
}

InputMap::~InputMap() { remove_from_stack(this); }

InputMap* InputMap::current() {
  auto& stack = current_stack();
  return stack.empty() ? nullptr : stack.back();
}

// Removing first keeps a map on the stack at most once. With A, B on it, A.make_current() gives B,
// A, and destroying A makes B current again.
void InputMap::make_current() {
  remove_from_stack(this);
  current_stack().push_back(this);
}

// Three failures end the load before the map is touched: text that doesn't parse, a top level that
// isn't an object, and "actions" missing or not an object. Later mistakes go through `report`,
// which logs and clears `ok` while the loop goes on, so false can also mean a partly loaded map.
bool InputMap::load_json(std::string_view text, std::string_view source_name) {
  bool ok = true;
  Report report = [&](const std::string& what) {
    ok = false;
    log::error("input map " + std::string(source_name) + ": " + what);
  };

  Json doc = Json::parse(text, nullptr, false, true);
  if (doc.is_discarded()) {
    report(parse_error_message(text));
    return false;
  }
  if (!doc.is_object()) {
    report("expected an object with \"actions\"");
    return false;
  }
  auto actions = doc.find("actions");
  if (actions == doc.end() || !actions->is_object()) {
    report("\"actions\" must be an object of named actions");
    return false;
  }
  for (const auto& [name, body] : actions->items()) {
    if (name.empty()) {
      report("an action has an empty name");
      continue;
    }
    if (!body.is_object()) {
      report("action " + in_quotes(name) + " must be an object");
      continue;
    }
    Action action = read_action(name, body, report);
    // Assigning in place keeps the action's position, which actions() and actions_for() expose as
    // their order.
    if (Action* existing = find(name)) {
      *existing = std::move(action);
    } else {
      _actions.push_back(std::move(action));
    }
  }
  return ok;
}

// An empty file opens fine but gives empty text, which load_json rejects as malformed JSON.
bool InputMap::load_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log::error("input map " + path + ": cannot open the file");
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return load_json(text.str(), path);
}

void InputMap::add_action(const std::string& name, double deadzone) {
  if (Action* existing = find(name)) {
    existing->deadzone = deadzone;
    return;
  }
  _actions.push_back({name, deadzone, {}});
}

bool InputMap::erase_action(const std::string& name) {
  return std::erase_if(_actions, [&](const Action& a) { return a.name == name; }) > 0;
}

bool InputMap::has_action(const std::string& name) const { return find(name) != nullptr; }

bool InputMap::action_add_event(const std::string& action, const InputBinding& binding) {
  Action* entry = find(action);
  if (!entry) return false;
  if (std::find(entry->bindings.begin(), entry->bindings.end(), binding) == entry->bindings.end()) {
    entry->bindings.push_back(binding);
  }
  return true;
}

// Reduces the event to a binding and hands it to the overload above. Modifiers and the finger
// index aren't stored, so an event for Ctrl+A binds plain A.
bool InputMap::action_add_event(const std::string& action, const InputEvent& event) {
  if (auto key = event.as<InputEventKey>()) {
    return key->keycode != 0 && action_add_event(action, InputBinding::key(key->keycode));
  }
  if (auto mouse = event.as<InputEventMouseButton>()) {
    return mouse->button != MouseButton::None && action_add_event(action, InputBinding::mouse(mouse->button));
  }
  if (event.as<InputEventScreenTouch>()) return action_add_event(action, InputBinding::touch());
  return false;
}

bool InputMap::action_erase_event(const std::string& action, const InputBinding& binding) {
  Action* entry = find(action);
  return entry && std::erase(entry->bindings, binding) > 0;
}

// The reference points into the map's own storage, so use it before the next change to the map:
// adding or erasing actions may move or destroy the list. Unknown names get a shared empty list.
const std::vector<InputBinding>& InputMap::action_events(const std::string& action) const {
  static const std::vector<InputBinding> NONE;
  const Action* entry = find(action);
  return entry ? entry->bindings : NONE;
}

double InputMap::action_deadzone(const std::string& action) const {
  const Action* entry = find(action);
  return entry ? entry->deadzone : DEFAULT_DEADZONE;
}

void InputMap::clear() { _actions.clear(); }

std::vector<std::string> InputMap::actions() const {
  std::vector<std::string> names;
  names.reserve(_actions.size());
  for (const Action& a : _actions) names.push_back(a.name);
  return names;
}

bool InputMap::event_matches(const InputEvent& event, const std::string& action) const {
  if (auto named = event.as<InputEventAction>()) return named->action == action;
  const Action* entry = find(action);
  if (!entry) return false;
  return std::any_of(entry->bindings.begin(), entry->bindings.end(),
                     [&](const InputBinding& b) { return b.matches(event); });
}

// An action is listed once even if several of its bindings match. An action event yields its own
// name without checking that the map has it, and an empty name yields nothing.
std::vector<std::string> InputMap::actions_for(const InputEvent& event) const {
  if (auto named = event.as<InputEventAction>()) {
    if (named->action.empty()) return {};
    return {named->action};
  }
  std::vector<std::string> names;
  for (const Action& a : _actions) {
    if (std::any_of(a.bindings.begin(), a.bindings.end(), [&](const InputBinding& b) { return b.matches(event); })) {
      names.push_back(a.name);
    }
  }
  return names;
}

const InputMap::Action* InputMap::find(const std::string& name) const {
  auto it = std::find_if(_actions.begin(), _actions.end(), [&](const Action& a) { return a.name == name; });
  return it == _actions.end() ? nullptr : &*it;
}

// as_const selects the const overload; without it this function would call itself. The cast is
// valid because this object isn't const here.
InputMap::Action* InputMap::find(const std::string& name) {
  return const_cast<Action*>(std::as_const(*this).find(name));
}

}  // namespace zad
