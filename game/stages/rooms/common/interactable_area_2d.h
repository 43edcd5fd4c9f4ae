#pragma once
// InteractableArea2D: anything the player can click in a room. Its collision shapes (children in
// the room scene) make the clickable region; while the pointer rests on it and a click would do
// something, its direct child sprites draw an outline. A left-button release over it (desktop) or
// a touch press inside it calls _interact(). The base knows nothing of the story: subclasses say
// what a click does (_interact) and whether there is anything to do now (_has_available_action).
//
// It owns only its state (hovering, interactable) and the per-instance outline materials it gives
// its child sprites at setup. It runs every frame (not while paused): the pointer is re-tested
// with a point query and the availability rule re-evaluated, so the outline always tells the truth
// about what a click would do. It lives and dies with its room.

#include <memory>
#include <string>
#include <vector>

#include "engine/picking/area_2d.h"

namespace zad {
class DialogueRunner;
class Material;
}  // namespace zad

namespace zad::game {

class InteractableArea2D : public Registered<InteractableArea2D, Area2D> {
public:
  static constexpr const char* TYPE_NAME = "InteractableArea2D";
  static void bind(ClassBuilder<InteractableArea2D>& b);

  static constexpr double DEFAULT_OUTLINE_THICKNESS = 5.0;
  // Layers 1 to 31: the lowest 31 bits, not all 32.
  static constexpr uint32_t POINT_QUERY_MASK = 2147483647u;
  static constexpr int POINT_QUERY_MAX_RESULTS = 8;
  // The outline material for child sprites without one of their own.
  static constexpr const char* HIGHLIGHT_MATERIAL = "stages/rooms/common/highlight_material.json";
  static constexpr const char* OUTLINE_PARAMETER = "outline_thickness";

  InteractableArea2D();

  // --- settings ---
  // Written to the child sprites' outline parameter while the area is interactable.
  double _outline_thickness = DEFAULT_OUTLINE_THICKNESS;
  // Condition names under ZADRoute.TimelineConditions, read by the object and door subclasses.
  std::vector<std::string> _overwrite_interact_timeline_conditions;
  // The name shown beside the pointer while a click would do something (a translation key);
  // empty shows none.
  std::string _hover_name;
  virtual std::string hover_name() const { return _hover_name; }
  ValueList get_overwrite_interact_timeline_conditions() const;
  void set_overwrite_interact_timeline_conditions(ValueList names);

  // --- state ---
  bool is_hovering() const { return _hovering; }
  bool can_interact() const { return _can_interact; }
  // Subclasses call this after changing what _has_available_action() answers.
  void refresh_interaction_state() { _update_interaction_state(); }

  // Setup: out of overlap detection, notifications connected, per-instance outline materials.
  void _ready() override;
  void _process(double delta) override;
  void _unhandled_input(InputEvent& event) override;
  void _visibility_changed() override;
  void _exit_tree() override;

protected:
  // What a click does; nothing in the base.
  virtual void _interact() {}
  // Whether a click would do anything now. Runs every frame while hovered: keep it to story
  // variable reads and timeline lookups by name.
  virtual bool _has_available_action() { return true; }
  // Visible (itself and in the tree), no timeline current, and an action available.
  virtual bool _interaction_is_available();
  // Recomputes _can_interact and the outline.
  virtual void _update_interaction_state();
  virtual void _on_mouse_entered();
  virtual void _on_mouse_exited();
  // Re-tests the pointer and calls the two hooks above when the hover state must change.
  void _refresh_hover_state();
  void _set_outline_thickness(double value);
  // Shows or hides the hover label to match _can_interact.
  void _update_hover_label();
  // Whether the point query at this position of the area's canvas finds this area.
  bool _is_point_over(Vector2 canvas_position) const;

  // The story's runner, or null when the game services are not there (tools, some tests).
  static DialogueRunner* runner();
  static bool is_timeline_running();

  bool _hover_label_shown = false;
  bool _can_interact = false;
  bool _hovering = false;

private:
  void setup_materials();
  std::shared_ptr<Material> highlight_material() const;
  void connect_notifications();
};

}  // namespace zad::game
