#include <gtest/gtest.h>

#include "engine/core/core_types.h"
#include "engine/render/render_types.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  zad::register_core_types();
  zad::register_render_types();
  return RUN_ALL_TESTS();
}
