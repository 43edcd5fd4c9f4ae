/*
 * Takes input events from the scene tree, finds the control concerned and hands the event to it
 * and, where allowed, to its parents. handle() splits events into a pointer path, which settles
 * the layout and hit-tests with control_at(), and a key path, which starts at the focused control;
 * both end in deliver(). Hover, focus and pointer capture are weak references, so a freed control
 * simply reads as null. Queued containers are sorted before the hit tests and before drawing,
 * since positions are stale until then.
 */
#include "engine/ui/gui_input.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "engine/input/key_names.h"
#include "engine/render/viewport.h"
#include "engine/scene2d/canvas_layer.h"
#include "engine/ui/container.h"
#include "engine/ui/control.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/popup_panel.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/text_edit.h"

namespace zad {
namespace {

// Bounds flush_layout() when sorting keeps queueing more sorts; what is left then stays queued for
// the next flush.
constexpr int MAX_LAYOUT_ROUNDS = 64;

// Maps button value 1 to bit 0, value 2 to bit 1 and so on, so the value must be at least 1.
unsigned button_bit(MouseButton b) { return 1u << (static_cast<unsigned>(b) - 1u); }

bool is_wheel(MouseButton b) { return b == MouseButton::WheelUp || b == MouseButton::WheelDown; }

// The default bindings of the navigation actions, for an input map that has none (tests, tools).
void ensure_ui_actions(InputMap& map) {
  struct Default {
    const char* action;
    std::initializer_list<const char*> keys;
  };
  const Default defaults[] = {
      {"ui_accept", {"Return", "Keypad Enter", "Space"}},
      {"ui_cancel", {"Escape"}},
      {"ui_up", {"Up"}},
      {"ui_down", {"Down"}},
      {"ui_left", {"Left"}},
      {"ui_right", {"Right"}},
      {"ui_focus_next", {"Tab"}},
      {"ui_focus_prev", {}},
  };
  for (const auto& d : defaults) {
    // Checked action by action: one that already exists keeps its bindings, even if it has none.
    if (map.has_action(d.action)) continue;
    map.add_action(d.action);
    for (const char* k : d.keys) map.action_add_event(d.action, InputBinding::key(key_from_name(k)));
  }
}

// Sorting key of what draws last: canvas layer, then z index, then tree order.
using DrawKey = std::tuple<int, int, size_t, int, size_t>;

// Points into the event itself, so deliver() can rewrite the position in place; null for events
// without one.
Vector2* event_position(InputEvent& e) {
  if (auto* b = e.as<InputEventMouseButton>()) return &b->position;
  if (auto* m = e.as<InputEventMouseMotion>()) return &m->position;
  return nullptr;
}

}  // namespace

GuiInput::~GuiInput() = default;

GuiInput& GuiInput::of(SceneTree& tree) {
  GuiInput& gui = tree.extension<GuiInput>();
  // `_tree` stays set after the first call, so the handler and signals are connected once.
  if (!gui._tree) gui.attach(tree);
  return gui;
}

void GuiInput::attach(SceneTree& tree) {
  _tree = &tree;
  ensure_ui_actions(tree.input_map());
  // This handler and the two connections below capture `this`, so they must not run after this
  // object is gone.
  tree.set_gui_input_handler([this](InputEvent& e) { return handle(e); });
  tree.frame_post_draw_prepare.connect([this] { flush_layout(); });
  tree.notification_sent.connect([this](Notification what) {
    if (what == Notification::TranslationChanged) translation_changed();
  });
}

void GuiInput::translation_changed() {
  for (Control* c : _tree->root()->find_all_of_type<Control>()) c->notify_translation_changed();
}

// --- layout ---

void GuiInput::queue_sort(Container* container) { _sort_queue.emplace_back(container); }

void GuiInput::flush_layout() {
  // A flush asked for during a sort returns at once; the outer loop picks up whatever that sort
  // queued.
  if (_flushing) return;
  _flushing = true;
  for (int round = 0; round < MAX_LAYOUT_ROUNDS && !_sort_queue.empty(); ++round) {
    // Sorting may call queue_sort(), so the round works on a list of its own and new requests wait
    // for the next round.
    auto queue = std::move(_sort_queue);
    _sort_queue.clear();
    // Parents first: their layout sizes the children, whose own layout then follows.
    std::vector<std::pair<int, Container*>> items;
    for (auto& w : queue) {
      Container* c = w.get();
      // Drops containers that were freed, are already sorted or have left the tree.
      if (!c || !c->sort_pending() || !c->is_inside_tree()) continue;
      int depth = 0;
      for (Node* n = c->parent(); n; n = n->parent()) ++depth;
      items.emplace_back(depth, c);
    }
    // Stable, so containers at the same depth keep the order in which they were queued.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [depth, c] : items) {
      // Asked again because a container queued twice is listed twice, and an earlier sort may have
      // settled it.
      if (c->sort_pending()) c->sort_now();
    }
  }
  _flushing = false;
}

