#pragma once
// The automation driver's input commands: the pointer, the mouse buttons, keys, typed text,
// touches and input actions, sent into the tree as a player's devices would send them (a click
// presses in one frame and releases in the next).
//
//   move X Y, click X Y [left|right], click-node NAME, hover-node NAME, drag-slider NAME VALUE,
//   press ACTION, release ACTION, tap ACTION, key KEYNAME, type TEXT,
//   touch down|move|up FINGER X Y

#include <map>
#include <memory>

#include "engine/core/math.h"
#include "engine/input/input_event.h"

namespace zad {

class AutomationDriver;
class SceneTree;
struct CommandContext;
struct CommandResult;

// What the script's hand holds between commands: where the pointer is, which buttons are down,
// where each finger is.
class ScriptInput {
public:
  explicit ScriptInput(SceneTree& tree) : tree(tree) {}

  void send_motion(Vector2 to);
  void send_button(MouseButton button, bool pressed);
  // Moves and presses on the first call, releases on the next.
  CommandResult click_at(Vector2 point, MouseButton button, CommandContext& context);

  SceneTree& tree;
  Vector2 pointer;
  unsigned buttons = 0;            // held mouse buttons, bit (button - 1)
  std::map<int, Vector2> fingers;  // finger index -> last position
};

// Registers the input commands; they share one ScriptInput, which they keep alive.
void register_input_commands(AutomationDriver& driver);

}  // namespace zad
