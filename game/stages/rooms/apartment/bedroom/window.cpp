/*
 * Switches the bedroom window's two sprites between their open and closed images. On entry it
 * reports missing sprites or images, subscribes to the story's open and close commands, then takes
 * its first state from the story variable. Both commands, the bound methods and the entry all go
 * through show_open, which keeps the _open flag and the sprites together.
 */
#include "game/stages/rooms/apartment/bedroom/window.h"

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/scene2d/sprite2d.h"
#include "game/services/custom_narrative_events.h"
#include "game/services/services.h"
#include "game/stages/rooms/apartment/common/object_story.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game::bedroom {

void Window::bind(ClassBuilder<Window>& b) {
  b.field("_frame_texture_closed", &Window::_frame_texture_closed);
  b.field("_frame_texture_open", &Window::_frame_texture_open);
  b.field("_glass_texture_closed", &Window::_glass_texture_closed);
  b.field("_glass_texture_open", &Window::_glass_texture_open);
  b.read_only("open", &Window::is_open);
  b.method("open_window", &Window::open_window);
  b.method("close_window", &Window::close_window);
}

void Window::_ready() {
  InteractableObjectArea2D::_ready();
  if (!frame()) log::warning("window '" + name() + "' has no sprite " + FRAME + ": it cannot show open or closed");
  if (!glass()) log::warning("window '" + name() + "' has no sprite " + GLASS + ": its glass stays as it is");
  // Only a warning: show_open checks each image before using it, so the window still works with
  // the images it has.
  if (!_frame_texture_closed || !_frame_texture_open || !_glass_texture_closed || !_glass_texture_open) {
    log::warning("window '" + name() + "' lacks one of its open or closed images: that sprite keeps the one it has");
  }
  if (GameServices* services = GameServices::current()) {
    if (CustomNarrativeEvents* commands = services->custom_narrative_events.get()) {
      // The handlers capture this; the window is also passed as the connection's owner.
      commands->room.open_bedroom_window.connect(this, [this] { show_open(true); });
      commands->room.close_bedroom_window.connect(this, [this] { show_open(false); });
    }
  }
  DialogueRunner* r = runner();
  // Without a runner the window starts closed. The call is made for the closed state too, so the
  // sprites do not depend on what the scene left on them.
  show_open(r && r->variables().is_true(object_story::BEDROOM_WINDOW_OPEN));
}

void Window::show_open(bool open) {
  // Set before the sprites are looked up, so is_open follows the story even when a sprite or image
  // is missing.
  _open = open;
  // An image the scene did not give leaves that sprite as it is, rather than blank.
  if (Sprite2D* f = frame()) {
    if (const auto& t = open ? _frame_texture_open : _frame_texture_closed) f->set_texture(t);
  }
  if (Sprite2D* g = glass()) {
    if (const auto& t = open ? _glass_texture_open : _glass_texture_closed) g->set_texture(t);
  }
}

Sprite2D* Window::frame() const { return get_node_as<Sprite2D>(FRAME); }
Sprite2D* Window::glass() const { return get_node_as<Sprite2D>(GLASS); }

}  // namespace zad::game::bedroom
