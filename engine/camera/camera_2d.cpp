/*
 * Holds one camera's settings and reports its changes to the tree's CameraRig, which decides who
 * has the view. Entering the tree adds the camera to the rig and leaving removes it; changes made
 * outside a tree are just stored and count once it enters.
 */
#include "engine/camera/camera_2d.h"

#include <atomic>

#include "engine/camera/camera_rig.h"
#include "engine/core/scene_tree.h"

namespace zad {
namespace {
// Shared by every tree, so that the order of raises is known even before cameras enter one.
std::atomic<uint64_t> g_next_stamp{1};
}  // namespace

void Camera2D::bind(ClassBuilder<Camera2D>& b) {
  b.property("priority", &Camera2D::get_priority, &Camera2D::set_priority);
  b.property("enabled", &Camera2D::is_enabled, &Camera2D::set_enabled);
  b.read_only("active", &Camera2D::is_active);
  b.field("zoom", &Camera2D::zoom);
  b.field("offset", &Camera2D::offset);
  b.field("limit_left", &Camera2D::limit_left);
  b.field("limit_top", &Camera2D::limit_top);
  b.field("limit_right", &Camera2D::limit_right);
  b.field("limit_bottom", &Camera2D::limit_bottom);
  b.property("follow_target", &Camera2D::get_follow_target, &Camera2D::set_follow_target);
  b.method("set_priority", &Camera2D::set_priority, {"priority"});
  b.method("get_priority", &Camera2D::get_priority);
  b.method("is_active", &Camera2D::is_active);
  b.method("get_target_position", &Camera2D::get_target_position);
}

Camera2D::Camera2D() {
  tree_entered.connect(this, [this] { CameraRig::of(*get_tree()).add_camera(this); });
  tree_exiting.connect(this, [this] { CameraRig::of(*get_tree()).remove_camera(this); });
}

void Camera2D::set_priority(int priority) {
  _priority = priority;
  // Stamped before the rig is told, because the rig compares stamps at once. A higher stamp wins a
  // tie in priority, so setting the same value again still has an effect.
  _stamp = g_next_stamp.fetch_add(1);
  if (SceneTree* tree = get_tree()) CameraRig::of(*tree).camera_changed();
}

void Camera2D::set_enabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  if (SceneTree* tree = get_tree()) CameraRig::of(*tree).camera_changed();
}

bool Camera2D::is_active() const {
  SceneTree* tree = get_tree();
  return tree && CameraRig::of(*tree).get_active_camera() == this;
}

void Camera2D::set_follow_target(std::string path) {
  _follow_path = std::move(path);
  // Drops a node set in code, which would otherwise be followed again once the path is emptied.
  _follow_node.reset();
}

void Camera2D::set_follow_node(Node2D* node) {
  // get_follow_node looks at the path first, so a path left here would hide the node.
  _follow_path.clear();
  _follow_node.reset(node);
}

Node2D* Camera2D::get_follow_node() const {
  // Looked up on every call, so the path may name a node that appears later. A node that is not a
  // Node2D gives null, and the camera then uses its own position.
  if (!_follow_path.empty()) return dynamic_cast<Node2D*>(get_node(_follow_path));
  return _follow_node.get();
}

Vector2 Camera2D::get_target_position() const {
  const Node2D* target = get_follow_node();
  return (target ? target->get_global_position() : get_global_position()) + offset;
}

}  // namespace zad
