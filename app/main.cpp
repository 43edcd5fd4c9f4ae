// The zad executable. For now it runs the engine's scene tree on a fixed step; the window, the
// command line and the automation driver join as the engine grows.
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/core_types.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"

int main(int argc, char** argv) {
  double quit_after = 0.0;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--help") {
      std::puts("usage: zad [--headless] [--quit-after SECONDS]");
      return 0;
    }
    if (arg == "--quit-after" && i + 1 < argc) quit_after = std::stod(argv[++i]);
  }
  zad::register_core_types();
  zad::SceneTree tree;
  zad::log::info("zad started");
  while (!tree.quit_requested()) {
    tree.step();
    if (quit_after > 0 && tree.now() >= quit_after) tree.quit(0);
  }
  return tree.exit_code();
}
