// The zad executable: reads the command line and runs the application (app/application.h).
#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/command_line.h"
#include "app/demo/demo_scene.h"
#include "engine/animation/animation_types.h"
#include "engine/audio/audio_types.h"
#include "engine/camera/camera_types.h"
#include "engine/core/class_registry.h"
#include "engine/core/core_types.h"
#include "engine/picking/picking_types.h"
#include "engine/render/render_types.h"
#include "engine/resources/resource_types.h"
#include "engine/text/text_types.h"
#include "engine/ui/ui_types.h"
#include "game/game_types.h"
#include "narrative/narrative_types.h"

namespace {

// Must run before the application loads a scene, so that the registry already knows the node
// types. The demo scene is added by itself since it belongs to the application and not to an
// engine module.
void register_types() {
  zad::register_core_types();
  zad::register_render_types();
  zad::register_resource_types();
  zad::register_picking_types();
  zad::register_camera_types();
  zad::register_animation_types();
  zad::register_audio_types();
  zad::register_text_types();
  zad::register_ui_types();
  zad::register_narrative_types();
  zad::game::register_game_types();
  zad::ClassRegistry::instance().add<zad::DemoScene>();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = zad::CommandLine::parse(args, error);
  // A bad command line exits with 2, which tells it apart from the 1 of a failed start.
  if (!options) {
    std::fprintf(stderr, "zad: %s\n%s", error.c_str(), zad::CommandLine::usage());
    return 2;
  }
  if (options->help) {
    std::fputs(zad::CommandLine::usage(), stdout);
    return 0;
  }
  // Comes after the early returns, so help and errors need no engine set-up.
  register_types();
  int code = 0;
  {
    zad::Application app(std::move(*options));
    code = app.run();
  }
  SDL_Quit();
  return code;
}
