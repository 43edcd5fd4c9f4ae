/*
 * Translates key codes, key chords and mouse buttons to text and back. Key names are left to SDL,
 * while modifier words and mouse button names are matched here. A chord is read from the left, one
 * modifier at a time, and whatever remains is looked up as a key. Failed lookups show in the
 * returned value, not as an error.
 */
#include "engine/input/key_names.h"

#include <SDL.h>

namespace zad {

int key_from_name(std::string_view name) {
  if (name.empty()) return 0;
  // SDL wants a terminated string; a view from a JSON document need not be one.
  std::string terminated(name);
  // SDL returns SDLK_UNKNOWN, which is 0, for a name it doesn't know, so unknown and empty names
  // look the same to callers.
  return static_cast<int>(SDL_GetKeyFromName(terminated.c_str()));
}

std::string key_name(int keycode) {
  if (keycode == 0) return {};
  // SDL answers from a static buffer: copy it at once.
  const char* name = SDL_GetKeyName(static_cast<SDL_Keycode>(keycode));
  return name ? std::string(name) : std::string();
}

namespace {

bool equals_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // Folds ASCII letters only, so the result doesn't depend on the locale.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The modifier flag a word names, or null.
bool* modifier_of(InputEventKey& key, std::string_view word) {
  if (equals_ignoring_case(word, "ctrl") || equals_ignoring_case(word, "control")) return &key.ctrl;
  if (equals_ignoring_case(word, "shift")) return &key.shift;
  if (equals_ignoring_case(word, "alt")) return &key.alt;
  if (equals_ignoring_case(word, "meta") || equals_ignoring_case(word, "cmd")) return &key.meta;
  return nullptr;
}

}  // namespace

// For "Ctrl++" the first pass takes "Ctrl" and leaves "+", whose plus at position 0 ends the loop
// and is looked up as the key.
InputEventKey key_chord_from_name(std::string_view name) {
  InputEventKey key;
  while (true) {
    const size_t plus = name.find('+');
    // A "+" that ends the text is the key itself.
    if (plus == std::string_view::npos || plus == 0 || plus + 1 >= name.size()) break;
    bool* flag = modifier_of(key, name.substr(0, plus));
    // An unknown word ends the loop with the text uncut, so "Foo+A" is looked up whole as a key
    // name, not as A.
    if (!flag) break;
    *flag = true;
    name.remove_prefix(plus + 1);
  }
  key.keycode = key_from_name(name);
  return key;
}

std::string key_chord_name(const InputEventKey& key) {
  std::string out;
  if (key.ctrl) out += "Ctrl+";
  if (key.shift) out += "Shift+";
  if (key.alt) out += "Alt+";
  if (key.meta) out += "Meta+";
  return out + key_name(key.keycode);
}

namespace {

struct MouseButtonName {
  MouseButton button;
  const char* name;
};

// One table serves both directions, so a name that can be read can also be written.
constexpr MouseButtonName MOUSE_BUTTON_NAMES[] = {
    {MouseButton::Left, "left"},        {MouseButton::Right, "right"},          {MouseButton::Middle, "middle"},
    {MouseButton::WheelUp, "wheel_up"}, {MouseButton::WheelDown, "wheel_down"},
};

}  // namespace

// The match is exact, unlike that of modifier words: "Left" gives None.
MouseButton mouse_button_from_name(std::string_view name) {
  for (const auto& entry : MOUSE_BUTTON_NAMES) {
    if (name == entry.name) return entry.button;
  }
  return MouseButton::None;
}

const char* mouse_button_name(MouseButton button) {
  for (const auto& entry : MOUSE_BUTTON_NAMES) {
    if (button == entry.button) return entry.name;
  }
  return "none";
}

}  // namespace zad
