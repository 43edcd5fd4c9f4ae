/*
 * Decides at load whether the preview tile is awake, and from then on lets pointer events through
 * only while it is. is_active gates hovering and pressing alike, and set_static keeps the shader,
 * the noise and _crackling in step. An accepted press clears is_active and asks for the screen
 * change by an event.
 */
#include "game/ui/endings/zuro_preview_container.h"

#include "engine/audio/audio_stream_player.h"
#include "engine/input/input_event.h"
#include "engine/render/canvas_item.h"
#include "game/common/custom_resources/meta_progress.h"
#include "game/services/events.h"
#include "game/services/file.h"
#include "game/services/services.h"

namespace zad::game {

void ZuroPreviewContainer::bind(ClassBuilder<ZuroPreviewContainer>& b) {
  b.field("_preview_screen", &ZuroPreviewContainer::_preview_screen);
  b.field("is_active", &ZuroPreviewContainer::is_active);
  b.read_only("crackling", &ZuroPreviewContainer::is_crackling);
}

void ZuroPreviewContainer::_ready() {
  const MetaProgress* meta = has_game_services() ? file().progress().meta_progress() : nullptr;
  // Overwrites any value set earlier. Demo finished and preview not yet seen gives true; both
  // finished, or no meta progress at all, gives false.
  is_active = meta && meta->demo_finished && !meta->zuro_preview_finished;
  for (const char* name : {SHINE, PREVIEW_IMAGE}) {
    if (Node* n = find_child(name, false)) n->set_visible(is_active);
  }
  // Puts the shader and the noise into the off state before the first hover.
  set_static(false);
}

void ZuroPreviewContainer::set_static(bool on) {
  _crackling = on;
  if (auto* picture = dynamic_cast<CanvasItem*>(find_child(PICTURE, false)))
    picture->set_shader_parameter("enabled", Value(on));
  if (auto* noise = dynamic_cast<AudioStreamPlayer*>(find_child(STATIC_NOISE, false))) {
    if (on) {
      noise->play();
    } else {
      noise->stop();
    }
  }
}

void ZuroPreviewContainer::_pointer_entered() {
  if (is_active) set_static(true);
}

void ZuroPreviewContainer::_pointer_exited() {
  if (is_active) set_static(false);
}

void ZuroPreviewContainer::_gui_input(InputEvent& event) {
  auto* press = dynamic_cast<InputEventMouseButton*>(&event);
  // Only the press of the left button counts, not its release; other events pass through without
  // being accepted.
  if (!is_active || !press || press->button != MouseButton::Left || !press->pressed) return;
  // The tile takes the pointer (so that it hears it come and go); only its picture is the button.
  auto* picture = dynamic_cast<Control*>(find_child(PICTURE, false));
  // The event comes in the tile's own coordinates.
  if (!picture || !Rect2{picture->get_position(), picture->get_size()}.has_point(press->position)) return;
  accept_event();
  is_active = false;  // one press, one screen change
  events().game.change_scenes.emit(_preview_screen);
}

}  // namespace zad::game
