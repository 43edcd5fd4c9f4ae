/*
 * Adds the camera node types to the class registry, so they can be created by type name.
 */
#include "engine/camera/camera_types.h"

#include "engine/camera/camera_2d.h"
#include "engine/camera/camera_shake.h"
#include "engine/camera/default_camera_2d.h"

namespace zad {

void register_camera_types() {
  ClassRegistry& r = ClassRegistry::instance();
  r.add<Camera2D>();
  r.add<DefaultCamera2D>();
  r.add<CameraShake>();
}

}  // namespace zad
