#include "app/startup.h"

namespace zad {

bool start_game(StartupContext& context) {
  // The game's services and its first screen come here (create_game_services, the title screen,
  // register_story_commands on context.driver). Until then the demo scene shows.
  (void)context;
  return false;
}

}  // namespace zad
