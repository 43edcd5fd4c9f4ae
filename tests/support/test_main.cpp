/*
 * Runs the test program, registering the engine's types once before any test starts. GoogleTest is
 * initialised first and takes its own flags out of argv; a failed test makes the exit code
 * nonzero.
 */
#include <gtest/gtest.h>

#include "engine/animation/animation_types.h"
#include "engine/camera/camera_types.h"
#include "engine/core/core_types.h"
#include "engine/picking/picking_types.h"
#include "engine/render/render_types.h"
#include "engine/resources/resource_types.h"
#include "engine/text/text_types.h"
#include "engine/ui/ui_types.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  zad::register_core_types();
  zad::register_render_types();
  zad::register_resource_types();
  zad::register_picking_types();
  zad::register_camera_types();
  zad::register_animation_types();
  zad::register_text_types();
  zad::register_ui_types();
  return RUN_ALL_TESTS();
}
