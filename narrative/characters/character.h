#pragma once
// Character: a speaker of the story. `name` is what timelines write (`zad: ...`); the display
// name may hold {path} places ("{ZADRoute.ZAD_NAME|ZAD}") filled when a line is shown; the colour
// is an HTML colour text ("#b48cff"); the portrait, when given, is the content path of the image
// the layout shows while the character is on stage; typing_sounds, when given, the folder of the
// blips its lines make as they are typed.

#include <string>

#include "narrative/timeline/text_template.h"

namespace zad {

struct Character {
  std::string name;
  TextTemplate display_name;
  std::string color = "#ffffff";
  std::string portrait;
  // A content folder of typing sounds for the character's lines; "" for the text box's own.
  std::string typing_sounds;
};

}  // namespace zad
