/*
 * Shows the story variables as text and runs typed commands against the same variables.
 * _enter_tree wires the buttons, the editor and the change signal; a change then reaches
 * on_variable_changed, which logs it and rebuilds the dump. run_command reads the editor and ends
 * in show_error or clear_error. Child nodes are looked up by name at each use, and a missing one
 * just disables its step.
 */
#include "game/ui/debug/debug_variable_console.h"

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "engine/input/key_names.h"
#include "engine/platform/platform.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/scroll_container.h"
#include "game/services/services.h"
#include "game/ui/debug/variable_command.h"
#include "game/ui/debug/variable_dump.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {

void DebugVariableConsole::bind(ClassBuilder<DebugVariableConsole>& b) {
  b.method("toggle", &DebugVariableConsole::toggle);
  b.method("toggle_command_panel", &DebugVariableConsole::toggle_command_panel);
  b.method("run_command", &DebugVariableConsole::run_command);
  b.read_only("has_error", &DebugVariableConsole::has_error);
}

// The layer covers part of the game screen, so its own area must not take pointer input.
DebugVariableConsole::DebugVariableConsole() { mouse_filter = MouseFilter::Ignore; }

Label* DebugVariableConsole::dump_label() const { return get_node_as<Label>("DumpScroll/DumpLabel"); }
ScrollContainer* DebugVariableConsole::dump_scroll() const { return get_node_as<ScrollContainer>("DumpScroll"); }
Control* DebugVariableConsole::command_panel() const { return get_node_as<Control>("CommandPanel"); }

LineEdit* DebugVariableConsole::command_edit() const {
  Control* panel = command_panel();
  return panel ? dynamic_cast<LineEdit*>(panel->find_child("CommandEdit")) : nullptr;
}

void DebugVariableConsole::_enter_tree() {
  // A developer tool: it exists only where developers run the game; elsewhere it stays hidden,
  // silent and deaf.
  if (!Platform::current().is_debug_build()) {
    hide();
    return;
  }
  // Without the services there is no dialogue runner to read or listen to, so nothing is wired.
  if (!has_game_services()) return;
  // _enter_tree runs again if the node is removed and put back. The is_connected checks here and
  // below keep one press from running its handler twice.
  if (auto* confirm = command_panel() ? dynamic_cast<Button*>(command_panel()->find_child("ConfirmButton")) : nullptr) {
    // The keyboard goes back to the editor, so the next command can be typed at once.
    if (!confirm->pressed.is_connected(this)) {
      confirm->pressed.connect(this, [this] {
        run_command();
        if (LineEdit* edit = command_edit()) edit->grab_focus();
      });
    }
  }
  if (auto* hide_button = get_node_as<Button>("HideButton")) {
    if (!hide_button->pressed.is_connected(this))
      hide_button->pressed.connect(this, [this] { toggle_command_panel(); });
  }
  if (LineEdit* edit = command_edit()) {
    if (!edit->text_submitted.is_connected(this))
      edit->text_submitted.connect(this, [this](const std::string&) { run_command(); });
  }
  // The old connection is dropped first, so a repeated entry leaves one subscription and a change
  // is logged once.
  _variable_changed.disconnect();
  _variable_changed = dialogue_runner().variables().variable_changed.connect(
      this, [this](const Value& change) { on_variable_changed(change); });
  refresh_dump();
}

// Outside the tree the console stops following changes; _enter_tree subscribes again and refreshes
// the dump to catch up.
void DebugVariableConsole::_exit_tree() { _variable_changed.disconnect(); }

void DebugVariableConsole::on_variable_changed(const Value& change) {
  log::info(change.to_text());
  refresh_dump();
}

void DebugVariableConsole::refresh_dump() {
  Label* label = dump_label();
  if (!label || !has_game_services()) return;
  label->set_text(variable_dump::dump(dialogue_runner().variables().tree()));
}

// Uses the layer's own visibility flag, so hiding the command panel does not affect it.
void DebugVariableConsole::toggle() { set_open(!is_visible()); }

void DebugVariableConsole::set_open(bool open) {
  if (!Platform::current().is_debug_build()) return;
  set_visible(open);
  if (!open) return;
  // The text is rebuilt on opening, so it is current even if no change was announced.
  refresh_dump();
  // The command panel may be hidden while the layer opens; the editor then must not take the
  // keyboard.
  if (LineEdit* edit = command_edit(); edit && edit->is_visible_in_tree()) edit->grab_focus();
}

void DebugVariableConsole::toggle_command_panel() {
  Control* panel = command_panel();
  if (!panel) return;
  panel->set_visible(!panel->is_visible());
  // Visibility is read after the switch, so the editor takes focus only when the panel has just
  // been shown.
  if (LineEdit* edit = command_edit(); edit && panel->is_visible()) edit->grab_focus();
}

void DebugVariableConsole::_input(InputEvent& event) {
  const auto* key = event.as<InputEventKey>();
  // Repeats from a held key are ignored; otherwise holding the shortcut would flicker the layer
  // open and closed.
  if (!key || !key->pressed || key->echo || !event.is_action(TOGGLE_ACTION)) return;
  if (!Platform::current().is_debug_build()) return;
  toggle();
  // Marks the shortcut as used, so that the game does not also react to it.
  if (SceneTree* tree = get_tree()) tree->set_input_as_handled();
}

void DebugVariableConsole::_gui_input(InputEvent& event) {
  // The editor passes the page keys on: they scroll the dump.
  const auto* key = event.as<InputEventKey>();
  ScrollContainer* scroll = dump_scroll();
  if (!key || !key->pressed || !scroll) return;
  // A page is the visible height less 40, which keeps some lines in view across a step: 600 gives
  // 560. The floor of 1 keeps a very small window from scrolling by zero or backwards.
  const double page = std::max(1.0, scroll->get_size().y - 40);
  if (key->keycode == key_from_name("PageUp")) {
    scroll->set_scroll_vertical(scroll->get_scroll_vertical() - page);
  } else if (key->keycode == key_from_name("PageDown")) {
    scroll->set_scroll_vertical(scroll->get_scroll_vertical() + page);
  } else {
    // Other keys leave before accept_event, so they stay available to other handlers.
    return;
  }
  accept_event();
}

bool DebugVariableConsole::run_command() {
  LineEdit* edit = command_edit();
  if (!edit || !has_game_services()) return false;
  // Parsing and assignment happen in variable_command; this method only turns the outcome into
  // editor state.
  const variable_command::Outcome outcome = variable_command::run(dialogue_runner().variables(), edit->get_text());
  if (!outcome.ok()) {
    show_error(outcome.error);
    // The typed text is left in the editor, so it can be corrected and run again.
    return false;
  }
  clear_error();
  edit->clear();
  return true;
}

void DebugVariableConsole::show_error(const std::string& message) {
  _error = true;
  if (LineEdit* edit = command_edit()) {
    edit->add_theme_color_override("font_color", ERROR_COLOR);
    edit->add_theme_color_override("caret_color", ERROR_COLOR);
  }
  log::error(ERROR_PREFIX + message);
}

void DebugVariableConsole::clear_error() {
  _error = false;
  if (LineEdit* edit = command_edit()) {
    // Removing the overrides brings back the theme's colours, so no earlier colour has to be
    // remembered.
    edit->remove_theme_color_override("font_color");
    edit->remove_theme_color_override("caret_color");
  }
}

}  // namespace zad::game
