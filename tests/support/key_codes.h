#pragma once
// Key codes by their SDL names, for tests that send keys (the engine keeps SDL to itself).

#include "engine/input/key_names.h"

namespace zad::testing {

inline const int K_RIGHT = key_from_name("Right");
inline const int K_LEFT = key_from_name("Left");
inline const int K_UP = key_from_name("Up");
inline const int K_DOWN = key_from_name("Down");
inline const int K_TAB = key_from_name("Tab");
inline const int K_RETURN = key_from_name("Return");
inline const int K_BACKSPACE = key_from_name("Backspace");
inline const int K_DELETE = key_from_name("Delete");
inline const int K_HOME = key_from_name("Home");
inline const int K_END = key_from_name("End");

}  // namespace zad::testing
