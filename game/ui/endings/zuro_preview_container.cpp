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
}

void ZuroPreviewContainer::_ready() {
  const MetaProgress* meta = has_game_services() ? file().progress().meta_progress() : nullptr;
  is_active = meta && meta->demo_finished && !meta->zuro_preview_finished;
  for (const char* name : {SHINE, PREVIEW_IMAGE}) {
    if (Node* n = find_child(name, false)) n->set_visible(is_active);
  }
  set_static(false);
  if (!is_active) return;
  if (auto* picture = dynamic_cast<Control*>(find_child(PICTURE, false))) {
    picture->gui_input.connect(this, &ZuroPreviewContainer::on_picture_input);
  }
}

void ZuroPreviewContainer::set_static(bool on) {
  if (auto* picture = dynamic_cast<CanvasItem*>(find_child(PICTURE, false))) picture->set_shader_parameter("enabled", Value(on));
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

void ZuroPreviewContainer::on_picture_input(InputEvent* event) {
  auto* press = dynamic_cast<InputEventMouseButton*>(event);
  if (!is_active || !press || press->button != MouseButton::Left || !press->pressed) return;
  event->set_handled();
  is_active = false;  // one press, one screen change
  events().game.change_scenes.emit(_preview_screen);
}

}  // namespace zad::game
