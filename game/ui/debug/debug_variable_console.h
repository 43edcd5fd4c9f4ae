#pragma once
// DebugVariableConsole: the developer layer of the game screen that shows the story variables as
// a live tree (variable_dump) and sets one by typing "name = value" (variable_command).
//
// Debug builds and --debug only: elsewhere the layer hides itself as it enters the tree, listens
// to nothing and its shortcut does nothing. In a debug run it stays as the scene shows it. The
// shortcut (the "debug_console" action, F3) opens and closes it; the layer keeps running while
// the game is paused. The dump is rebuilt on every variable-changed notification, whose
// dictionary is printed; the wheel over it and Page Up / Page Down scroll a long one. The hide
// button shows or hides the command panel; the confirm button or Return runs the command. A
// failed command turns the editor's text and caret red and prints "[Debug] <message>" as an
// error; the colours stay until a command succeeds, which empties the editor.
//
// Children by name: DumpScroll/DumpLabel, CommandPanel with .../CommandEdit and
// .../ConfirmButton, HideButton (content/ui/debug/variable_console.json).

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace zad {
class Button;
class Label;
class LineEdit;
class ScrollContainer;
}  // namespace zad

namespace zad::game {

class DebugVariableConsole : public Registered<DebugVariableConsole, Control> {
public:
  static constexpr const char* TYPE_NAME = "DebugVariableConsole";
  static void bind(ClassBuilder<DebugVariableConsole>& b);

  static constexpr const char* TOGGLE_ACTION = "debug_console";
  static constexpr const char* ERROR_PREFIX = "[Debug] ";
  static inline const Color ERROR_COLOR{1.0, 0.2, 0.2, 1.0};

  DebugVariableConsole();

  // Opens or closes the layer (debug builds only); opening puts the keyboard in the editor.
  void toggle();
  void set_open(bool open);
  // Shows or hides the command panel.
  void toggle_command_panel();
  // Runs the editor's command; answers whether it succeeded.
  bool run_command();
  void refresh_dump();
  bool has_error() const { return _error; }

  void _enter_tree() override;
  void _exit_tree() override;
  void _input(InputEvent& event) override;
  void _gui_input(InputEvent& event) override;

private:
  void on_variable_changed(const Value& change);
  void show_error(const std::string& message);
  void clear_error();

  Label* dump_label() const;
  ScrollContainer* dump_scroll() const;
  Control* command_panel() const;
  LineEdit* command_edit() const;

  bool _error = false;
  Connection _variable_changed;
};

}  // namespace zad::game
