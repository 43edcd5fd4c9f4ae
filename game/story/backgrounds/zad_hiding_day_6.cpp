/*
 * Picks the image behind the creature from the current room variable and sets the sticky notes
 * from a stored flag. Both variables are read once, in _ready; after that, attach_sticky_notes
 * changes the notes, called by the room event or through its binding. It writes the flag as well
 * as showing the node, so a picture created later starts with the notes on.
 */
#include "game/story/backgrounds/zad_hiding_day_6.h"

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/scene2d/sprite2d.h"
#include "game/services/custom_narrative_events.h"
#include "game/services/services.h"
#include "game/story/variable_paths.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {

void ZadHidingDay6::bind(ClassBuilder<ZadHidingDay6>& b) {
  b.field("_image_bedroom", &ZadHidingDay6::_image_bedroom);
  b.field("_image_living_room", &ZadHidingDay6::_image_living_room);
  b.field("_image_bathroom", &ZadHidingDay6::_image_bathroom);
  b.method("attach_sticky_notes", &ZadHidingDay6::attach_sticky_notes);
}

void ZadHidingDay6::_ready() {
  GameServices* services = GameServices::current();
  DialogueRunner* runner = services ? services->dialogue_runner.get() : nullptr;

  const Value room = runner ? runner->get_variable(variable_paths::CURRENT_ROOM_NAME) : Value();
  // The bedroom image is the fallback: with no runner, or in a room such as
  // "apartment/kitchen/kitchen", neither comparison below replaces it.
  std::shared_ptr<Texture> image = _image_bedroom;
  if (room == Value(LIVING_ROOM)) image = _image_living_room;
  if (room == Value(BATHROOM)) image = _image_bathroom;
  if (auto* background = get_node_as<Sprite2D>("Background")) {
    background->set_texture(image);
    background->queue_redraw();
  } else {
    log::warning("zad_hiding_day_6 '" + name() +
                 "' has no sprite Background: the room behind the creature stays blank");
  }

  if (services && services->custom_narrative_events) {
    services->custom_narrative_events->room.attach_sticky_notes_to_zad.connect(this, [this] { attach_sticky_notes(); });
  }
  const bool attached = runner && runner->variables().is_true(ATTACHED_STICKY_NOTES);
  if (Node* notes = get_node("StickyNotes")) {
    // Set both ways, so the visibility saved in the scene does not matter; without a runner the
    // notes start hidden.
    notes->set_visible(attached);
  } else {
    log::warning("zad_hiding_day_6 '" + name() + "' has no StickyNotes: notes stuck on the creature will not show");
  }
}

void ZadHidingDay6::attach_sticky_notes() {
  GameServices* services = GameServices::current();
  // Without a runner the notes still appear below, but nothing remembers them for the next
  // picture.
  if (DialogueRunner* runner = services ? services->dialogue_runner.get() : nullptr) {
    runner->variables().write(ATTACHED_STICKY_NOTES, Value(true));
  }
  if (Node* notes = get_node("StickyNotes")) notes->show();
}

}  // namespace zad::game
