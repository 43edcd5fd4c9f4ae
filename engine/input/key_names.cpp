#include "engine/input/key_names.h"

#include <SDL.h>

namespace zad {

int key_from_name(std::string_view name) {
  if (name.empty()) return 0;
  // SDL wants a terminated string; a view from a JSON document need not be one.
  std::string terminated(name);
  return static_cast<int>(SDL_GetKeyFromName(terminated.c_str()));
}

std::string key_name(int keycode) {
  if (keycode == 0) return {};
  // SDL answers from a static buffer: copy it at once.
  const char* name = SDL_GetKeyName(static_cast<SDL_Keycode>(keycode));
  return name ? std::string(name) : std::string();
}

namespace {

struct MouseButtonName {
  MouseButton button;
  const char* name;
};

constexpr MouseButtonName MOUSE_BUTTON_NAMES[] = {
    {MouseButton::Left, "left"},          {MouseButton::Right, "right"},
    {MouseButton::Middle, "middle"},      {MouseButton::WheelUp, "wheel_up"},
    {MouseButton::WheelDown, "wheel_down"},
};

}  // namespace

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
