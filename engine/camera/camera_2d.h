#pragma once
// Camera2D: one framing of the world that the tree's CameraRig can give the view to. A camera
// looks at its follow target (a Node2D such as a Marker2D, by path or set in code) or else at
// its own global position, plus `offset`, magnified by `zoom` (2 shows half as much), kept inside
// its limits. Among the enabled cameras inside the tree the one with the highest priority has the
// view; setting a priority (even to the same value) makes the camera the most recently raised,
// which wins ties, so raising a camera to the active one's priority hands it the view.

#include <cstdint>
#include <string>

#include "engine/scene2d/node2d.h"

namespace zad {

class Camera2D : public Registered<Camera2D, Node2D> {
public:
  static constexpr const char* TYPE_NAME = "Camera2D";
  static void bind(ClassBuilder<Camera2D>& b);

  static constexpr int NO_LIMIT = 10000000;

  Camera2D();

  int get_priority() const { return _priority; }
  void set_priority(int priority);
  bool is_enabled() const { return _enabled; }
  void set_enabled(bool enabled);
  // Whether this camera has the view now.
  bool is_active() const;

  Vector2 zoom{1, 1};
  Vector2 offset;
  int limit_left = -NO_LIMIT;
  int limit_top = -NO_LIMIT;
  int limit_right = NO_LIMIT;
  int limit_bottom = NO_LIMIT;

  // Path of the node to follow, relative to this camera ("" follows nothing).
  const std::string& get_follow_target() const { return _follow_path; }
  void set_follow_target(std::string path);
  // Follows a node given in code (clears the path).
  void set_follow_node(Node2D* node);
  Node2D* get_follow_node() const;

  // The world point this camera centres on before its limits: followed point (or own) + offset.
  Vector2 get_target_position() const;
  uint64_t priority_stamp() const { return _stamp; }

  Signal<> became_active;
  Signal<> became_inactive;

private:
  int _priority = 0;
  bool _enabled = true;
  uint64_t _stamp = 0;
  std::string _follow_path;
  Weak<Node2D> _follow_node;
};

}  // namespace zad
