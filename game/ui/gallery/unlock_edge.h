#pragma once
// UnlockEdge (script unlock_edge): a line of the story-unlock tree leading to a milestone: white
// and 10 wide once its key is unlocked, black and 4 wide until then. Re-read every time it becomes
// visible.

#include "engine/scene2d/line2d.h"
#include "game/ui/gallery/unlockable_display.h"

namespace zad::game {

class UnlockEdge : public Registered<UnlockEdge, Line2D>, public UnlockableDisplay {
public:
  static constexpr const char* TYPE_NAME = "unlock_edge";
  static void bind(ClassBuilder<UnlockEdge>& b);

  static constexpr Color LOCKED_COLOR{0, 0, 0, 1};
  static constexpr Color UNLOCKED_COLOR{1, 1, 1, 1};
  static constexpr double LOCKED_WIDTH = 4.0;
  static constexpr double UNLOCKED_WIDTH = 10.0;

  void _ready() override;
  void _visibility_changed() override;

protected:
  void apply_unlocked(bool unlocked) override;

private:
  bool _set_up = false;
};

}  // namespace zad::game
