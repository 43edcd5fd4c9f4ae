#pragma once
// UnlockNode (script unlock_node): one milestone of the story-unlock tree. Its "UnlockedText"
// shows the milestone's text (_text, a translation key) once reached, and its pictures (the image
// rectangles directly below it that carry a shader material) are outlined 4 thick; until then
// "LockedText" shows and the outline is 0. Without an unlock path the key is "unlocks/zad/" + the
// milestone's text, trimmed and in lower case. Re-read every time it becomes visible.

#include <string>

#include "engine/ui/control.h"
#include "game/ui/gallery/unlockable_display.h"

namespace zad::game {

class UnlockNode : public Registered<UnlockNode, Control>, public UnlockableDisplay {
public:
  static constexpr const char* TYPE_NAME = "unlock_node";
  static void bind(ClassBuilder<UnlockNode>& b);

  static constexpr const char* LOCKED_TEXT = "LockedText";
  static constexpr const char* UNLOCKED_TEXT = "UnlockedText";
  static constexpr const char* FALLBACK_PREFIX = "unlocks/zad/";
  static constexpr double UNLOCKED_OUTLINE = 4.0;

  // Setting.
  std::string _text;

  void _ready() override;
  void _visibility_changed() override;

protected:
  std::string fallback_unlock_path() const override;
  void apply_unlocked(bool unlocked) override;

private:
  bool _set_up = false;
};

}  // namespace zad::game
