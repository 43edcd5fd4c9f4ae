/*
 * Lists the node with its tree's rig from entering the tree until it exits, and exposes the
 * transition duration by name.
 */
#include "engine/camera/default_camera_2d.h"

#include "engine/camera/camera_rig.h"
#include "engine/core/scene_tree.h"

namespace zad {

void DefaultCamera2D::bind(ClassBuilder<DefaultCamera2D>& b) {
  // Goes through the setter, which turns a negative duration into 0.
  b.property("transition_duration", &DefaultCamera2D::get_transition_duration,
             &DefaultCamera2D::set_transition_duration);
  b.method("set_transition_duration", &DefaultCamera2D::set_transition_duration, {"seconds"});
}

DefaultCamera2D::DefaultCamera2D() {
  tree_entered.connect(this, [this] { CameraRig::of(*get_tree()).add_default_camera(this); });
  tree_exiting.connect(this, [this] { CameraRig::of(*get_tree()).remove_default_camera(this); });
}

}  // namespace zad
