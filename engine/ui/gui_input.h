#pragma once
// GuiInput: the user interface phase of input delivery for one scene tree, and the per-tree state
// it needs: which control is under the pointer, which one has the keyboard focus, which one holds
// the pointer while a button is down (so a drag keeps going to the slider that started it), the
// open popups, and the containers waiting for the layout pass.
//
// Pointer events go to the topmost control under the pointer (canvas layer, then z index, then
// tree order, as drawing goes) that lets the pointer in (mouse filter Stop or Pass) and can
// process now. A control with filter Pass hands an event it did not use on to its parent control;
// Stop keeps it. Touches of the first finger act as the left mouse button. Keys, typed text and
// actions go to the focused control, then up its parents; what none uses moves the focus with
// ui_up / ui_down / ui_left / ui_right / ui_focus_next / ui_focus_prev. While an exclusive popup is
// open, only its controls take input and a press outside it is swallowed (and may close it).
//
// Created on first use by GuiInput::of(tree) (the first control to enter a tree does it); it
// installs itself as the tree's GUI input handler and runs the layout pass before each render.
// Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/ui/style_box.h"

namespace zad {

class Container;
class Control;
class InputEvent;
class Node;
class SceneTree;

class GuiInput {
public:
  GuiInput() = default;
  ~GuiInput();
  GuiInput(const GuiInput&) = delete;
  GuiInput& operator=(const GuiInput&) = delete;

  static GuiInput& of(SceneTree& tree);

  // The GUI phase: answers whether a control used the event.
  bool handle(InputEvent& event);

  // Places every container that asked for it, parents before children, until nothing is left.
  void flush_layout();
  void queue_sort(Container* container);

  // The topmost control that would take a pointer event at this viewport point (null: none).
  Control* control_at(Vector2 viewport_point);

  Control* focus_owner() const;
  // An editable text field has the keyboard focus: letter keys are typing, not game shortcuts.
  bool text_entry_has_focus() const;
  void set_focus(Control* control);
  // Drops the focus (only if `control` holds it, when given).
  void release_focus(Control* control = nullptr);
  Control* hovered() const { return _hover.get(); }
  // The control that holds the pointer while a button is down.
  Control* pointer_owner() const { return _capture.get(); }

  // Moves the focus to the nearest focusable control on that side; false when there is none.
  bool move_focus(Side side);
  // Tab order (tree order), wrapping; false when nothing can take the focus.
  bool focus_next(bool forward = true);

  // Popups register while shown; the newest exclusive one limits input to itself.
  void add_popup(Control* popup);
  void remove_popup(Control* popup);
  Control* exclusive_popup() const;

  // Control::accept_event ends the routing of the event being delivered.
  void accept_current() { _accepted = true; }

  // A control left the tree or was hidden: it stops being hovered, focused or pressed.
  void forget(Control* control);

private:
  struct Delivery {
    Control* receiver = nullptr;  // the control that kept the event (accepted it or stops it)
    bool consumed = false;
  };

  void attach(SceneTree& tree);
  bool handle_pointer(InputEvent& event);
  bool handle_key(InputEvent& event);
  // Hands the event to `target` (positions made local) and, when propagating, on to its parent
  // controls until one uses it (or, for pointer events, one with filter Stop keeps it).
  Delivery deliver(Control* target, const InputEvent& event, bool pointer, bool propagate);
  void set_hover(Control* control);
  Node* scope_root() const;
  bool can_take_input(const Control* c) const;
  void translation_changed();

  SceneTree* _tree = nullptr;
  Weak<Control> _focus;
  Weak<Control> _hover;
  Weak<Control> _capture;
  unsigned _capture_buttons = 0;
  std::vector<Weak<Control>> _popups;
  std::vector<Weak<Container>> _sort_queue;
  bool _accepted = false;
  bool _flushing = false;
};

}  // namespace zad