// --- hit testing ---

bool GuiInput::can_take_input(const Control* c) const {
  return c && c->is_inside_tree() && c->is_visible_in_tree() && c->can_process();
}

Node* GuiInput::scope_root() const {
  if (Control* popup = exclusive_popup()) return popup;
  return _tree->root();
}

Control* GuiInput::control_at(Vector2 point) {
  // Hit testing reads transforms and sizes, which are out of date while sorts are pending.
  flush_layout();
  Control* best = nullptr;
  DrawKey best_key{};
  size_t order = 0;
  size_t layer_order = 0;
  const Transform2D world = Viewport::of(*_tree).canvas_transform();
  // Transforms compose down the walk as the draw list composes them: a canvas layer starts its
  // own space, a plain node starts again from its canvas's origin.
  struct Walk {
    int layer_index = 0;
    int in_layer = 0;
    size_t layer_seq = 0;
    Transform2D base;       // the canvas's space -> viewport pixels
    Transform2D transform;  // the parent item's space -> viewport pixels
  };
  // Visits the whole scope and keeps the highest key, since a later node can still lie beneath an
  // earlier one: z index 5 at order 3 beats z index 0 at order 9 in the same layer. `w` is passed
  // by value, so what one child changes does not reach its siblings.
  std::function<void(Node*, Walk)> walk = [&](Node* node, Walk w) {
    // A hidden node takes its whole subtree out of the test.
    if (!node->is_visible()) return;
    if (auto* layer = dynamic_cast<CanvasLayer*>(node)) {
      w.layer_index = layer->layer;
      // Puts a layer with index 0 above the items outside layers, whose index is also 0.
      w.in_layer = 1;
      // Of two layers with the same index, the later one in the tree wins.
      w.layer_seq = ++layer_order;
      w.base = w.transform = layer->get_transform();
    } else if (auto* item = dynamic_cast<CanvasItem*>(node)) {
      w.transform = w.transform * item->get_transform();
      if (auto* c = dynamic_cast<Control*>(item)) {
        const Vector2 local = w.transform.affine_inverse().xform(point);
        const bool inside = c->_has_point(local);
        // Children of a clipping control cannot be hit outside it; without clipping they are still
        // tested there.
        if (c->clip_contents && !inside) return;
        // Parents are counted before their children, so at equal layer and z index a child beats
        // its parent.
        ++order;
        // An ignoring control is no candidate itself, yet the walk still goes on to its children.
        if (inside && c->mouse_filter != Control::MouseFilter::Ignore && c->can_process()) {
          DrawKey key{w.layer_index, w.in_layer, w.layer_seq, c->get_effective_z_index(), order};
          if (!best || key > best_key) {
            best = c;
            best_key = key;
          }
        }
      }
    } else {
      w.transform = w.base;
    }
    for (const auto& child : node->children()) walk(child.get(), w);
  };
  Node* scope = scope_root();
  Walk start{0, 0, 0, world, world};
  if (auto* c = dynamic_cast<Control*>(scope)) {
    // A popup: start from the space its parent is drawn in.
    if (CanvasLayer* l = c->get_canvas_layer()) {
      start = {l->layer, 1, 0, l->get_transform(), l->get_transform()};
    }
    if (auto* parent = dynamic_cast<CanvasItem*>(c->parent()))
      start.transform = start.base * parent->get_global_transform();
  }
  // The walk multiplies in the transform of the scope node itself, which is why a popup's start
  // stops at its parent.
  walk(scope, start);
  return best;
}

// --- delivery ---

