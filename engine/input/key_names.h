#pragma once
// Names of keys and mouse buttons as data files, logs and the automation driver write them. Key
// names are SDL's ("Return", "Escape", "Space", "Keypad 5", "A"); lookups need no SDL_Init.

#include <string>
#include <string_view>

#include "engine/input/input_event.h"

namespace zad {

// SDL key code for a key name (case-insensitive), 0 when the name is unknown or empty.
int key_from_name(std::string_view name);
// SDL's name for a key code ("Escape", "A"); empty for 0 or a code SDL has no name for.
std::string key_name(int keycode);

// A key with the modifiers held, written "Ctrl+Shift+Left": modifier words (Ctrl or Control,
// Shift, Alt, Meta or Cmd, any case) each followed by "+", then the key's name ("Ctrl++" is Ctrl
// with the plus key). The result's keycode is 0 when the key name is unknown.
InputEventKey key_chord_from_name(std::string_view name);
// The chord's name in that form, modifiers in the order Ctrl, Shift, Alt, Meta.
std::string key_chord_name(const InputEventKey& key);

// "left", "right", "middle", "wheel_up", "wheel_down"; MouseButton::None for anything else.
MouseButton mouse_button_from_name(std::string_view name);
// The name mouse_button_from_name reads back; "none" for MouseButton::None.
const char* mouse_button_name(MouseButton button);

}  // namespace zad
