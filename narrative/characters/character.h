#pragma once
// Character: a speaker of the story. `name` is what timelines write (`zad: ...`); the display
// name may hold {path} places ("{ZADRoute.ZAD_NAME|ZAD}") filled when a line is shown; the colour
// is an HTML colour text ("#b48cff"); the portrait, when given, is the content path of the image
// the layout shows while the character is on stage.

#include <string>

#include "narrative/timeline/text_template.h"

namespace zad {

struct Character {
  std::string name;
  TextTemplate display_name;
  std::string color = "#ffffff";
  std::string portrait;
};

}  // namespace zad
