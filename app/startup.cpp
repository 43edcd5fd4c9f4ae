/*
 * Builds the game on top of a running engine and shows its first screen. Start-up goes from the
 * dialogue runner to its styles, then the services that take the runner, then the optional script
 * commands, and the screen comes last, when all of these exist. The runner is also remembered in a
 * weak handle, through which current_place() later asks for the room.
 */
#include "app/startup.h"

#include <memory>

#include "engine/automation/layout_commands.h"
#include "engine/core/scene_tree.h"
#include "engine/files/content_fs.h"
#include "engine/resources/resource_loader.h"
#include "game/automation/random_player.h"
#include "game/services/services.h"
#include "game/stages/main_scene/screen_effect_commands.h"
#include "game/stages/room_commands.h"
#include "game/stages/scene_manager.h"
#include "game/story/variable_paths.h"
#include "game/ui/endings/ending_commands.h"
#include "game/ui/narrative/styles/dialogue_styles.h"
#include "game/ui/title/title_commands.h"
#include "narrative/automation/story_commands.h"
#include "narrative/files/story_files.h"
#include "narrative/layout/dialogue_layout.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad {

namespace {

// A screen is named without its extension, whereas the scene to preload below is named with it.
constexpr const char* FIRST_SCREEN = "ui/bootstrap/bootstrap";
constexpr const char* TITLE_SCENE = "ui/title/title.json";

// The game's service record lives for the run; the services themselves are nodes of the tree.
std::unique_ptr<game::GameServices>& service_record() {
  static std::unique_ptr<game::GameServices> record;
  return record;
}

// Weak because the tree owns the runner: this handle must not keep it alive, and readers have to
// check for null.
Weak<DialogueRunner>& story_runner() {
  static Weak<DialogueRunner> runner;
  return runner;
}

}  // namespace

bool start_game(StartupContext& context) {
  ContentFS* content = ContentFS::current();
  // Refuses before anything is added to the tree, so the caller can put up the demo scene in its
  // place.
  if (!content || context.demo) return false;
  // The runner first, with the story loaded: File's delayed start and Music's start read it.
  auto* runner = context.tree.root()->make_child<DialogueRunner>("DialogueRunner");
  story_runner() = runner;
  runner->load_story(StoryFiles::from_content(*content));
  game::install_dialogue_styles(*DialogueLayout::attach(*runner));
  service_record() = game::create_game_services(context.tree, runner);
  // Commands are registered before the first screen is shown, so a script can use them from the
  // start.
  if (context.driver) {
    register_story_commands(*context.driver, *runner);
    game::register_title_commands(*context.driver);
    game::register_screen_effect_commands(*context.driver);

    game::register_room_commands(*context.driver);

    register_layout_commands(*context.driver);

    game::register_soak_commands(*context.driver);

    game::register_ending_commands(*context.driver);
  }
  // False here leaves the runner and the services in place, unlike the early refusal above.
  return game::SceneManager::show_screen(context.tree, FIRST_SCREEN);
}

void preload_first_screens(bool demo) {
  ResourceLoader* loader = ResourceLoader::current();
  // Called before the display opens, so a missing loader just means that nothing is preloaded.
  if (demo || !loader) return;
  loader->preload_scene(TITLE_SCENE);
}

std::string current_place(SceneTree& tree) {
  if (DialogueRunner* runner = story_runner().get()) {
    // An unset, non-text or empty room falls through to the scene's name, as on screens outside
    // the rooms.
    const Value room = runner->get_variable(game::variable_paths::CURRENT_ROOM_NAME);
    if (room.is_text() && !room.as_text().empty()) return room.as_text();
  }
  Node* scene = tree.current_scene();
  return scene ? scene->name() : std::string();
}

}  // namespace zad
