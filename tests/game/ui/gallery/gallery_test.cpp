// The gallery's elements in code: the story-unlock tree's keys and looks, the scene entries' lock,
// and the menu-sound mute while the gallery is open.
#include "game/ui/gallery/gallery.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_server.h"
#include "engine/platform/platform.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/game_test_tree.h"
#include "game/services/file.h"
#include "game/ui/gallery/scene_gallery.h"
#include "game/ui/gallery/scene_gallery_item.h"
#include "game/ui/gallery/unlock_edge.h"
#include "game/ui/gallery/unlock_node.h"
#include "support/log_capture.h"

namespace zad::game {
namespace {

class GalleryPiecesTest : public testing::GameTestTree {
protected:
  GalleryPiecesTest() {
    start_services();
    frames(2);
  }

  // Text and path are set before the node enters the tree, and both labels are there by then. An
  // empty path leaves the node to derive its key from the text.
  UnlockNode* add_node(const std::string& name, const std::string& text, const std::string& path = "") {
    auto node = std::make_unique<UnlockNode>();
    node->set_name(name);
    node->_text = text;
    node->_unlock_path = path;
    node->make_child<Label>(UnlockNode::UNLOCKED_TEXT);
    node->make_child<Label>(UnlockNode::LOCKED_TEXT);
    UnlockNode* added = root()->add_child(std::move(node));
    frames(1);
    return added;
  }
};

TEST_F(GalleryPiecesTest, AMilestoneWithoutAPathUsesItsTextAndOneWithNeitherWarns) {
  struct Case {
    const char* text;
    const char* path;
    const char* key;
  };
  // The text is trimmed, lowered and put behind "unlocks/zad/", so " Good_Ending " becomes
  // "unlocks/zad/good_ending". A given path wins over the text. Blank text yields no key at all.
  const Case cases[] = {{" Good_Ending ", "", "unlocks/zad/good_ending"},
                        {"TRUE_ENDING", "unlocks/zad/run_finished", "unlocks/zad/run_finished"},
                        {"", "", ""},
                        {"   ", "", ""}};
  // Earlier nodes stay in the tree during the loop, so the counter gives them the names Node0 to
  // Node3, and the warning can be tied to its own node.
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    testing::LogCapture log;
    UnlockNode* node = add_node("Node" + std::to_string(i++), c.text, c.path);
    EXPECT_EQ(node->unlock_key(), c.key);
    // One comparison checks both directions: the warning must be there when the key is empty and
    // absent when it is not.
    EXPECT_EQ(log.contains("WARNING: " + node->name() + " missing unlock path."), std::string(c.key).empty());
    EXPECT_FALSE(node->is_unlocked());
  }
}

TEST_F(GalleryPiecesTest, UnlocksMadeWhileHiddenShowTheMomentThePanelIsShownAgain) {
  Control* panel = add<Control>("UnlocksGallery");
  auto node = std::make_unique<UnlockNode>();
  node->set_name("GoodEnding");
  node->_text = "GOOD_ENDING";
  Label* unlocked_text = node->make_child<Label>(UnlockNode::UNLOCKED_TEXT);
  Label* locked_text = node->make_child<Label>(UnlockNode::LOCKED_TEXT);
  UnlockNode* milestone = panel->add_child(std::move(node));
  auto edge = std::make_unique<UnlockEdge>();
  edge->set_name("EdgeGoodEnding");
  // The edge has no text to derive a key from here, so it gets the same path that the milestone
  // builds from GOOD_ENDING. One unlock then changes both.
  edge->_unlock_path = "unlocks/zad/good_ending";
  UnlockEdge* line = panel->add_child(std::move(edge));
  frames(1);
  EXPECT_FALSE(milestone->is_unlocked());
  EXPECT_TRUE(locked_text->is_visible());
  EXPECT_FALSE(unlocked_text->is_visible());
  EXPECT_DOUBLE_EQ(line->width, UnlockEdge::LOCKED_WIDTH);

  panel->hide();
  // While hidden, the milestone keeps its old state even though the progress has changed.
  file().set_unlockable_unlocked("unlocks/zad/good_ending", true);
  EXPECT_FALSE(milestone->is_unlocked());
  // No frame is stepped before the checks, so the refresh has to happen within show itself.
  panel->show();
  EXPECT_TRUE(milestone->is_unlocked());
  EXPECT_TRUE(unlocked_text->is_visible());
  EXPECT_FALSE(locked_text->is_visible());
  EXPECT_EQ(unlocked_text->get_text(), "GOOD_ENDING");
  EXPECT_DOUBLE_EQ(line->width, UnlockEdge::UNLOCKED_WIDTH);
  EXPECT_EQ(line->default_color.r, 1.0);
}

TEST_F(GalleryPiecesTest, AnEntryWithoutASceneStaysLockedUnlessAllAreOpened) {
  Control* list = add<Control>("SceneSelectorPanel");
  // The scene id is set before the item enters the tree. With an empty id there is no progress
  // entry that could open the item.
  auto make = [&](const std::string& name, const std::string& uid) {
    auto item = std::make_unique<SceneGalleryItem>();
    item->set_name(name);
    item->_scene_uid = uid;
    item->_locked_image = "";
    item->make_child<Label>(SceneGalleryItem::TITLE);
    item->make_child<Control>(SceneGalleryItem::LOCKED_ICON);
    return list->add_child(std::move(item));
  };
  SceneGalleryItem* empty = make("Empty", "");
  SceneGalleryItem* desk = make("Desk", "uid://desk_close_up");
  frames(1);
  EXPECT_FALSE(empty->is_unlocked());
  EXPECT_FALSE(desk->is_unlocked());
  EXPECT_TRUE(desk->find_child(SceneGalleryItem::LOCKED_ICON)->is_visible());
  // Selection does not show on a locked entry.
  desk->set_selected(true);
  EXPECT_DOUBLE_EQ(desk->title_color().r, SceneGalleryItem::LOCKED_TITLE_COLOR.r);

  list->hide();
  file().set_unlockable_unlocked("scenes/uid://desk_close_up", true);
  list->show();
  EXPECT_TRUE(desk->is_unlocked());
  EXPECT_FALSE(desk->find_child(SceneGalleryItem::LOCKED_ICON)->is_visible());
  // The selection made while the entry was locked was remembered: its colour appears now without
  // selecting again.
  EXPECT_DOUBLE_EQ(desk->title_color().g, SceneGalleryItem::SELECTED_TITLE_COLOR.g);

  // Forcing sits on top of the saved progress and can be taken back, after which the entry is
  // locked again.
  empty->set_force_unlocked(true);
  EXPECT_TRUE(empty->is_unlocked());
  empty->set_force_unlocked(false);
  EXPECT_FALSE(empty->is_unlocked());
}

TEST_F(GalleryPiecesTest, UnlockAllOpensEveryEntryInDebugBuildsOnlyAndSavesNothing) {
  // The debug flag belongs to the current platform, which outlives the loop, so it is put back at
  // the end.
  const bool was_debug = Platform::current().is_debug_build();
  for (bool debug : {false, true}) {
    SCOPED_TRACE(debug);
    // Set before the gallery is built, because the button's visibility is decided by the time of
    // the first frame.
    Platform::current().set_debug(debug);
    auto panel = std::make_unique<SceneGallery>();
    panel->set_name("SceneGallery");
    Node* list = panel->make_child<Control>(SceneGallery::SCENE_SELECTOR_PANEL);
    auto item = std::make_unique<SceneGalleryItem>();
    item->set_name("Desk");
    item->_scene_uid = "uid://desk_close_up";
    item->_locked_image = "";
    SceneGalleryItem* desk = list->add_child(std::move(item));
    Node* button = panel->make_child<Button>(SceneGallery::UNLOCK_ALL_BUTTON);
    SceneGallery* gallery = root()->add_child(std::move(panel));
    frames(1);
    EXPECT_EQ(button->is_visible(), debug);
    gallery->unlock_all();
    EXPECT_EQ(desk->is_unlocked(), debug);
    EXPECT_EQ(gallery->is_unlock_all(), debug);
    // Hidden in both rounds for different reasons: it was not shown outside debug, and in debug it
    // goes away once used.
    EXPECT_FALSE(button->is_visible());
    // The entry is open on screen in the debug round, yet the saved progress must not know about
    // it.
    EXPECT_FALSE(file().is_unlockable_unlocked("scenes/uid://desk_close_up"));
    root()->remove_child(gallery);
  }
  Platform::current().set_debug(was_debug);
}

TEST_F(GalleryPiecesTest, TheMenuSoundsAreMutedWhileTheGalleryIsShown) {
  const int bus = audio.get_bus_index(Gallery::MENU_SOUND_BUS);
  // Ends the test on a negative index, as the mute checks below need a real bus.
  ASSERT_GE(bus, 0);
  auto* gallery = add<Gallery>("GalleryPanel");
  // Hidden before the first frame, which gives an unmuted state to compare with.
  gallery->hide();
  frames(1);
  EXPECT_FALSE(audio.is_bus_mute(bus));
  gallery->open();
  EXPECT_TRUE(audio.is_bus_mute(bus));
  // Calls the exit handler directly. Hiding and unmuting must both be done when it returns, as no
  // frame follows.
  gallery->_on_exit_pressed();
  EXPECT_FALSE(gallery->is_visible());
  EXPECT_FALSE(audio.is_bus_mute(bus));
}

}  // namespace
}  // namespace zad::game
