#pragma once
// ZadHidingDay6 (script zad_hiding_day_6): the day-six picture of the creature hiding in the room
// the player is in: the bedroom, the living room or the bathroom (the bedroom anywhere else). Its
// StickyNotes sprite shows the notes the player stuck on it, which the room command
// attach_sticky_notes_to_zad puts there for the rest of the slot
// (ZADRoute.ZADInteractions.attached_sticky_notes). Marks itself seen like every story picture.

#include <memory>

#include "game/story/variable_paths.h"
#include "game/ui/common/basic_narrative_background.h"

namespace zad {
class Texture;
}

namespace zad::game {

class ZadHidingDay6 : public Registered<ZadHidingDay6, BasicNarrativeBackground> {
public:
  static constexpr const char* TYPE_NAME = "zad_hiding_day_6";
  static void bind(ClassBuilder<ZadHidingDay6>& b);

  static constexpr const char* ATTACHED_STICKY_NOTES = variable_paths::ATTACHED_STICKY_NOTES;
  static constexpr const char* BEDROOM = "apartment/bedroom/bedroom";
  static constexpr const char* LIVING_ROOM = "apartment/living_room/living_room";
  static constexpr const char* BATHROOM = "apartment/bathroom/bathroom";

  // --- settings ---
  std::shared_ptr<Texture> _image_bedroom;
  std::shared_ptr<Texture> _image_living_room;
  std::shared_ptr<Texture> _image_bathroom;

  void attach_sticky_notes();

  void _ready() override;
};

}  // namespace zad::game