GuiInput::Delivery GuiInput::deliver(Control* target, const InputEvent& event, bool pointer, bool propagate) {
  const auto* button = event.as<InputEventMouseButton>();
  const bool wheel = button && is_wheel(button->button);
  for (Control* c = target; c; c = c->parent_control()) {
    // A control that cannot take the event is passed over, and its parent is tried next.
    if (!can_take_input(c)) continue;
    if (pointer && c->mouse_filter == Control::MouseFilter::Ignore) continue;
    // A fresh copy for each control: `event` keeps its viewport position, from which the next
    // parent's local one is computed. For an unscaled control at (100, 50), a pointer at (130, 60)
    // becomes (30, 10).
    auto local = event.clone();
    if (Vector2* p = event_position(*local)) *p = c->get_screen_transform().affine_inverse().xform(*p);
    // The handler or a signal listener may free the control, so it is looked at again only through
    // this reference.
    Weak<Control> alive(c);
    // accept_current() sets this flag from inside the handler; clearing it here keeps an earlier
    // acceptance from counting.
    _accepted = false;
    c->_gui_input(*local);
    if (alive) c->gui_input.emit(local.get());
    if (local->handled() || _accepted) return {alive.get(), true};
    // A freed control has no parent left to ask, so the event counts as used, with no receiver.
    if (!alive) return {nullptr, true};
    // Stop keeps the pointer event here, except the wheel, which goes on to a scroll box.
    if (pointer && c->mouse_filter == Control::MouseFilter::Stop && !wheel) return {c, true};
    // A top-level control ends the walk, as does an event meant for one control, such as a
    // captured drag.
    if (!propagate || c->is_top_level()) break;
  }
  return {nullptr, false};
}

void GuiInput::set_hover(Control* control) {
  Control* old = _hover.get();
  if (old == control) return;
  // Stored before the notifications, so handlers already see the new state. The first notification
  // may move the hover again or free `control`; the second is sent only if it still holds the
  // hover.
  _hover.reset(control);
  if (old) old->notify_pointer(false);
  if (control && _hover.get() == control) control->notify_pointer(true);
}

bool GuiInput::handle(InputEvent& event) {
  if (!_tree) return false;
  if (auto* touch = event.as<InputEventScreenTouch>()) {
    // The first finger is the pointer.
    if (touch->index != 0) return false;
    // Turned into a left button event, so that hover, capture and focus work as they do for the
    // mouse.
    InputEventMouseButton mouse;
    mouse.button = MouseButton::Left;
    mouse.pressed = touch->pressed;
    mouse.position = touch->position;
    return handle_pointer(mouse);
  }
  if (auto* drag = event.as<InputEventScreenDrag>()) {
    if (drag->index != 0) return false;
    InputEventMouseMotion motion;
    motion.position = drag->position;
    motion.relative = drag->relative;
    motion.button_mask = button_bit(MouseButton::Left);
    return handle_pointer(motion);
  }
  if (event.as<InputEventMouseButton>() || event.as<InputEventMouseMotion>()) return handle_pointer(event);
  if (event.as<InputEventKey>() || event.as<InputEventAction>()) return handle_key(event);
  return false;
}

