/*
 * Checks the finder that reports untidy layouts as text. The fixture builds a full-screen menu
 * with one panel in it, tests add controls at fixed places, and the faults found are searched for
 * a phrase or expected to be empty.
 */
#include "engine/ui/layout_check.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/gui_input.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_container.h"
#include "support/headless_tree.h"

namespace zad {
namespace {

class LayoutCheckTest : public testing::HeadlessTree {
protected:
  // The panel covers x 100 to 900 and y 100 to 700; the cases below are placed against these
  // edges.
  LayoutCheckTest() {
    menu = add<Control>("Menu");
    menu->set_anchors_and_offsets_preset(Control::LayoutPreset::FullRect);
    frame = menu->make_child<Panel>("Frame");
    frame->set_position({100, 100});
    frame->set_size({800, 600});
  }
  // The button becomes a child of the menu and a sibling of the panel, so which panel it belongs
  // to follows from where it lies, not from the tree.
  Button* button(const char* name, Rect2 rect, const char* text = "OK") {
    auto* b = menu->make_child<Button>(name);
    b->set_text(text);
    b->set_position(rect.position);
    b->set_size(rect.size);
    return b;
  }
  // Flushes the layout first, so the finder sees final rectangles. Every call searches again.
  std::vector<std::string> faults() {
    GuiInput::of(tree).flush_layout();
    return find_layout_faults(*menu);
  }
  static bool mentions(const std::vector<std::string>& faults, const std::string& part) {
    for (const std::string& f : faults) {
      if (f.find(part) != std::string::npos) return true;
    }
    return false;
  }

  Control* menu = nullptr;
  Panel* frame = nullptr;
};

TEST_F(LayoutCheckTest, ButtonsSideBySideInsideTheirPanelAreTidy) {
  button("A", {{150, 150}, {200, 72}});
  button("B", {{350, 150}, {200, 72}});  // sharing an edge is not an overlap
  // The text after << is evaluated just when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(faults().empty()) << faults().front();
}

TEST_F(LayoutCheckTest, EachUntidyLayoutIsNamed) {
  struct Case {
    const char* what;
    Rect2 second;
    const char* text;
    const char* fault;
  };
  // The first button spans x 150 to 350, so one starting at 300 overlaps it by 50. A button at y
  // 660 ends at 732, past the panel's edge at 700. One at x 1800 ends at 2000, past a screen 1920
  // wide.
  const Case cases[] = {
      {"overlapping buttons", {{300, 150}, {200, 72}}, "OK", "overlap"},
      {"a button across the panel's edge", {{150, 660}, {200, 72}}, "OK", "leaves its panel"},
      {"a button off the screen", {{1800, 1050}, {200, 72}}, "OK", "leaves the screen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Button* first = button("First", {{150, 150}, {200, 72}});
    Button* second = button("Second", c.second, c.text);
    const std::vector<std::string> found = faults();
    EXPECT_TRUE(mentions(found, c.fault)) << (found.empty() ? "no fault" : found.front());
    // Removes both, so the next case does not find an overlap with leftovers of this one.
    menu->remove_child(first);
    menu->remove_child(second);
  }
}

TEST_F(LayoutCheckTest, ALabelWiderThanItsColumnIsNamedUnlessItWraps) {
  auto* label = frame->make_child<Label>("Label");
  label->set_text("A label that is far too long for the column it was given");
  // The column's width is this minimum of 120, which the text on one line exceeds.
  label->set_custom_minimum_size({120, 40});
  label->set_position({10, 10});
  EXPECT_TRUE(mentions(faults(), "wider than its column"));
  label->set_autowrap_mode(AutowrapMode::Word);
  // Wrapped lines need height, so the label gets 400 of it at the same width.
  label->set_size({120, 400});
  EXPECT_FALSE(mentions(faults(), "wider than its column"));
}

TEST_F(LayoutCheckTest, HiddenControlsAndWhatIsScrolledOutOfViewDoNotCount) {
  button("A", {{150, 150}, {200, 72}});
  // Lies exactly on top of A, which would be an overlap if it were visible.
  button("Hidden", {{150, 150}, {200, 72}})->hide();
  auto* scroll = menu->make_child<ScrollContainer>("Scroll");
  scroll->set_position({150, 300});
  scroll->set_size({400, 200});
  auto* list = scroll->make_child<Control>("List");
  list->set_custom_minimum_size({400, 2000});
  auto* far = list->make_child<Button>("Far");
  far->set_text("OK");
  // On the screen this is y 300 + 1500 = 1800, well below the scroll box, which ends at 500.
  far->set_position({0, 1500});
  far->set_size({200, 72});
  EXPECT_TRUE(faults().empty()) << faults().front();
}

}  // namespace
}  // namespace zad
