#include "game/stages/main_scene/night_canvas_modulate.h"

#include <gtest/gtest.h>

#include "engine/render/viewport.h"
#include "game/services/events.h"
#include "game/stages/rooms/common/looks_test_tree.h"
#include "game/story/variable_paths.h"

namespace zad::game {
namespace {

class NightCanvasModulateTest : public testing::LooksTestTree {
protected:
  Color tint() { return Viewport::of(tree).canvas_modulate; }
};

// Under the bed the room shows untinted for a tenth of a second; a second flip in that moment
// starts the moment again instead of ending it early.
TEST_F(NightCanvasModulateTest, FlipTakesTheTintAwayForATenthOfASecond) {
  write(variable_paths::IS_NIGHT, Value(true));
  add_night_modulate();
  ASSERT_EQ(tint(), NIGHT_TINT);

  events().specific.flip.emit();
  EXPECT_EQ(tint(), Color(1, 1, 1, 1));
  seconds(0.05);
  EXPECT_EQ(tint(), Color(1, 1, 1, 1));
  seconds(0.06);
  EXPECT_EQ(tint(), NIGHT_TINT);

  events().specific.flip.emit();
  seconds(0.05);
  events().specific.flip.emit();
  seconds(0.07);
  EXPECT_EQ(tint(), Color(1, 1, 1, 1)) << "the first flip's end must not cut the second short";
  seconds(0.04);
  EXPECT_EQ(tint(), NIGHT_TINT);

  // By day a flip has nothing to take away and leaves white.
  runner->set_variable(variable_paths::IS_NIGHT, Value(false));
  events().specific.flip.emit();
  seconds(0.2);
  EXPECT_EQ(tint(), Color(1, 1, 1, 1));
}

}  // namespace
}  // namespace zad::game