bool GuiInput::handle_pointer(InputEvent& event) {
  flush_layout();
  // Relies on handle() passing only mouse buttons and motion here, as other events have no
  // position.
  Vector2 pos = *event_position(event);
  Viewport::of(*_tree).set_mouse_position(pos);

  if (auto* motion = event.as<InputEventMouseMotion>()) {
    // While a button is held, motion goes to the holder alone, even outside its rectangle, and the
    // hover stays as it is.
    if (Control* owner = _capture.get(); owner && can_take_input(owner)) {
      deliver(owner, event, false, false);
      return true;
    }
    // The holder is gone or can no longer take input, so motion goes back to what lies under the
    // pointer.
    _capture.reset();
    Control* target = control_at(pos);
    set_hover(target);
    if (!target) return false;
    (void)motion;
    return deliver(target, event, true, true).consumed;
  }

  auto& button = *event.as<InputEventMouseButton>();
  if (button.pressed) {
    Control* popup = exclusive_popup();
    if (popup && !popup->_has_point(popup->get_screen_transform().affine_inverse().xform(pos))) {
      // Outside an exclusive popup nothing reacts; the popup may close.
      if (auto* p = dynamic_cast<PopupPanel*>(popup); p && p->hide_on_click_outside && !is_wheel(button.button))
        p->hide();
      if (!control_at(pos)) return true;
    }
    Control* target = control_at(pos);
    // Wheel steps change neither hover, capture nor focus.
    if (!is_wheel(button.button)) set_hover(target);
    if (!target) return false;
    Delivery d = deliver(target, event, true, true);
    if (!is_wheel(button.button)) {
      // The control that kept the press holds the pointer until every button is up.
      if (d.receiver) {
        // Bits left from an earlier holder must not keep the new one captured.
        if (_capture.get() != d.receiver) _capture_buttons = 0;
        _capture.reset(d.receiver);
        _capture_buttons |= button_bit(button.button);
      }
      // The nearest control with a focus mode other than None decides, going up from the target.
      // The search ends at the control that kept the press, so its parents do not take the focus.
      for (Control* c = target; c; c = c->parent_control()) {
        if (c->focus_mode != Control::FocusMode::None && can_take_input(c)) {
          if (c->focus_mode == Control::FocusMode::Click || c->focus_mode == Control::FocusMode::All) c->grab_focus();
          break;
        }
        if (c == d.receiver || c->is_top_level()) break;
      }
    }
    return d.consumed;
  }

  // Release: to the control that holds the pointer, else to what is under it.
  if (Control* owner = _capture.get()) {
    // With two buttons down, the first release leaves one bit set and the capture goes on; the
    // second clears it.
    _capture_buttons &= ~button_bit(button.button);
    // Reset before delivery: a handler of the last release already finds no pointer owner.
    if (_capture_buttons == 0) _capture.reset();
    if (can_take_input(owner)) deliver(owner, event, false, false);
    // Hover was frozen during the capture, so it has to catch up with where the pointer is now.
    if (!_capture) set_hover(control_at(pos));
    return true;
  }
  Control* target = control_at(pos);
  if (!target) return false;
  return deliver(target, event, true, true).consumed;
}

bool GuiInput::handle_key(InputEvent& event) {
  Control* focus = focus_owner();
  // A focused control that is hidden or not processing counts as no focus here, but keeps it in
  // `_focus`.
  if (focus && !can_take_input(focus)) focus = nullptr;
  // The focused control first, then its parents (a menu closing on ui_cancel).
  if (focus && deliver(focus, event, false, true).consumed) return true;
  // Navigation needs a starting control, so without focus the key is left unused.
  if (!event.is_pressed() || !focus) return false;
  struct Nav {
    const char* action;
    int side;  // -1: tab order
    bool forward;
  };
  // The numbers are cast to Side and also index `dirs` in move_focus(): 0 left, 1 up, 2 right, 3
  // down.
  const Nav navs[] = {{"ui_focus_next", -1, true}, {"ui_focus_prev", -1, false}, {"ui_up", 1, true},
                      {"ui_down", 3, true},        {"ui_left", 0, true},         {"ui_right", 2, true}};
  for (const auto& n : navs) {
    if (!event.is_action_pressed(n.action, true)) continue;
    if (n.side < 0) {
      focus_next(n.forward);
    } else {
      move_focus(static_cast<Side>(n.side));
    }
    // The event is used up even if there was nowhere to move.
    return true;
  }
  return false;
}

// --- focus ---

Control* GuiInput::focus_owner() const { return _focus.get(); }

bool GuiInput::text_entry_has_focus() const {
  const Control* focus = _focus.get();
  if (!focus || !focus->is_visible_in_tree()) return false;
  if (const auto* line = dynamic_cast<const LineEdit*>(focus)) return line->is_editable();
  if (const auto* text = dynamic_cast<const TextEdit*>(focus)) return text->editable;
  return false;
}

void GuiInput::set_focus(Control* control) {
  Control* old = _focus.get();
  if (old == control) return;
  // Same order as in set_hover(): store, tell the old control, then tell the new one if it still
  // has the focus. Whether the control may take the focus is not tested here; callers decide that.
  _focus.reset(control);
  if (old) old->notify_focus(false);
  if (control && _focus.get() == control) {
    control->notify_focus(true);
    // Scroll boxes that follow the focus bring it into view.
    for (Control* p = control->parent_control(); p; p = p->parent_control()) {
      // Nested boxes scroll from the innermost outwards.
      if (auto* scroll = dynamic_cast<ScrollContainer*>(p); scroll && scroll->follow_focus) {
        scroll->ensure_control_visible(control);
      }
    }
  }
}

void GuiInput::release_focus(Control* control) {
  if (control && _focus.get() != control) return;
  set_focus(nullptr);
}

