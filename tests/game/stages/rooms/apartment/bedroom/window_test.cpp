/*
 * Drives the bedroom window, the catch-all area around it and the kitchen exit through story
 * commands, story variables and simulated clicks, then reads back textures, visibility and the
 * current timeline. The fixture writes the images and timelines first, and the factory methods
 * build each area by hand before adding it to the root. Commands are emitted on the shared
 * narrative events object, so the nodes react without being called directly. A frame has to run
 * after nodes are added, before their state is read.
 */
#include "game/stages/rooms/apartment/bedroom/window.h"

#include <gtest/gtest.h>

#include "engine/picking/collision_shape_2d.h"
#include "game/services/custom_narrative_events.h"
#include "game/stages/rooms/apartment/bedroom/click_any_besides_window.h"
#include "game/stages/rooms/apartment/bedroom/kitchen_entrance.h"
#include "game/stages/rooms/apartment/objects_test_tree.h"

namespace zad::game {
namespace {

using bedroom::ClickAnyBesidesWindow;
using bedroom::KitchenEntrance;
using bedroom::Window;

// The bedroom's window sprite rectangle, as the room scene has it.
constexpr Vector2 WINDOW_CENTRE{780, 375};
// Centre and size give x from 560 to 1000 and y from 140 to 610. The catch-all rectangles below
// end exactly at these edges, so a change here has to be made there too.
constexpr Vector2 WINDOW_SIZE{440, 470};
constexpr Vector2 EXIT{960, 1045};
constexpr const char* FRAME_CLOSED = "img/frame_closed.png";
constexpr const char* FRAME_OPEN = "img/frame_open.png";
constexpr const char* GLASS_CLOSED = "img/glass_closed.png";
constexpr const char* GLASS_OPEN = "img/glass_open.png";

class BedroomWindowTest : public testing::ObjectsTestTree {
protected:
  BedroomWindowTest() {
    for (const char* image : {FRAME_CLOSED, FRAME_OPEN, GLASS_CLOSED, GLASS_OPEN}) write_image(image);
    add_story_timeline("zad_bedroom_window", "The street looks back.\n");
    add_story_timeline("zad_bedroom_click_any_besides_window", "The window first.\n");
  }

  // Everything is set before add_child, so the window enters the tree fully configured. The tree
  // then owns it, and callers only borrow the pointer.
  Window* make_window() {
    auto area = std::make_unique<Window>();
    area->set_name("window");
    auto* shape = area->make_child<CollisionShape2D>("Shape");
    shape->size = WINDOW_SIZE;
    shape->position = WINDOW_CENTRE;
    auto* frame = area->make_child<Sprite2D>(Window::FRAME);
    frame->position = WINDOW_CENTRE;
    // The glass hangs under the frame, not under the window; the path Frame/Glass and the outline
    // check rely on that nesting.
    frame->make_child<Sprite2D>("Glass");
    area->dialog_timeline = "zad_bedroom_window";
    area->set("_frame_texture_closed", Value(FRAME_CLOSED));
    area->set("_frame_texture_open", Value(FRAME_OPEN));
    area->set("_glass_texture_closed", Value(GLASS_CLOSED));
    area->set("_glass_texture_open", Value(GLASS_OPEN));
    return root()->add_child(std::move(area));
  }

  // The room but the window, in four rectangles, as the bedroom scene places it.
  ClickAnyBesidesWindow* make_click_any() {
    auto area = std::make_unique<ClickAnyBesidesWindow>();
    area->set_name("click_any_besides_window");
    // Each pair is a centre and a size. The left block spans x 0 to 560 and the right one 1000 to
    // 1920, both at full height; the upper one covers y 0 to 140 and the lower one 610 to 1080
    // between them. With the window they fill 1920 by 1080 without gap or overlap.
    const std::pair<Vector2, Vector2> rects[] = {
        {{280, 540}, {560, 1080}}, {{1460, 540}, {920, 1080}}, {{780, 70}, {440, 140}}, {{780, 845}, {440, 470}}};
    for (const auto& [centre, size] : rects) {
      // The count is read before the new child is added, so the names run from Shape0 to Shape3.
      auto* shape = area->make_child<CollisionShape2D>("Shape" + std::to_string(area->child_count()));
      shape->size = size;
      shape->position = centre;
    }
    area->dialog_timeline = "zad_bedroom_click_any_besides_window";
    return root()->add_child(std::move(area));
  }

