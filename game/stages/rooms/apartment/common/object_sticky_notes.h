#pragma once
// ObjectStickyNotes (script object_sticky_notes): the coloured notes on an object on day seven,
// one per feeling the player gave a night-six object. The children are the note sprites; the
// i-th note shows the feeling recorded under ZADRoute.Night6InteractedObjects for the i-th name
// of _night6_interacted_objects: "N" red, "O" yellow, "P" green, "A" blue; anything else, no
// name or no recorded feeling hides it. By night and on every other day the whole group is
// hidden. Set up once when the room is built; lives with its room.
//
// STRAIGHT notes use the straight images, LEFT and RIGHT the leaned ones (LEFT mirrored, so the
// note leans away from the object on either side).

#include <memory>
#include <string>
#include <vector>

#include "engine/scene2d/node2d.h"

namespace zad {
class Sprite2D;
class Texture;
}  // namespace zad

namespace zad::game {

enum class NotePositioning { Straight = 0, Left = 1, Right = 2 };

class ObjectStickyNotes : public Registered<ObjectStickyNotes, Node2D> {
public:
  static constexpr const char* TYPE_NAME = "object_sticky_notes";
  static void bind(ClassBuilder<ObjectStickyNotes>& b);

  static constexpr int SHOWN_ON_DAY = 7;
  // The eight note images, by colour.
  static constexpr const char* IMAGE_FOLDER = "stages/rooms/apartment/common/sticky_notes/";

  // --- settings ---
  // One leaf name of ZADRoute.Night6InteractedObjects per child note, in child order.
  std::vector<std::string> _night6_interacted_objects;
  NotePositioning _positioning = NotePositioning::Straight;

  ValueList get_night6_interacted_objects() const;
  void set_night6_interacted_objects(ValueList names);
  // 0 to 2, or "STRAIGHT", "LEFT", "RIGHT".
  Value get_positioning() const { return Value(static_cast<long long>(_positioning)); }
  void set_positioning(Value positioning);

  // The image for a feeling letter ("" for a letter that has none).
  static std::string image_for(const std::string& letter, NotePositioning positioning);

  void _ready() override;

private:
  void set_up_note(Node* note, const std::string& letter);
};

}  // namespace zad::game