namespace {

// Mode Click does not qualify: such controls get the focus from a press but are skipped by the
// keys.
bool keyboard_focusable(const Control* c) {
  return c->focus_mode == Control::FocusMode::All && c->is_visible_in_tree() && c->can_process() && c->can_take_focus();
}

}  // namespace

bool GuiInput::move_focus(Side side) {
  Control* from = focus_owner();
  if (!from) return false;
  // An explicit neighbour wins; if the path is empty or leads to nothing focusable, the search by
  // position follows.
  const std::string& path = from->focus_neighbor[static_cast<int>(side)];
  if (!path.empty()) {
    if (auto* to = dynamic_cast<Control*>(from->get_node(path)); to && keyboard_focusable(to)) {
      set_focus(to);
      return true;
    }
  }
  const Vector2 fc = from->get_screen_rect().center();
  const Vector2 dirs[4] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
  const Vector2 dir = dirs[static_cast<int>(side)];
  Control* best = nullptr;
  double best_score = 0;
  for (Control* c : scope_root()->find_all_of_type<Control>(true)) {
    if (c == from || !keyboard_focusable(c)) continue;
    const Vector2 d = c->get_screen_rect().center() - fc;
    // Only what lies beyond the current control's centre on that side.
    const double along = d.dot(dir);
    if (along < 1) continue;
    const double across = std::abs(d.cross(dir));
    // Sideways distance counts double: 100 ahead and 0 aside scores 100, better than 60 ahead and
    // 30 aside with 120. On a tie the first one found stays.
    const double score = along + across * 2;
    if (!best || score < best_score) {
      best = c;
      best_score = score;
    }
  }
  if (!best) return false;
  set_focus(best);
  return true;
}

bool GuiInput::focus_next(bool forward) {
  Control* from = focus_owner();
  if (from) {
    const std::string& path = forward ? from->focus_next : from->focus_previous;
    if (!path.empty()) {
      if (auto* to = dynamic_cast<Control*>(from->get_node(path)); to && keyboard_focusable(to)) {
        set_focus(to);
        return true;
      }
    }
  }
  std::vector<Control*> order;
  for (Control* c : scope_root()->find_all_of_type<Control>(true)) {
    // The current control is listed even if it is not focusable, because its place is where the
    // search starts.
    if (keyboard_focusable(c) || c == from) order.push_back(c);
  }
  if (order.empty() || (order.size() == 1 && order[0] == from)) return false;
  auto it = std::find(order.begin(), order.end(), from);
  // Without a place in the list, start one step before the wanted end: of 4 controls, forward
  // starts at 3 and lands on 0, backward starts at 0 and lands on 3.
  size_t i = it == order.end() ? (forward ? order.size() - 1 : 0) : static_cast<size_t>(it - order.begin());
  for (size_t step = 0; step < order.size(); ++step) {
    // Adding the size before subtracting 1 keeps the unsigned index from wrapping below zero.
    i = forward ? (i + 1) % order.size() : (i + order.size() - 1) % order.size();
    if (order[i] != from && keyboard_focusable(order[i])) {
      set_focus(order[i]);
      return true;
    }
  }
  return false;
}

// --- popups ---

void GuiInput::add_popup(Control* popup) {
  // Adding a popup again moves it to the end, which makes it the newest.
  remove_popup(popup);
  _popups.emplace_back(popup);
}

void GuiInput::remove_popup(Control* popup) {
  // Entries of freed popups are swept out along the way.
  std::erase_if(_popups, [popup](const Weak<Control>& w) { return !w.valid() || w.get() == popup; });
}

Control* GuiInput::exclusive_popup() const {
  // Newest first; hidden popups are skipped but stay registered.
  for (size_t i = _popups.size(); i-- > 0;) {
    auto* p = dynamic_cast<PopupPanel*>(_popups[i].get());
    if (p && p->is_visible_in_tree() && p->exclusive) return p;
  }
  return nullptr;
}

void GuiInput::forget(Control* control) {
  // Covers the control and its descendants, which leave or hide along with it.
  auto inside = [control](Control* c) { return c && (c == control || control->is_ancestor_of(c)); };
  if (inside(_hover.get())) set_hover(nullptr);
  if (inside(_focus.get())) set_focus(nullptr);
  if (inside(_capture.get())) {
    // Dropped without a notification, unlike hover and focus, whose setters tell the old control.
    _capture.reset();
    _capture_buttons = 0;
  }
}

}  // namespace zad
