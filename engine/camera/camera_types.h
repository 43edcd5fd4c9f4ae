#pragma once

namespace zad {

// Registers Camera2D, DefaultCamera2D and CameraShake. Call once at start-up, after the 2D types.
void register_camera_types();

}  // namespace zad
