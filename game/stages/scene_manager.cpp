/*
 * Carries a top-level screen from its start to its replacement. start_screen resolves the node
 * paths into weak pointers first, because the fade-in after it reads them through fade(). A change
 * request, from a bound call or the shared event, runs change_scenes, which checks the target,
 * fades, unpauses and hands over to show_screen to load the scene and pass it to the tree. The
 * check and the load both go through screen_reference, so they look at the same path.
 */
#include "game/stages/scene_manager.h"

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/resources/packed_scene.h"
#include "engine/resources/resource_loader.h"
#include "game/common/utils/ui_utils.h"
#include "game/services/events.h"
#include "game/services/music.h"
#include "game/services/services.h"
#include "game/ui/common/color_rect_fade.h"

namespace zad::game {

void SceneManager::bind(ClassBuilder<SceneManager>& b) {
  b.field("_background_music", &SceneManager::_background_music);
  b.field("_settings_menu", &SceneManager::_settings_menu);
  b.field("_fade", &SceneManager::_fade);
  b.method("toggle_pause", &SceneManager::toggle_pause);
  // The returned task is not awaited, so success means only that the argument was accepted, not
  // that the new screen is in place.
  b.method_raw("change_scenes", [](SceneManager& self, const ValueList& args) {
    if (args.size() != 1 || !args[0].is_text()) return CallResult::failure("change_scenes: expects one text");
    self.change_scenes(args[0].as_text());
    return CallResult::success();
  });
}

void SceneManager::_ready() { start_screen(); }

void SceneManager::resolve_settings() {
  _fade_node = _fade.empty() ? nullptr : get_node_as<ColorRectFade>(_fade);
  if (!_fade.empty() && !_fade_node) log::warning("Screen '" + name() + "' has no fade at '" + _fade + "'");
  // Unlike the fade, a settings menu path that finds nothing gives null without a warning.
  _settings_menu_node = _settings_menu.empty() ? nullptr : get_node(_settings_menu);
}

void SceneManager::start_screen() {
  resolve_settings();
  // Without game services the screen still fades in and resets the cursor, but plays no music and
  // hears no change events.
  const bool services = has_game_services();
  if (_background_music && services) music().play_track(_background_music);
  if (ColorRectFade* f = fade()) f->to_clear();
  if (services) {
    events().game.change_scenes.connect(this, [this](const std::string& path) { change_scenes(path); });
  }
  UiUtils::reset_mouse_cursor();
}

ColorRectFade* SceneManager::fade() const { return _fade_node.get(); }

Node* SceneManager::settings_menu() const { return _settings_menu_node.get(); }

// The path is taken by value because the coroutine still needs it after the fade, when a caller's
// reference could be gone. With no current loader the existence check is skipped, and show_screen
// reports the problem later.
Task SceneManager::change_scenes(std::string path) {
  // A screen that is not there would leave the player on black after the fade: stay instead.
  if (ResourceLoader* loader = ResourceLoader::current(); loader && !loader->exists(screen_reference(path))) {
    log::error("Cannot change to screen '" + path + "': it does not exist");
    co_return;
  }
  log::info("Changing scene...");
  if (has_game_services()) music().fade_out();
  if (ColorRectFade* f = fade()) {
    Task fading = f->to_black();
    co_await fading;
  }
  // The tree is looked up after the wait, since the node may have left it during the fade.
  SceneTree* tree = get_tree();
  if (!tree) co_return;
  // The pause belongs to the tree, which outlives this screen, so it would carry over into the
  // next one.
  tree->set_paused(false);
  show_screen(*tree, path);
}

void SceneManager::_register_buttons(Node* node) { UiUtils::register_button_sounds(node); }

std::string SceneManager::screen_reference(const std::string& identifier) {
  if (identifier.rfind(ResourceLoader::IDENTIFIER_PREFIX, 0) == 0) return identifier;
  const size_t slash = identifier.find_last_of('/');
  const size_t dot = identifier.find_last_of('.');
  // A dot counts only after the last slash: in "ui/v1.2/title" the dot is at 5 and the slash at 7,
  // so ".json" is added.
  const bool has_extension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return has_extension ? identifier : identifier + ".json";
}

bool SceneManager::show_screen(SceneTree& tree, const std::string& identifier) {
  ResourceLoader* loader = ResourceLoader::current();
  if (!loader) {
    log::error("Cannot show screen '" + identifier + "': no resource loader");
    return false;
  }
  std::shared_ptr<PackedScene> scene = loader->load_as<PackedScene>(screen_reference(identifier));
  if (!scene) return false;
  std::unique_ptr<Node> screen = scene->instantiate();
  if (!screen) return false;
  tree.change_scene(std::move(screen));
  return true;
}

}  // namespace zad::game
