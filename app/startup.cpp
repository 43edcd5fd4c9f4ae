#include "app/startup.h"

#include <memory>

#include "engine/core/scene_tree.h"
#include "engine/files/content_fs.h"
#include "game/services/services.h"
#include "game/stages/scene_manager.h"
#include "game/ui/endings/ending_commands.h"
#include "game/ui/title/title_commands.h"
#include "narrative/automation/story_commands.h"
#include "narrative/files/story_files.h"
#include "narrative/layout/dialogue_layout.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad {

namespace {

constexpr const char* FIRST_SCREEN = "ui/bootstrap/bootstrap";

// The game's service record lives for the run; the services themselves are nodes of the tree.
std::unique_ptr<game::GameServices>& service_record() {
  static std::unique_ptr<game::GameServices> record;
  return record;
}

}  // namespace

bool start_game(StartupContext& context) {
  ContentFS* content = ContentFS::current();
  if (!content || context.demo) return false;
  // The runner first, with the story loaded: File's delayed start and Music's start read it.
  auto* runner = context.tree.root()->make_child<DialogueRunner>("DialogueRunner");
  runner->load_story(StoryFiles::from_content(*content));
  // Timelines show in the runner's default layers until the game's own dialogue styles exist.
  DialogueLayout::attach(*runner);
  service_record() = game::create_game_services(context.tree, runner);
  if (context.driver) {
    register_story_commands(*context.driver, *runner);
    game::register_title_commands(*context.driver);
    game::register_ending_commands(*context.driver);
  }
  return game::SceneManager::show_screen(context.tree, FIRST_SCREEN);
}

}  // namespace zad
