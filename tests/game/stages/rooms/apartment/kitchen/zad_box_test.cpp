#include "game/stages/rooms/apartment/kitchen/zad_box.h"

#include <gtest/gtest.h>

#include "game/stages/rooms/apartment/objects_test_tree.h"

namespace zad::game {
namespace {

using kitchen::ZadBox;
constexpr Vector2 AT{690, 890};
constexpr const char* OPENED = "ZADRoute.SceneState.kitchen_day1_zad_box_opened";

class ZadBoxTest : public testing::ObjectsTestTree {
protected:
  ZadBoxTest() {
    for (const char* image : {ZadBox::CLOSED_IMAGE, ZadBox::WITH_ZAD_IMAGE, ZadBox::EMPTY_IMAGE}) write_image(image);
    // The story opens the box in its day-one timeline.
    add_story_timeline("zad_box",
                       "set ZADRoute.SceneState.kitchen_day1_zad_box_opened = true\nSomething is in there.\n");
    add_story_timeline("zad_box_empty", "Empty.\n");
    add_story_timeline("zad_kitchen_zad_box", "Not used.\n");
  }
  ZadBox* make_box() {
    return make_area<ZadBox>("zad_box", AT, {260, 220}, true, nullptr,
                             [](ZadBox& box) { box.dialog_timeline = "zad_kitchen_zad_box"; });
  }
  static std::string texture_of(const ZadBox* box) {
    auto* sprite = box->get_node_as<Sprite2D>(ZadBox::SPRITE);
    return sprite && sprite->texture ? sprite->texture->resource_path() : "";
  }
};

TEST_F(ZadBoxTest, TheImageFollowsTheDayAndWhetherTheBoxWasOpened) {
  struct Case {
    int day;
    bool opened;
    const char* image;
  };
  // Once opened the box is empty, as the text says: its tenant has ducked out.
  const Case cases[] = {{1, false, ZadBox::CLOSED_IMAGE},
                        {1, true, ZadBox::EMPTY_IMAGE},
                        {2, false, ZadBox::EMPTY_IMAGE},
                        {6, true, ZadBox::EMPTY_IMAGE}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    set_variable("ZADRoute.day", Value(c.day));
    set_variable(OPENED, Value(c.opened));
    ZadBox* box = make_box();
    frames(1);
    EXPECT_EQ(texture_of(box), c.image);
    box->queue_free();
    frames(1);
  }
}

TEST_F(ZadBoxTest, DayOnePlaysTheBoxAndTheCreatureDucksOutAfterItOtherDaysTheEmptyBoxNeverAtNight) {
  ZadBox* box = make_box();
  frames(1);
  click_at(AT);
  EXPECT_EQ(current_timeline(), "zad_box");
  // The image is chosen again only once the timeline has ended.
  EXPECT_EQ(texture_of(box), ZadBox::CLOSED_IMAGE);
  set_variable(OPENED, Value(true));  // the timeline's first choice
  end_timeline();
  // The creature peers over the rim for a beat, then ducks out of sight for good.
  EXPECT_EQ(texture_of(box), ZadBox::WITH_ZAD_IMAGE);
  seconds(ZadBox::DUCK_SECONDS + 0.1);
  EXPECT_EQ(texture_of(box), ZadBox::EMPTY_IMAGE);

  // Night: no outline, no click (day one or not).
  for (int day : {1, 3}) {
    set_time(day, true);
    hover({0, 0});
    hover(AT);
    EXPECT_EQ(outline_of(box), 0.0);
    click(AT);
    EXPECT_EQ(current_timeline(), "none");
  }

  set_time(3, false);
  click_at(AT);
  EXPECT_EQ(current_timeline(), "zad_box_empty");
}

}  // namespace
}  // namespace zad::game
