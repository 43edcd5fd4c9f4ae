/*
 * Checks how pointer, touch and key input finds its way to a control, and how focus, popups and
 * scrolling change that way. Events enter through the fixture's tree; the GuiInput belonging to
 * that tree picks the target, and probes or connected signals record what arrived. Layout has to
 * be flushed before a test relies on positions that a container assigns, because directional
 * focus, popup placement and scroll limits all work from the resulting rectangles.
 */
#include "engine/ui/gui_input.h"

#include <gtest/gtest.h>

#include "engine/input/key_names.h"
#include "engine/render/material.h"
#include "engine/scene2d/canvas_layer.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/popup_panel.h"
#include "engine/ui/scroll_container.h"
#include "support/headless_tree.h"
#include "support/key_codes.h"

namespace zad {
namespace {

using namespace zad::testing;  // key codes

// Records the pointer events it receives (positions in its own space).
class Probe : public Registered<Probe, Control> {
public:
  static constexpr const char* TYPE_NAME = "GuiProbe";
  // A press is stored with its position, while releases and motions are just counted. as<> gives
  // null for another event type, so an event that is neither a button nor a motion leaves the
  // records alone. Accepting happens last, after the event has been recorded.
  void _gui_input(InputEvent& e) override {
    if (auto* b = e.as<InputEventMouseButton>(); b && b->pressed) presses.push_back(b->position);
    if (auto* b = e.as<InputEventMouseButton>(); b && !b->pressed) ++releases;
    if (e.as<InputEventMouseMotion>()) ++motions;
    if (accept) accept_event();
  }
  std::vector<Vector2> presses;
  int releases = 0;
  int motions = 0;
  // When set, the probe claims every event it gets, which keeps a Pass probe from handing it on to
  // its parent.
  bool accept = false;
};

class GuiInputTest : public testing::HeadlessTree {
protected:
  // The rectangle is relative to the parent, so a nested probe sits at the sum of the positions.
  // The default filter, Stop, keeps events from reaching the parent.
  Probe* probe(Node* parent, const std::string& name, Rect2 rect,
               Control::MouseFilter filter = Control::MouseFilter::Stop) {
    auto* p = parent->make_child<Probe>(name);
    p->set_position(rect.position);
    p->set_size(rect.size);
    p->mouse_filter = filter;
    return p;
  }
  // Moves first, so the control is hovered before it is pressed, and runs a frame after the press
  // and after the release.
  void click(Vector2 at) {
    mouse_move(at);
    mouse_button(at, true);
    frames(1);
    mouse_button(at, false);
    frames(1);
  }
  void press_key(int code) {
    key(code, true);
    frames(1);
    key(code, false);
    frames(1);
  }
  GuiInput& gui() { return GuiInput::of(tree); }
};

TEST_F(GuiInputTest, TopmostControlByLayerThenZThenTreeOrder) {
  auto* below = probe(root(), "below", {0, 0, 100, 100});
  auto* later = probe(root(), "later", {0, 0, 100, 100});
  EXPECT_EQ(gui().control_at({50, 50}), later);
  // Beats tree order: "below" comes first among the siblings but is now on top.
  below->z_index = 1;
  EXPECT_EQ(gui().control_at({50, 50}), below);
  auto* layer = add<CanvasLayer>("hud");
  // The layer is compared before z_index, so the probe in layer 1 wins even over the control
  // raised to z 1.
  layer->layer = 1;
  auto* hud = probe(layer, "hud_probe", {40, 40, 20, 20});
  EXPECT_EQ(gui().control_at({50, 50}), hud);
  // A layer below the world is below everything in it.
  layer->layer = -1;
  EXPECT_EQ(gui().control_at({50, 50}), below);
  EXPECT_EQ(gui().control_at({500, 500}), nullptr);
}

TEST_F(GuiInputTest, MouseFilterStopPassIgnore) {
  struct Case {
    Control::MouseFilter child_filter;
    bool child_accepts;
    int child_presses, parent_presses;
    bool handled;
  };
  const Case cases[] = {
      {Control::MouseFilter::Stop, false, 1, 0, true},
      {Control::MouseFilter::Pass, false, 1, 1, true},    // the parent (Stop) keeps it
      {Control::MouseFilter::Pass, true, 1, 0, true},     // used by the child
      {Control::MouseFilter::Ignore, false, 0, 1, true},  // as if the child were not there
  };
  for (const auto& c : cases) {
    auto* parent = probe(root(), "parent", {0, 0, 200, 200});
    auto* child = probe(parent, "child", {10, 10, 50, 50}, c.child_filter);
    child->accept = c.child_accepts;
    // Built by hand and delivered straight to the tree, so that the handled flag can be read back
    // from the same object.
    auto e = std::make_unique<InputEventMouseButton>();
    e->pressed = true;
    e->position = {20, 20};
    tree.deliver_input(*e);
    EXPECT_EQ(child->presses.size(), static_cast<size_t>(c.child_presses));
    EXPECT_EQ(parent->presses.size(), static_cast<size_t>(c.parent_presses));
    EXPECT_EQ(e->handled(), c.handled);
    // An ignored child has no press to look at. Otherwise the point (20, 20) minus the child's
    // position (10, 10) gives the local (10, 10).
    if (!child->presses.empty()) {
      EXPECT_EQ(child->presses[0], (Vector2{10, 10}));  // local position
    }
    parent->queue_free();
    // Lets the queued deletion take place, so the next case has just its own pair under the
    // pointer.
    frames(1);
  }
  // A Pass control with a plain node parent leaves the event unhandled.
  auto* lone = probe(root(), "lone", {0, 0, 10, 10}, Control::MouseFilter::Pass);
  auto e = std::make_unique<InputEventMouseButton>();
  e->pressed = true;
  e->position = {5, 5};
  tree.deliver_input(*e);
  EXPECT_EQ(lone->presses.size(), 1u);
  EXPECT_FALSE(e->handled());
}

TEST_F(GuiInputTest, PressedControlHoldsThePointerUntilRelease) {
  auto* a = probe(root(), "a", {0, 0, 100, 100});
  auto* b = probe(root(), "b", {200, 0, 100, 100});
  mouse_move({50, 50});
  mouse_button({50, 50}, true);
  mouse_move({250, 50});
  mouse_button({250, 50}, false);
  frames(1);
  EXPECT_EQ(a->presses.size(), 1u);
  EXPECT_EQ(a->releases, 1);
  // The move onto the control counts once and the drag to x = 250 once more, although by then the
  // pointer is over b, which hears nothing.
  EXPECT_EQ(a->motions, 2);
  EXPECT_EQ(b->motions, 0);
  EXPECT_EQ(b->releases, 0);
  EXPECT_EQ(gui().hovered(), b);  // the hover catches up after the release
}

TEST_F(GuiInputTest, HoverEnterAndExitAndShaderParametersOnHover) {
  auto* tile = add<Button>("tile");
  tile->set_position({0, 0});
  tile->set_size({100, 100});
  tile->material = std::make_shared<ShaderMaterial>("static_noise");
  // Starts switched off, so the true read below must come from the mouse_entered handler.
  tile->set_shader_parameter("enabled", Value(false));
  std::vector<std::string> seen;
  tile->mouse_entered.connect([&] {
    seen.push_back("in");
    tile->set_shader_parameter("enabled", Value(true));
  });
  tile->mouse_exited.connect([&] {
    seen.push_back("out");
    tile->set_shader_parameter("enabled", Value(false));
  });
  mouse_move({10, 10});
  // A second move inside the tile must not raise mouse_entered again; the list below holds one
  // "in".
  mouse_move({20, 20});
  frames(1);
  EXPECT_TRUE(tile->is_hovered());
  EXPECT_TRUE(tile->get_shader_parameter("enabled").as_bool());
  mouse_move({500, 500});
  frames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"in", "out"}));
  EXPECT_FALSE(tile->get_shader_parameter("enabled").as_bool());
  // Hiding a hovered control makes it leave.
  mouse_move({10, 10});
  frames(1);
  // No frame runs between hiding and the check, so mouse_exited has to be raised during the call.
  // Without it the last entry would be the "in" of the move just made.
  tile->hide();
  EXPECT_EQ(seen.back(), "out");
}

