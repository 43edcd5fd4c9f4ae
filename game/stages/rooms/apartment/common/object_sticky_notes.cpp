/*
 * Decides on entry which sticky notes an object shows and with which image. The bound setters turn
 * scene values into a list of names and a positioning; _ready then checks day and night, pairs
 * children with names by index, and reads each name's feeling letter from the story. set_up_note
 * turns the letter into an image through image_for. The settings must be in place before _ready,
 * since nothing sets the notes up again later.
 */
#include "game/stages/rooms/apartment/common/object_sticky_notes.h"

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/resources/resource_loader.h"
#include "engine/scene2d/sprite2d.h"
#include "game/services/services.h"
#include "game/story/variable_paths.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {

void ObjectStickyNotes::bind(ClassBuilder<ObjectStickyNotes>& b) {
  b.property("_night6_interacted_objects", &ObjectStickyNotes::get_night6_interacted_objects,
             &ObjectStickyNotes::set_night6_interacted_objects);
  b.property("_positioning", &ObjectStickyNotes::get_positioning, &ObjectStickyNotes::set_positioning);
}

ValueList ObjectStickyNotes::get_night6_interacted_objects() const {
  ValueList list;
  for (const auto& n : _night6_interacted_objects) list.emplace_back(n);
  return list;
}

void ObjectStickyNotes::set_night6_interacted_objects(ValueList names) {
  _night6_interacted_objects.clear();
  // Each entry keeps its slot, even a bad one, because names are matched to child notes by
  // position; dropping one would shift the later feelings onto the wrong notes.
  for (const Value& v : names) {
    // A non-text entry counts as a name left empty, which setup reports.
    _night6_interacted_objects.push_back(v.is_text() ? v.as_text() : std::string());
  }
}

void ObjectStickyNotes::set_positioning(Value positioning) {
  static constexpr const char* NAMES[] = {"STRAIGHT", "LEFT", "RIGHT"};
  if (positioning.is_int() && positioning.as_int() >= 0 && positioning.as_int() <= 2) {
    _positioning = static_cast<NotePositioning>(positioning.as_int());
    return;
  }
  // The index in NAMES becomes the enum value, so the array must keep the order of
  // NotePositioning.
  for (int i = 0; i < 3; ++i) {
    if (positioning.is_text() && positioning.as_text() == NAMES[i]) {
      _positioning = static_cast<NotePositioning>(i);
      return;
    }
  }
  log::warning("object_sticky_notes '" + name() + "': _positioning is STRAIGHT, LEFT or RIGHT, not " +
               positioning.to_text() + "; keeping STRAIGHT");
  _positioning = NotePositioning::Straight;
}

// The letter must match exactly, capital included. For example "P" with Left or Right gives
// sticky_note_green_leaned.png in the image folder, and with Straight sticky_note_green.png.
std::string ObjectStickyNotes::image_for(const std::string& letter, NotePositioning positioning) {
  static constexpr std::pair<const char*, const char*> COLOURS[] = {
      {"N", "red"}, {"O", "yellow"}, {"P", "green"}, {"A", "blue"}};
  for (const auto& [l, colour] : COLOURS) {
    if (letter != l) continue;
    const bool leaned = positioning != NotePositioning::Straight;
    return std::string(IMAGE_FOLDER) + "sticky_note_" + colour + (leaned ? "_leaned" : "") + ".png";
  }
  return {};
}

void ObjectStickyNotes::_ready() {
  GameServices* services = GameServices::current();
  DialogueRunner* runner = services ? services->dialogue_runner.get() : nullptr;
  const Value day = runner ? runner->get_variable(variable_paths::DAY) : Value();
  const bool night = runner && runner->variables().is_true(variable_paths::IS_NIGHT);
  // The number test comes before as_int, so a missing or non-number day hides the group just like
  // a wrong day. Past this point runner is not null, which the loop relies on.
  if (!runner || !day.is_number() || day.as_int() != SHOWN_ON_DAY || night) {
    hide();
    return;
  }

  size_t index = 0;
  for (const auto& child : children()) {
    Node* note = child.get();
    // Children beyond the end of the list are hidden; names beyond the last child are not looked
    // at.
    if (index >= _night6_interacted_objects.size()) {
      note->hide();
      continue;
    }
    // The index moves on before the checks below, so a note hidden for a bad name or missing
    // feeling still uses up its name. With three names and the second one unknown, the third child
    // still gets the third name.
    const std::string& object = _night6_interacted_objects[index++];
    const std::string path = std::string(variable_paths::NIGHT6_INTERACTED_OBJECTS) + "." + object;
    if (object.empty() || !runner->has_variable(path)) {
      // A typo in the scene would otherwise just look like an object nobody felt anything about.
      log::error(object + " not found!");
      note->hide();
      continue;
    }
    const Value letter = runner->get_variable(path);
    // A known object without a feeling is a normal case, so its note is hidden without an error,
    // unlike the unknown name above.
    if (!letter.is_text() || letter.as_text().empty()) {
      note->hide();
      continue;
    }
    set_up_note(note, letter.as_text());
  }
}

void ObjectStickyNotes::set_up_note(Node* note, const std::string& letter) {
  auto* sprite = dynamic_cast<Sprite2D*>(note);
  const std::string image = image_for(letter, _positioning);
  // Covers both a child that is not a sprite and a letter without a colour.
  if (!sprite || image.empty()) {
    note->hide();
    return;
  }
  ResourceLoader* loader = ResourceLoader::current();
  sprite->set_texture(loader ? loader->load_as<Texture>(image) : nullptr);
  // Left and Right share one leaned image, so only the mirroring tells them apart; it is assigned
  // either way, which also clears a flip saved in the scene.
  sprite->flip_h = _positioning == NotePositioning::Left;
  sprite->show();
  sprite->queue_redraw();
}

}  // namespace zad::game