  // A null node, a node of another type and a sprite without a texture all give an empty string,
  // so a wrong path fails the comparison instead of crashing.
  static std::string texture_of(const Node* node) {
    auto* sprite = dynamic_cast<const Sprite2D*>(node);
    return sprite && sprite->texture ? sprite->texture->resource_path() : "";
  }
  CustomNarrativeEvents& commands() { return custom_narrative_events(); }
};

TEST_F(BedroomWindowTest, TheStoryOpensAndClosesTheWindowAndItStartsAsTheVariableSays) {
  Window* window = make_window();
  frames(1);
  EXPECT_FALSE(window->is_open());
  EXPECT_EQ(texture_of(window->get_node("Frame")), FRAME_CLOSED);
  EXPECT_EQ(texture_of(window->get_node("Frame/Glass")), GLASS_CLOSED);

  commands().room.open_bedroom_window.emit();
  EXPECT_EQ(texture_of(window->get_node("Frame")), FRAME_OPEN);
  EXPECT_EQ(texture_of(window->get_node("Frame/Glass")), GLASS_OPEN);
  // The story owns the variable.
  EXPECT_FALSE(flag("ZADRoute.SceneState.bedroom_window_open"));
  commands().room.close_bedroom_window.emit();
  EXPECT_EQ(texture_of(window->get_node("Frame")), FRAME_CLOSED);
  // The frame lets the queued removal happen before a second window of the same name is added.
  window->queue_free();
  frames(1);

  // Set before the new window exists and followed by no command, so its open state can only come
  // from reading the variable at the start.
  set_variable("ZADRoute.SceneState.bedroom_window_open", Value(true));
  window = make_window();
  frames(1);
  EXPECT_TRUE(window->is_open());
  EXPECT_EQ(texture_of(window->get_node("Frame/Glass")), GLASS_OPEN);

  // An ordinary object's click; the frame is outlined, the glass (a grandchild) is not.
  hover(WINDOW_CENTRE);
  EXPECT_EQ(outline_of(window, "Frame"), InteractableArea2D::DEFAULT_OUTLINE_THICKNESS);
  EXPECT_EQ(outline_of(window, "Frame/Glass"), -1.0);
  click(WINDOW_CENTRE);
  EXPECT_EQ(current_timeline(), "zad_bedroom_window");
}

TEST_F(BedroomWindowTest, WhileTheWindowMustBeOpenedEveryOtherClickLandsOnTheCatchAllAndTheExitIsGone) {
  make_window();
  ClickAnyBesidesWindow* any = make_click_any();
  auto* exit = make_area<KitchenEntrance>("kitchen_entrance", EXIT, {800, 70}, false, nullptr,
                                          [](KitchenEntrance& d) { d._room_id = "apartment/kitchen/kitchen"; });
  frames(1);
  EXPECT_FALSE(any->is_visible());

  commands().room.force_bedroom_window_opening.emit();
  EXPECT_TRUE(any->is_visible());
  EXPECT_FALSE(exit->is_visible());

  // Anywhere but the window, by night and through the block alike.
  set_time(7, true);
  set_variable("ZADRoute.block_default_interactions", Value(true));
  // One point for each of the four rectangles, then the exit's own centre: (960, 1045) lies in the
  // lower one, where the hidden door would otherwise be.
  for (Vector2 at : {Vector2{200, 500}, Vector2{1500, 300}, Vector2{780, 60}, Vector2{780, 900}, EXIT}) {
    SCOPED_TRACE(at.x);
    click_at(at);
    EXPECT_EQ(current_timeline(), "zad_bedroom_click_any_besides_window");
    // Without this the next round could read the timeline left by the previous click.
    end_timeline();
  }
  // The window itself is not covered (by day its own timeline plays, the catch-all's does not).
  set_time(7, false);
  set_variable("ZADRoute.block_default_interactions", Value(false));
  click_at(WINDOW_CENTRE);
  EXPECT_EQ(current_timeline(), "zad_bedroom_window");
  end_timeline();

  // Opening the window ends the forced state. The point (200, 500), which the left rectangle
  // answered before, then starts nothing.
  commands().room.open_bedroom_window.emit();
  EXPECT_FALSE(any->is_visible());
  EXPECT_TRUE(exit->is_visible());
  click_at({200, 500});
  EXPECT_EQ(current_timeline(), "none");
}

}  // namespace
}  // namespace zad::game
