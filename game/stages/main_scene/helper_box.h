#pragma once
// HelperBox (script helper_box): the help box's content. It lists one help line per translation
// key of the current quest_state, in a fixed order, under its child "HelpTextContainer"; each
// line is an instance of the help-line scene (`_help_line`, a Label at its root). The lines are
// rebuilt whenever quest_state changes, open or not, so the box is current when opened; a
// timeline start hides the box. A quest state it does not know gives an empty box.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/ui/control.h"

namespace zad {
class PackedScene;
}

namespace zad::game {

class HelperBox : public Registered<HelperBox, Control> {
public:
  static constexpr const char* TYPE_NAME = "helper_box";
  static void bind(ClassBuilder<HelperBox>& b);

  static constexpr const char* CONTAINER = "HelpTextContainer";

  // Setting: the help-line scene; without one, plain labels.
  std::shared_ptr<PackedScene> _help_line;

  // The help lines of a quest state, in order (empty for an unknown state).
  static std::vector<std::string> help_lines_for(const std::string& quest_state);

  void rebuild();
  // The keys the lines show now, in order.
  std::vector<std::string> shown_lines() const;

  void _enter_tree() override;

private:
  Task setup();
  Control* container() const;
};

}  // namespace zad::game
