/*
 * Drives an option button the way a user does, with mouse and key events through the headless
 * tree, and checks the popup list, the selection and the focus after each step. The fixture
 * records every item_selected signal in a list, so a test can tell a choice made by the user from
 * a selection set by code. The last test also builds a button by class name and fills it through
 * properties.
 */
#include "engine/ui/option_button.h"

#include <gtest/gtest.h>

#include "engine/core/class_registry.h"
#include "engine/ui/gui_input.h"
#include "engine/ui/popup_panel.h"
#include "support/headless_tree.h"
#include "support/key_codes.h"

namespace zad {
namespace {

using namespace zad::testing;

class OptionButtonTest : public HeadlessTree {
protected:
  OptionButtonTest() {
    option = add<OptionButton>("Mood");
    for (const char* item : {"warm", "cold", "evening"}) option->add_item(item);
    option->set_position({100, 100});
    option->set_size({300, 50});
    // Connected after the items are added, so the record starts with what the tests themselves do.
    option->item_selected.connect([this](int i) { chosen.push_back(i); });
    frames(1);
  }
  // Press and release each get a frame of their own, so the popup can open or close between them.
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
  // The popup names its entries Item_0, Item_1 and so on. The result is null if there is no such
  // entry, so the list must hold index i.
  Control* item(int i) const {
    return dynamic_cast<Control*>(option->get_popup()->find_child("Item_" + std::to_string(i)));
  }
  // Mouse events use screen coordinates, so the screen rect is the one to aim at.
  Vector2 centre(Control* c) const { return c->get_screen_rect().center(); }

  OptionButton* option = nullptr;
  std::vector<int> chosen;
};

TEST_F(OptionButtonTest, TheMouseOpensTheListUnderTheButtonAndChoosesAnItem) {
  EXPECT_EQ(option->get_selected(), 0);
  EXPECT_EQ(option->get_shown_text(), "warm");
  // Inside the button, which covers x 100 to 400 and y 100 to 150.
  click({150, 125});
  ASSERT_TRUE(option->is_popup_open());
  const Rect2 list = option->get_popup()->get_screen_rect();
  EXPECT_DOUBLE_EQ(list.position.y, option->get_screen_rect().end().y);  // right below the button
  EXPECT_DOUBLE_EQ(list.position.x, 100);
  EXPECT_GE(list.size.x, 300);
  EXPECT_TRUE(item(0)->has_focus());  // the selected item
  click(centre(item(2)));
  EXPECT_FALSE(option->is_popup_open());
  EXPECT_EQ(option->get_selected(), 2);
  EXPECT_EQ(option->get_shown_text(), "evening");
  EXPECT_TRUE(option->has_focus());  // back where it was
  // Choosing the item already selected is still a choice.
  click({150, 125});
  click(centre(item(2)));
  EXPECT_EQ(chosen, (std::vector<int>{2, 2}));
}

TEST_F(OptionButtonTest, TheKeyboardOpensMovesChoosesAndCancels) {
  option->grab_focus();
  press_key(K_RETURN);
  ASSERT_TRUE(option->is_popup_open());
  press_key(K_DOWN);
  EXPECT_TRUE(item(1)->has_focus());
  press_key(K_RETURN);
  EXPECT_FALSE(option->is_popup_open());
  EXPECT_EQ(option->get_selected(), 1);
  EXPECT_EQ(chosen, (std::vector<int>{1}));
  // Escape closes without a choice, and the button keeps the focus for the next open.
  press_key(K_RETURN);
  press_key(K_DOWN);
  press_key(key_from_name("Escape"));
  EXPECT_FALSE(option->is_popup_open());
  EXPECT_EQ(option->get_selected(), 1);
  EXPECT_TRUE(option->has_focus());
  EXPECT_EQ(chosen, (std::vector<int>{1}));
}

TEST_F(OptionButtonTest, APressOutsideOrOnTheButtonClosesTheListUnchanged) {
  click({150, 125});
  click({1500, 900});
  EXPECT_FALSE(option->is_popup_open());
  click({150, 125});
  // The press that closes the list must not also count as a click that opens it again.
  click({150, 125});
  EXPECT_FALSE(option->is_popup_open());
  EXPECT_TRUE(chosen.empty());
  EXPECT_EQ(option->get_selected(), 0);
}

TEST_F(OptionButtonTest, NearTheBottomTheListOpensAbove) {
  // The button's bottom edge is at 1040 + 40 = 1080, the height of the viewport, so there is no
  // room below. The list must then end at the button's top edge, 1040.
  option->set_position({100, 1040});
  option->set_size({300, 40});
  frames(1);
  option->show_popup();
  const Rect2 list = option->get_popup()->get_screen_rect();
  EXPECT_DOUBLE_EQ(list.end().y, 1040);
}

TEST_F(OptionButtonTest, CodeSelectsQuietlyAndSceneFilesGiveTheItems) {
  option->select(2);
  option->select(7);  // out of range: nothing selected
  EXPECT_EQ(option->get_selected(), -1);
  EXPECT_EQ(option->get_shown_text(), "");
  EXPECT_TRUE(chosen.empty());
  // An empty list does not open.
  option->clear();
  option->show_popup();
  EXPECT_FALSE(option->is_popup_open());

  auto made = ClassRegistry::instance().create("OptionButton");
  ASSERT_TRUE(made);
  auto* from_file = dynamic_cast<OptionButton*>(made.get());
  ASSERT_TRUE(from_file);
  // The items go in before the selection, so that index 1 exists when it is set.
  from_file->set("items", Value(ValueList{Value("narrator"), Value("zad")}));
  from_file->set("selected", Value(1));
  EXPECT_EQ(from_file->get_item_count(), 2);
  EXPECT_EQ(from_file->get_selected(), 1);
  // An item given without an id takes its index as the id.
  EXPECT_EQ(from_file->get_item_id(1), 1);
  EXPECT_EQ(from_file->get_shown_text(), "zad");
  // The button is wide enough for its longest item whatever is selected.
  from_file->select(0);
  const double with_short = from_file->get_minimum_size().x;
  from_file->select(1);
  // "zad" is shorter than "narrator", so a width taken from the shown text would change here.
  EXPECT_DOUBLE_EQ(from_file->get_minimum_size().x, with_short);
}

}  // namespace
}  // namespace zad
