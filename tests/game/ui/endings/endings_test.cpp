// The end-of-demo pieces in code: the ending table, the preview tile's states and the credits'
// licence scroller on a list shorter than its window and on a broken file.
#include <gtest/gtest.h>

#include "engine/input/input_event.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "game/common/custom_resources/meta_progress.h"
#include "game/game_test_tree.h"
#include "game/services/file.h"
#include "game/ui/credits/license_manager.h"
#include "game/ui/endings/ending_unlocked.h"
#include "game/ui/endings/zuro_preview_container.h"
#include "support/log_capture.h"

namespace zad::game {
namespace {

// The match is exact and sensitive to case: "good" without its prefix and "ZAD_GOOD" in capitals
// both give an empty label.
TEST(EndingUnlockedTest, EachEndingOfTheStoryHasItsLabelAndNothingElseDoes) {
  const std::pair<const char*, const char*> cases[] = {{"zad_good", "ZAD_GOOD_ENDING"},
                                                       {"zad_true", "ZAD_TRUE_ENDING"},
                                                       {"zad_bad", "ZAD_BAD_ENDING"},
                                                       {"good", ""},
                                                       {"zad_secret", ""},
                                                       {"", ""},
                                                       {"ZAD_GOOD", ""}};
  for (auto [ending, label] : cases) {
    SCOPED_TRACE(ending);
    EXPECT_EQ(EndingUnlocked::label_for(ending), label);
  }
}

class EndingPiecesTest : public testing::GameTestTree {
protected:
  EndingPiecesTest() {
    start_services();
    frames(2);
  }

  // A reference into the file service's own progress, so what a test writes here is what a tile
  // added afterwards reads.
  MetaProgress& meta() { return *file().progress().meta_progress(); }

  // Sends the action itself rather than a key, then steps a frame so that the scroller has handled
  // it. Press and release are separate calls because holding the action matters.
  void press_default_action(bool pressed) {
    auto e = std::make_unique<InputEventAction>();
    e->action = LicenseManager::DEFAULT_ACTION;
    e->pressed = pressed;
    tree.push_input(std::move(e));
    frames(1);
  }

  LicenseManager* add_scroller(double height) {
    // Built whole before it enters the tree, as a scene file builds it.
    auto node = std::make_unique<LicenseManager>();
    node->set_name("LicenseManager");
    node->set_size({800, height});
    node->make_child<Control>(LicenseManager::CONTENT);
    node->make_child<Label>(LicenseManager::HINT)->set_text("CREDITS_HINT_1");
    // The licence file is read as the node enters the tree, so a test writes the file and starts
    // its log capture before calling this. The frame that follows already scrolls the list once.
    LicenseManager* scroller = root()->add_child(std::move(node));
    frames(1);
    return scroller;
  }
};

TEST_F(EndingPiecesTest, ThePreviewTileIsAwakeOnlyBetweenTheEndOfTheDemoAndThePreview) {
  struct Case {
    bool demo_finished, preview_finished, active;
  };
  // The last row has the preview finished without the demo; that too must leave the tile asleep.
  const Case cases[] = {{false, false, false}, {true, false, true}, {true, true, false}, {false, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.demo_finished) + std::to_string(c.preview_finished));
    // The flags are set before the tile is built, and each row gets a new tile, so no state
    // carries over from the row before.
    meta().demo_finished = c.demo_finished;
    meta().zuro_preview_finished = c.preview_finished;
    auto tile = std::make_unique<ZuroPreviewContainer>();
    tile->set_name("Tile");
    Node* shine = tile->make_child<Control>(ZuroPreviewContainer::SHINE);
    ZuroPreviewContainer* added = root()->add_child(std::move(tile));
    frames(1);
    EXPECT_EQ(added->is_active, c.active);
    EXPECT_EQ(shine->is_visible(), c.active);
    // Taken out so that the next row's tile of the same name does not stand beside it.
    root()->remove_child(added);
  }
}

TEST_F(EndingPiecesTest, AShortListRisesFromTheBottomAndStopsWhollyVisible) {
  // The second entry has no name: it is dropped with a message, and the first is still listed.
  write_content("credits/licenses.json",
                R"([{"name": "Tiny", "package": "tiny", "text": "Two lines\nof licence"}, {"text": "no name"}])");
  testing::LogCapture log;
  LicenseManager* scroller = add_scroller(600);
  EXPECT_TRUE(log.contains("an entry without a name or a text is left out"));
  ASSERT_EQ(scroller->entry_names(), std::vector<std::string>{"Tiny"});
  // One frame at 128 per second moves the list up by 128 / 60, about 2.13.
  EXPECT_NEAR(scroller->content_y(), LicenseManager::START_POSITION - 128.0 / 60.0, 1e-6);
  EXPECT_EQ(scroller->current_speed(), 128);

  // Holding the action scrolls at eight times the speed, 1024 against 128, and letting go restores
  // it.
  press_default_action(true);
  EXPECT_EQ(scroller->current_speed(), 1024);
  press_default_action(false);
  EXPECT_EQ(scroller->current_speed(), 128);

  // Ten seconds at 128 allow for 1280 of travel, enough for this short list to reach its stop.
  seconds(10.0);
  ASSERT_TRUE(scroller->is_at_end());
  // Its bottom edge on the bottom of the scroller, its top below the scroller's top.
  EXPECT_NEAR(scroller->content_bottom(), 600.0, 1e-6);
  EXPECT_GT(scroller->content_y(), 0.0);
  EXPECT_EQ(dynamic_cast<Label*>(scroller->find_child(LicenseManager::HINT))->get_text(), "CREDITS_HINT_2");

  // At the end a press closes it; shown again it starts over, slow, and the hint keeps its text.
  press_default_action(true);
  press_default_action(false);
  EXPECT_FALSE(scroller->is_visible());
  // No frame is stepped after show, so the list must stand exactly at its start, without the first
  // frame's movement seen above.
  scroller->show();
  EXPECT_FALSE(scroller->is_at_end());
  EXPECT_DOUBLE_EQ(scroller->content_y(), LicenseManager::START_POSITION);
  EXPECT_EQ(dynamic_cast<Label*>(scroller->find_child(LicenseManager::HINT))->get_text(), "CREDITS_HINT_2");
}

// A file that does not parse gives one logged error and an empty list. The scroller still has to
// reach its end, since that is where a press closes it.
TEST_F(EndingPiecesTest, ABrokenLicenceFileIsNamedAndTheScrollerStillWorks) {
  write_content("credits/licenses.json", "{not a list");
  testing::LogCapture log;
  LicenseManager* scroller = add_scroller(600);
  EXPECT_TRUE(log.contains("ERROR: credits/licenses.json is not a list of licences"));
  EXPECT_TRUE(scroller->entry_names().empty());
  seconds(9.0);
  EXPECT_TRUE(scroller->is_at_end());
}

}  // namespace
}  // namespace zad::game