TEST_F(GuiInputTest, ButtonActsOnReleaseInsideAndNotWhenDisabled) {
  auto* b = add<Button>("b", "OK");
  b->set_size({100, 40});
  std::vector<std::string> seen;
  b->button_down.connect([&] { seen.push_back("down"); });
  b->button_up.connect([&] { seen.push_back("up"); });
  b->pressed.connect([&] { seen.push_back("pressed"); });
  click({50, 20});
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "pressed"}));
  seen.clear();
  // Released outside: no press.
  mouse_button({50, 20}, true);
  // The button holds the pointer while pressed, so it still hears the release at x = 500. It
  // reports button_up but not pressed, since the release is outside.
  mouse_move({500, 20});
  mouse_button({500, 20}, false);
  frames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "up"}));
  seen.clear();
  b->set_disabled(true);
  // A disabled button reports nothing at all, not even button_down.
  click({50, 20});
  EXPECT_TRUE(seen.empty());
  // A touch acts like the left button.
  b->set_disabled(false);
  // No mouse move comes first: the finger's own position must be enough to find the button.
  touch(0, {50, 20}, true);
  frames(1);
  touch(0, {50, 20}, false);
  frames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "pressed"}));
}

TEST_F(GuiInputTest, ToggleStateFromCodeSignalsOnlyWhenItChanges) {
  auto* b = add<Button>("b", "T");
  b->set_toggle_mode(true);
  b->set_size({100, 40});
  std::vector<bool> toggles;
  int presses = 0;
  b->toggled.connect([&](bool on) { toggles.push_back(on); });
  b->pressed.connect([&] { ++presses; });
  b->set_pressed(true);
  b->set_pressed(true);
  b->set_pressed(false);
  // Changes the state without raising toggled, so the button is on while the list still ends with
  // false.
  b->set_pressed_no_signal(true);
  EXPECT_EQ(toggles, (std::vector<bool>{true, false}));
  EXPECT_TRUE(b->is_pressed());
  // Turns the button off, which adds the last false. It also raises pressed once; the calls to
  // set_pressed above did not raise it.
  click({10, 10});
  EXPECT_EQ(toggles, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(presses, 1);
  // The button is off again and the pointer still rests on it after the click.
  EXPECT_EQ(b->get_draw_mode(), BaseButton::DrawMode::Hover);
}

TEST_F(GuiInputTest, FocusMovesByDirectionInAGridAndTabCycles) {
  auto* grid = add<GridContainer>("grid");
  // Two columns give the rows B0 B1 and B2 B3.
  grid->set_columns(2);
  std::vector<Button*> b;
  for (int i = 0; i < 4; ++i) {
    b.push_back(grid->add_child(std::make_unique<Button>("B" + std::to_string(i))));
    b.back()->set_custom_minimum_size({100, 50});
  }
  // Gives the buttons their places in the grid. Moving focus by direction depends on them.
  gui().flush_layout();
  b[0]->grab_focus();
  struct Step {
    int key;
    int expect;
  };
  // The arrows go round the square: 0 to 1, down to 3, left to 2, up to 0. A second Up stays on 0,
  // because nothing lies above and the arrows do not wrap. Tab follows tree order and does wrap,
  // from 3 back to 0.
  const Step steps[] = {{K_RIGHT, 1}, {K_DOWN, 3}, {K_LEFT, 2}, {K_UP, 0}, {K_UP, 0},
                        {K_TAB, 1},   {K_TAB, 2},  {K_TAB, 3},  {K_TAB, 0}};
  for (const auto& s : steps) {
    press_key(s.key);
    EXPECT_TRUE(b[static_cast<size_t>(s.expect)]->has_focus()) << "key " << s.key << " expected B" << s.expect;
  }
  // Disabled buttons are skipped (the nearest beyond is diagonal); an explicit neighbour wins
  // even where no control lies that way.
  b[1]->set_disabled(true);
  press_key(K_RIGHT);
  EXPECT_TRUE(b[3]->has_focus());
  b[0]->grab_focus();
  // The path below is resolved by name from B0: up to the grid, then down to the child called
  // "Third".
  b[2]->set_name("Third");
  // B2 lies below B0, not to its right, so only the explicit setting can take a Right press there.
  b[0]->focus_neighbor[static_cast<int>(Side::Right)] = "../Third";
  press_key(K_RIGHT);
  EXPECT_TRUE(b[2]->has_focus());
  b[3]->grab_focus();
  // ui_accept acts on the focused button.
  int presses = 0;
  b[3]->pressed.connect([&] { ++presses; });
  press_key(K_RETURN);
  EXPECT_EQ(presses, 1);
  // Focus is lost when the control goes.
  b[3]->hide();
  EXPECT_EQ(gui().focus_owner(), nullptr);
}

TEST_F(GuiInputTest, PausedTreeReachesOnlyControlsThatRunWhilePaused) {
  auto* game = add<Button>("game", "G");
  game->set_size({100, 40});
  auto* menu = add<Button>("menu", "M");
  menu->set_position({0, 100});
  menu->set_size({100, 40});
  // The other button keeps its default mode, which does not take input while the tree is paused.
  menu->set_process_mode(ProcessMode::WhenPaused);
  int game_presses = 0, menu_presses = 0;
  game->pressed.connect([&] { ++game_presses; });
  menu->pressed.connect([&] { ++menu_presses; });
  tree.set_paused(true);
  click({50, 20});
  click({50, 120});
  EXPECT_EQ(game_presses, 0);
  EXPECT_EQ(menu_presses, 1);
  tree.set_paused(false);
  // The same two clicks as before, now with the opposite result: the game button counts its first
  // press and the menu button stays at 1.
  click({50, 20});
  click({50, 120});
  EXPECT_EQ(game_presses, 1);
  EXPECT_EQ(menu_presses, 1);  // WhenPaused: only while paused
}

TEST_F(GuiInputTest, ExclusivePopupCentresTakesInputAndGivesFocusBack) {
  auto* behind = add<Button>("behind", "Behind");
  behind->set_size({300, 100});
  behind->grab_focus();
  int behind_presses = 0;
  behind->pressed.connect([&] { ++behind_presses; });
  auto* popup = add<PopupPanel>("popup");
  auto* ok = popup->add_child(std::make_unique<Button>("OK"));
  ok->set_custom_minimum_size({200, 80});
  EXPECT_FALSE(popup->is_visible());
  // The height of 0 is less than the content needs, so just the width of 400 is checked. The
  // centre (960, 540) is the middle of a 1920 by 1080 screen.
  popup->popup_centered({400, 0});
  gui().flush_layout();
  const Rect2 r = popup->get_screen_rect();
  EXPECT_EQ(r.size.x, 400);
  EXPECT_NEAR(r.center().x, 960, 1);
  EXPECT_NEAR(r.center().y, 540, 1);
  ok->grab_focus();
  // The popup spans x from 760 to 1160, so this point is outside it. The click must neither reach
  // the button behind nor close the popup.
  click({50, 50});  // on the button behind: swallowed
  EXPECT_EQ(behind_presses, 0);
  EXPECT_TRUE(popup->is_visible());
  // Tab stays inside the popup.
  press_key(K_TAB);
  EXPECT_TRUE(ok->has_focus());
  int ok_presses = 0;
  // Hides the popup from inside the handler of its own button, so the popup has to cope with
  // closing while the click is still being handled. Closing gives focus back to the control that
  // had it before.
  ok->pressed.connect([&] {
    ++ok_presses;
    popup->hide();
  });
  // The container decides where the button ends up, so its centre is asked for, not assumed.
  click(ok->get_screen_rect().center());
  EXPECT_EQ(ok_presses, 1);
  EXPECT_TRUE(behind->has_focus());
  click({50, 50});
  EXPECT_EQ(behind_presses, 1);
}

TEST_F(GuiInputTest, ScrollContainerScrollsToAChildAndWithTheWheel) {
  auto* scroll = add<ScrollContainer>("scroll");
  scroll->set_size({200, 100});
  auto* list = scroll->add_child(std::make_unique<VBoxContainer>());
  // Without gaps the rows sit at multiples of 60. Ten rows make 600, and less the 100 that are
  // visible this leaves a scroll limit of 500.
  list->set_separation(0);
  std::vector<Button*> rows;
  for (int i = 0; i < 10; ++i) {
    rows.push_back(list->add_child(std::make_unique<Button>("Row " + std::to_string(i))));
    rows.back()->set_custom_minimum_size({0, 60});
  }
  gui().flush_layout();
  EXPECT_EQ(scroll->max_scroll().y, 500);
  EXPECT_EQ(list->get_size().x, 200);  // the non-scrolling axis fills
  // Scrolls no further than needed: row 5 ends at 360, and 360 - 100 = 260.
  scroll->ensure_control_visible(rows[5]);
  EXPECT_EQ(scroll->get_scroll_vertical(), 260);  // row 5 (300..360) ends at the bottom edge
  // Row 1 spans 60 to 120 and lies above the visible part, so its top is brought to the upper
  // edge, at 60.
  scroll->ensure_control_visible(rows[1]);
  EXPECT_EQ(scroll->get_scroll_vertical(), 60);
  // The wheel over a button scrolls the box the button is in.
  scroll->wheel_step = 30;
  // One notch adds wheel_step to the current position: 60 + 30 = 90.
  mouse_button({100, 50}, true, MouseButton::WheelDown);
  frames(1);
  EXPECT_EQ(scroll->get_scroll_vertical(), 90);
  // Past the limit, so the value is clamped to 500.
  scroll->set_scroll_vertical(10000);
  EXPECT_EQ(scroll->get_scroll_vertical(), 500);
  // Pointer input outside the box does not reach the rows scrolled out of it.
  EXPECT_EQ(gui().control_at({100, 150}), nullptr);
  // follow_focus brings the focused row into view.
  scroll->follow_focus = true;
  // Row 0 lies far above the visible part at scroll 500, so taking focus scrolls back to 0.
  rows[0]->grab_focus();
  EXPECT_EQ(scroll->get_scroll_vertical(), 0);
}

}  // namespace
}  // namespace zad
