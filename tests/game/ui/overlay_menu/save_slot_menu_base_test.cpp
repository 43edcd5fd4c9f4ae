/*
 * Checks the save and load menus, from their static helpers up to whole runs against the save
 * store. The first tests order slot names, read their numbers and format their info without a
 * tree. The later ones make slots in the store, show the overlay, open a menu and run frames until
 * its tiles are there. Saves finish on a worker and are delivered by frames, so a test that
 * expects new slots has to wait for the completions before it looks for them.
 */
#include "game/ui/overlay_menu/save_slot_menu_base.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "game/services/file.h"
#include "game/ui/overlay_menu/load_menu.h"
#include "game/ui/overlay_menu/save_menu.h"
#include "game/ui/overlay_menu/save_slot.h"
#include "menus_fixture.h"
#include "narrative/saves/save_store.h"

namespace zad::game {
namespace {

// "Save 2" and "Save 2 " both count as 2, so the name decides between them; 10 follows 2 because
// numbers are compared, not text. "Save x" has no number and joins the rest after "Alpha".
TEST(SaveSlotOrder, DefaultFirstThenNumberedByNumberAndNameThenTheRestByName) {
  const std::vector<std::string> names{"Save 10", "Save 2", "Alpha", "Save x", "Save 2 ", "Default"};
  EXPECT_EQ(SaveSlotMenuBase::sort_slot_names(names, "Default"),
            (std::vector<std::string>{"Default", "Save 2", "Save 2 ", "Save 10", "Alpha", "Save x"}));
  // Without a default name the default slot is just another unnumbered name.
  EXPECT_EQ(SaveSlotMenuBase::sort_slot_names({"Save 1", "Default", "Alpha"}, ""),
            (std::vector<std::string>{"Save 1", "Alpha", "Default"}));
}

// -1 means no number. One "Save" may lead and blanks around the digits are ignored, but a second
// "Save", a small s, a sign or a trailing letter each rule the name out.
TEST(SaveSlotOrder, SlotNumbers) {
  const std::vector<std::pair<std::string, int>> cases{
      {"Save 0", 0},   {"Save 12", 12}, {"Save  7 ", 7}, {"7", 7},        {"Save Save 3", -1}, {"save 3", -1},
      {"Save -2", -1}, {"Save x", -1},  {"Save ", -1},   {"Save 3a", -1}, {"Default", -1}};
  for (const auto& [name, number] : cases) EXPECT_EQ(SaveSlotMenuBase::slot_number(name), number) << name;
}

// A missing day still gives "Night", but an empty one drops the whole line. A room path that ends
// in the same part twice loses the repeat, so "apartment/hallway/hallway" becomes
// "apartment/hallway"; blanks around room and date are trimmed.
TEST(SaveSlotInfo, InfoLines) {
  struct Case {
    const char* info;
    const char* lines;
  };
  const std::vector<Case> cases{
      {R"({"day": 3, "is_night": false})", "Day 3"},
      {R"({"is_night": true})", "Night"},
      {R"({"day": "", "is_night": true})", ""},
      {R"({"day": 2, "is_night": true, "room": "apartment/hallway/hallway", "datetime": " 2024-01-02T03:04:05 "})",
       "Night 2\napartment/hallway\n2024-01-02T03:04:05"},
      {R"({"room": "bedroom"})", "bedroom"},
      {R"({"room": " apartment/kitchen "})", "apartment/kitchen"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SaveSlot::info_text(Value::parse(c.info)->as_dict()), c.lines) << c.info;
  }
}

TEST(SaveSlotInfo, TheTileShowsTheTranslatedRoomAndALocalDateAndTime) {
  // Returns an unknown key unchanged; for such a room the tile shows the id, not the key. The key
  // is built from the last path part in capitals: "apartment/hallway/hallway" asks for
  // ROOM_HALLWAY.
  const SaveSlot::Translate german = [](std::string_view key) {
    if (key == "ROOM_HALLWAY") return std::string("Flur");
    if (key == "ROOM_CLOSE_UP_KITCHEN_SINK") return std::string("Spüle");
    return std::string(key);
  };
  struct Case {
    const char* info;
    const char* lines;
  };
  const std::vector<Case> cases{
      // Day and Night stay as they are.
      {R"({"day": 2, "is_night": true, "room": "apartment/hallway/hallway", "datetime": "2024-01-02T03:04:05"})",
       "Night 2\nFlur\n2024-01-02 03:04"},
      {R"({"room": "apartment/close_up_kitchen_sink/close_up_kitchen_sink"})", "Spüle"},
      // No translation: the id; a date in another form: as stored.
      {R"({"room": "fixture/save_room", "datetime": "yesterday"})", "fixture/save_room\nyesterday"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SaveSlot::shown_info_text(Value::parse(c.info)->as_dict(), german), c.lines) << c.info;
  }
}

class SaveMenusTest : public MenusTest {
protected:
  SaveMenu* save_menu() const { return overlay()->save_menu(); }
  LoadMenu* load_menu() const { return overlay()->load_menu(); }
  void make_slots(std::initializer_list<const char*> names) {
    for (const char* n : names) ASSERT_EQ(runner->saves().reset_slot(n), SaveError::Ok);
  }
  // The refresh waits a frame; the thumbnails come one per frame after that.
  void settle() { frames(8); }
  // Needs a handler on save_completed that raises saved; without one it runs all 5000 rounds, at
  // least five seconds, and fails. It stops at the first frame that reaches the count, so later
  // saves are not noticed.
  void wait_for_saves(int count) {
    // The worker writes in real time; each frame delivers what it has finished.
    for (int i = 0; i < 5000 && saved < count; ++i) {
      frames(1);
      if (saved < count) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(saved, count);
  }
  int saved = 0;
};

TEST_F(SaveMenusTest, NewSavesAreNumberedAfterTheHighestNumberAndCountedAtOnce) {
  make_slots({"Save 0", "Save 3", "Alpha"});
  show(false);
  file().save_completed.connect([this](const std::string&, bool, int) { ++saved; });
  overlay()->open_save_menu();
  settle();
  EXPECT_EQ(save_menu()->save_idx, 4);
  ASSERT_NE(save_menu()->tile("NEW_SAVE"), nullptr);
  EXPECT_FALSE(save_menu()->tile("NEW_SAVE")->delete_enabled());
  // Two presses before the first save completes.
  save_menu()->tile("NEW_SAVE")->pressed.emit("NEW_SAVE");
  // The number moved on with the first press, so this one asks for "Save 5" and not "Save 4"
  // again.
  save_menu()->tile("NEW_SAVE")->pressed.emit("NEW_SAVE");
  wait_for_saves(2);
  settle();
  EXPECT_TRUE(runner->saves().has_slot("Save 4"));
  EXPECT_TRUE(runner->saves().has_slot("Save 5"));
  EXPECT_NE(save_menu()->tile("Save 5"), nullptr);  // refreshed after the completed manual saves
}

TEST_F(SaveMenusTest, WithoutNumberedSlotsTheFirstNewSaveIsSaveZero) {
  make_slots({"Alpha"});
  show(false);
  overlay()->open_save_menu();
  settle();
  // "Alpha" has no number, so counting starts at 0.
  EXPECT_EQ(save_menu()->save_idx, 0);
}

TEST_F(SaveMenusTest, CancellingTheOverwriteSavesNothingAndClearsTheTarget) {
  make_slots({"Save 1"});
  show(false);
  file().save_completed.connect([this](const std::string&, bool, int) { ++saved; });
  overlay()->open_save_menu();
  settle();
  // The slot exists, so the press opens the warning and notes the name instead of saving.
  save_menu()->tile("Save 1")->pressed.emit("Save 1");
  EXPECT_EQ(save_menu()->overwrite_slot_name(), "Save 1");
  auto* popup = dynamic_cast<Button*>(overlay()->find_child("OverwriteWarning")->find_child("BackButton"));
  ASSERT_NE(popup, nullptr);
  popup->activate();
  EXPECT_EQ(save_menu()->overwrite_slot_name(), "");
  // Completions arrive with frames, so some have to run before the count is checked.
  frames(30);
  EXPECT_EQ(saved, 0);
}

TEST_F(SaveMenusTest, EraseAllDeletesEverySlotTheDefaultIncluded) {
  make_slots({"Default", "Save 1", "Alpha"});
  show(true);
  overlay()->open_load_menu();
  settle();
  EXPECT_EQ(load_menu()->tiles().size(), 3u);
  EXPECT_EQ(load_menu()->tiles().front()->slot_name, "Default");
  load_menu()->_on_erase_all_pressed();
  auto* ok = dynamic_cast<Button*>(overlay()->find_child("DeleteWarning")->find_child("OkButton"));
  // Erase all goes through the DeleteWarning popup, and its Ok carries out the deletion.
  ok->activate();
  settle();
  EXPECT_TRUE(runner->saves().slot_names().empty());
  EXPECT_TRUE(load_menu()->tiles().empty());
}

TEST_F(SaveMenusTest, ANewerRefreshAbandonsTheOlderThumbnailLoading) {
  make_slots({"Save 1", "Save 2", "Save 3"});
  show(true);
  load_menu()->open();
  frames(1);
  const uint64_t first = load_menu()->thumbnail_request();
  // Only one frame has passed and the three thumbnails need one each, so the first load is still
  // under way when this open() raises the request number.
  load_menu()->open();
  frames(1);
  EXPECT_GT(load_menu()->thumbnail_request(), first);
  settle();
  EXPECT_EQ(load_menu()->tiles().size(), 3u);
}

}  // namespace
}  // namespace zad::game
