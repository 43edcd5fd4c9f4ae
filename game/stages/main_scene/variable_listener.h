#pragma once
// VariableListener: a node of the game screen that counts the relationship changes timelines
// make. On every variable-changed notification for ZADRoute.relationship it adds 1 to
// ZADRoute.zad_choices_counter by a direct (silent) write, so counting never notifies again.
// Exists only on the game screen, so only changes made there count.

#include "engine/core/node.h"

namespace zad {
class Value;
}

namespace zad::game {

class VariableListener : public Registered<VariableListener, Node> {
public:
  static constexpr const char* TYPE_NAME = "variable_listener";

  void _enter_tree() override;
  void _exit_tree() override;

private:
  void on_variable_changed(const Value& change);
};

}  // namespace zad::game
