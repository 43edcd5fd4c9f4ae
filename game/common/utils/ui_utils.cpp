/*
 * Stateless helpers that look up the services, display and loader they need on each call, and give
 * up or fall back when one is absent. They can therefore run before the game is fully set up or
 * without a display.
 */
#include "game/common/utils/ui_utils.h"

#include "engine/core/scene_tree.h"
#include "engine/platform/platform.h"
#include "engine/platform/project_settings.h"
#include "engine/render/canvas_item.h"
#include "engine/render/display.h"
#include "engine/render/texture.h"
#include "engine/render/viewport.h"
#include "engine/resources/resource_loader.h"
#include "engine/scene2d/canvas_layer.h"
#include "engine/ui/button.h"
#include "game/common/utils/utils.h"
#include "game/services/services.h"
#include "game/services/sounds.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {

bool UiUtils::is_mobile_platform() { return Platform::current().has_feature("mobile"); }

Vector2 UiUtils::viewport_to_canvas_position(const CanvasItem* canvas_item, Vector2 viewport_position) {
  if (!canvas_item) return viewport_position;
  if (const CanvasLayer* layer = canvas_item->get_canvas_layer()) {
    // A canvas layer has its own transform, so its inverse alone maps the point back; the
    // viewport's mapping is used only for items outside a layer.
    return layer->get_transform().affine_inverse().xform(viewport_position);
  }
  SceneTree* tree = canvas_item->get_tree();
  if (!tree) return viewport_position;
  return Viewport::of(*tree).viewport_to_canvas(viewport_position);
}

void UiUtils::register_button_sounds(Node* node) {
  GameServices* services = GameServices::current();
  Sounds* sfx = services ? services->sounds.get() : nullptr;
  // Checked before the search, so without the sound service no button is touched.
  if (!sfx || !node) return;
  for (Button* button : node->find_all_of_type<Button>(true)) sfx->register_button_sounds(button);
}

void UiUtils::reset_mouse_cursor() {
  if (is_mobile_platform()) return;
  Display* display = Display::current();
  if (!display) return;
  GameServices* services = GameServices::current();
  DialogueRunner* runner = services ? services->dialogue_runner.get() : nullptr;
  // Without a runner the flashlight counts as off and the project's cursor is chosen.
  const bool torch = runner && runner->variables().is_true(FLASHLIGHT_VARIABLE);
  const std::string image = torch ? std::string(TORCH_CURSOR) : ProjectSettings::setting_text(DEFAULT_CURSOR_SETTING);
  std::shared_ptr<Texture> texture;
  if (!image.empty()) {
    if (ResourceLoader* loader = ResourceLoader::current()) texture = loader->load_as<Texture>(image);
  }
  // Also reached with a null texture, when the setting is empty or there is no loader.
  display->set_custom_cursor(texture);
}

}  // namespace zad::game
