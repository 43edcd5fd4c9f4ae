#pragma once
// InteractableObjectArea2D: a clickable object of a room. A click starts a timeline: the
// condition timeline (<route>_interaction_condition_<name>) of the first condition in
// _overwrite_interact_timeline_conditions that holds and has a timeline, or else the object's
// default timeline, which plays only by day and only while default interactions are not blocked.
// The object is usable exactly when one of them would start, so its outline says so.
//
// Owns nothing beyond its base; lives with its room. Special objects derive from it and override
// _get_next_timeline, _interact or _has_available_action.

#include <string>

#include "game/stages/rooms/common/interactable_area_2d.h"

namespace zad::game {

class InteractableObjectArea2D : public Registered<InteractableObjectArea2D, InteractableArea2D> {
public:
  static constexpr const char* TYPE_NAME = "InteractableObjectArea2D";
  static void bind(ClassBuilder<InteractableObjectArea2D>& b);

  // What a click would start.
  struct NextTimeline {
    enum class Kind {
      None,     // nothing to start
      Named,    // start `name` (a condition timeline, or a name a subclass picks)
      Default,  // the default timeline: start it only if it exists and nothing runs
    };
    Kind kind = Kind::None;
    std::string name;

    static NextTimeline none() { return {}; }
    static NextTimeline named(std::string timeline) { return {Kind::Named, std::move(timeline)}; }
    static NextTimeline default_timeline(std::string timeline) { return {Kind::Default, std::move(timeline)}; }
    explicit operator bool() const { return kind != Kind::None; }
  };

  // --- settings ---
  // The default timeline's name; empty counts as a timeline that does not exist.
  std::string dialog_timeline;

  // By-name access for tools and scripts: the timeline a click would start now ("" for none).
  std::string get_next_timeline_name() { return _get_next_timeline().name; }

  // The pointing hand over an object a click would use (not on touch screens, not while the
  // torch is the pointer).
  static constexpr const char* POINT_CURSOR = "ui/cursors/point.png";
  static constexpr Vector2 POINT_CURSOR_HOTSPOT{13, 2};

protected:
  void _interact() override;
  bool _has_available_action() override;
  void _update_interaction_state() override;
  void _on_mouse_exited() override;
  virtual NextTimeline _get_next_timeline();

  // The first condition timeline whose condition holds and whose timeline exists, else none.
  NextTimeline _get_condition_timeline() const;
  // Whether the default timeline exists.
  bool _has_default_timeline() const;
  // Starts a default timeline (dialog_timeline unless a subclass picks another) if it exists and
  // nothing runs.
  void _start_default_timeline(const std::string& timeline);
};

}  // namespace zad::game
