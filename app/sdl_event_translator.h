#pragma once
// SdlEventTranslator: turns SDL's events into the engine's input events (positions in viewport
// pixels) and window life-cycle events. SDL already gives pointer positions in the viewport's
// logical pixels (the window renderer has a logical size), and fingers as fractions of it; the
// translator keeps the last pointer position (the wheel has none), numbers fingers from 0 in the
// order they touch, and drops the mouse events SDL synthesises from touches (the fingers come
// through themselves).

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/lifecycle.h"
#include "engine/core/math.h"
#include "engine/input/input_event.h"

union SDL_Event;

namespace zad {

class SdlEventTranslator {
public:
  struct Output {
    std::vector<std::unique_ptr<InputEvent>> input;
    std::vector<LifecycleEvent> lifecycle;
    // Presses of the full-screen shortcut (F11, Alt+Enter); those keys do not reach the game.
    int window_mode_toggles = 0;
  };

  // Adds what the event means to `out` (nothing for events the game does not use).
  void translate(const SDL_Event& event, Output& out);

private:
  int finger_index(int64_t finger_id, bool add);

  Vector2 _pointer;
  unsigned _buttons = 0;
  std::map<int64_t, int> _fingers;           // SDL finger id -> our index
  std::map<int, Vector2> _finger_positions;  // our index -> last position
  bool _close_seen = false;
};

}  // namespace zad
