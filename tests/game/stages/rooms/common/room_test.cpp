/*
 * Checks what a room does on entering the tree: it unlocks its background, then looks for a
 * timeline to start. Listed conditions come first, in order, and after them the entry timeline,
 * whose name is built from day or night, the day number, the room id and any extra data, and which
 * is skipped once seen. The choice is made while the room is added, so tests prepare timelines,
 * variables and history before calling enter, then compare the running timeline and the exact
 * order of log lines.
 */
#include "game/stages/rooms/common/room.h"

#include <gtest/gtest.h>

#include "game/services/file.h"
#include "game/story_test_tree.h"

namespace zad::game {
namespace {

using Lines = std::vector<std::string>;

// A room that extends the entry name and counts its entry-timeline-ended hook.
class ExtraDataRoom : public Registered<ExtraDataRoom, Room> {
public:
  static constexpr const char* TYPE_NAME = "test_extra_data_room";
  std::string extra;
  int ended = 0;

protected:
  // Joined to the entry name with an underscore: on day 1, kitchen with "checked_everything" gives
  // zad_day1_kitchen_checked_everything.
  std::string _get_extra_data() override { return extra; }
  void _on_entry_timeline_ended() override {
    ++ended;
    // The base hook still runs, so counting adds to the room's own handling and does not replace
    // it.
    Room::_on_entry_timeline_ended();
  }
};

class RoomTest : public testing::StoryTestTree {
protected:
  RoomTest() {
    start_services();
    frames(1);
  }

  // All settings, with setup last, are applied before add_child, because the room picks its
  // timeline on entering; a change through the returned pointer comes too late for that. The root
  // owns the room.
  template <class T = Room>
  T* enter(const std::string& room_id, Lines conditions = {}, const std::string& background = "",
           const std::function<void(T&)>& setup = {}) {
    auto room = std::make_unique<T>();
    room->set_name("Room");
    room->room_id = room_id;
    room->_overwrite_entry_timeline_conditions = std::move(conditions);
    room->_unlock_background_uid = background;
    if (setup) setup(*room);
    return root()->add_child(std::move(room));
  }
  // Only switches a condition on. A test that needs it off again writes the variable itself.
  void set_condition(const std::string& name) {
    runner->variables().write("ZADRoute.TimelineConditions." + name, Value(true));
  }
  // Keeps just the lines about choosing a timeline, in log order. "zad_" is there for the message
  // that an entry has already been played, which begins with the timeline's name.
  Lines entry_lines() const {
    return only(log, {"Cannot play", "Condition true", "Checking for", "Starting timeline", "Timeline ", "zad_"});
  }

  // As a member it is built before the constructor body runs, so it also captures what the
  // services log while starting; entry_lines filters that out.
  testing::LogCapture log;
};

TEST_F(RoomTest, AnUnseenEntryTimelineStartsWithTheLinesInOrder) {
  add_story_timeline("zad_day1_hallway", "The hallway smells of cardboard.\n");
  Room* room = enter("hallway");
  EXPECT_EQ(room->entry_timeline_name, "zad_day1_hallway");
  EXPECT_EQ(current_timeline(), "zad_day1_hallway");
  EXPECT_EQ(entry_lines(), (Lines{"Checking for timeline zad_day1_hallway",
                                  "Timeline exists. Checking History if it has already played...",
                                  "Timeline is not in the history: zad_day1_hallway", "Starting timeline..."}));
}

TEST_F(RoomTest, ConditionsFallThroughMissingTimelinesToTheNextAndThenToTheEntry) {
  add_story_timeline("zad_condition_second", "Something is different.\n");
  add_story_timeline("zad_day1_kitchen", "Boxes.\n");

  // "first" is true but has no timeline; "second" is true and has one; "third" is never reached.
  set_condition("first");
  set_condition("second");
  set_condition("third");
  // "missing" was never set, so it is passed over without a log line, whereas "first" is logged as
  // true and then dropped for want of a timeline.
  enter("kitchen", {"missing", "first", "second", "third"});
  EXPECT_EQ(current_timeline(), "zad_condition_second");
  EXPECT_EQ(entry_lines(), (Lines{"Condition true: first", "Checking for condition timeline zad_condition_first",
                                  "Timeline does not exist, checking further...", "Condition true: second",
                                  "Checking for condition timeline zad_condition_second", "Starting timeline..."}));

  // With no condition timeline to play, the entry timeline plays after the checks.
  runner->end_timeline(true);
  // The timeline is ended and the log emptied first: a running one would block the next entry, and
  // old lines would spoil the comparison.
  log.clear();
  // Takes the old room out so that the name Room belongs to the next one alone.
  root()->remove_child(root()->get_node("Room"));
  // "first" stays true but has no timeline, and "second" is now false, so nothing is left but the
  // entry.
  runner->variables().write("ZADRoute.TimelineConditions.second", Value(false));
  enter("kitchen", {"first", "second"});
  EXPECT_EQ(current_timeline(), "zad_day1_kitchen");
  EXPECT_EQ(entry_lines(),
            (Lines{"Condition true: first", "Checking for condition timeline zad_condition_first",
                   "Timeline does not exist, checking further...", "Checking for timeline zad_day1_kitchen",
                   "Timeline exists. Checking History if it has already played...",
                   "Timeline is not in the history: zad_day1_kitchen", "Starting timeline..."}));
}

TEST_F(RoomTest, ASeenEntryIsSkippedButAConditionTimelinePlaysEveryTime) {
  add_story_timeline("zad_day1_bedroom", "The bed is bigger than expected.\n");
  add_story_timeline("zad_condition_first", "Again.\n");
  mark_first_line_seen("zad_day1_bedroom");
  // Marked as seen as well, so the last check proves that a condition timeline plays regardless of
  // the history.
  mark_first_line_seen("zad_condition_first");

  enter("bedroom");
  EXPECT_EQ(current_timeline(), "none");
  EXPECT_EQ(entry_lines().back(), "zad_day1_bedroom has already been played, skipping!");

  root()->remove_child(root()->get_node("Room"));
  set_condition("first");
  enter("bedroom", {"first"});
  EXPECT_EQ(current_timeline(), "zad_condition_first");
}

TEST_F(RoomTest, AnEntryMadeOnlyOfCommandsIsNeverSeen) {
  // Whether an entry was seen is judged by its lines of text. This one has only a signal and a set
  // command, so playing it leaves nothing in the history to find.
  add_story_timeline("zad_day1_office", "signal unbreak_wall\nset ZADRoute.relationship = 0\n");
  ASSERT_TRUE(runner->start("zad_day1_office"));  // plays through at once: nothing to read
  ASSERT_EQ(current_timeline(), "none");

  // The timeline is over before enter returns, so current_timeline says "none" whether it ran or
  // not; counting starts is what shows it ran. Connecting after the first start leaves that one
  // out of the count.
  int started = 0;
  runner->timeline_started.connect([&] { ++started; });
  enter("office");
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(log.contains("Timeline is not in the history: zad_day1_office"));
}

TEST_F(RoomTest, NightAndDayNumberPickTheEntryAndAMissingOneIsSaid) {
  // Night replaces "day" in the name but keeps the number: day 4 at night looks for
  // zad_night4_bedroom.
  runner->variables().write("ZADRoute.day", Value(4));
  runner->variables().write("ZADRoute.is_night", Value(true));
  Room* room = enter("bedroom");
  EXPECT_EQ(room->entry_timeline_name, "zad_night4_bedroom");
  EXPECT_EQ(entry_lines(), (Lines{"Checking for timeline zad_night4_bedroom", "Timeline does not exist"}));
  EXPECT_EQ(current_timeline(), "none");
}

TEST_F(RoomTest, ARunningTimelineKeepsTheEntryFromStarting) {
  add_story_timeline("zad_day1_hallway", "Hallway.\n");
  add_story_timeline("talk", "Still talking.\n");
  set_condition("first");
  add_story_timeline("zad_condition_first", "Condition.\n");
  ASSERT_TRUE(runner->start("talk"));

  // Both a true condition with a timeline and an unseen entry are waiting, yet the one log line
  // shows that the room gives up before checking either.
  enter("hallway", {"first"});
  EXPECT_EQ(current_timeline(), "talk");
  EXPECT_EQ(entry_lines(),
            (Lines{"Cannot play entry timeline, because there is a timeline already playing: Timeline(talk)"}));
}

TEST_F(RoomTest, EveryRoomUnlocksItsBackgroundButANoneRoomStartsNothing) {
  add_story_timeline("zad_day1_none", "Never.\n");
  // The blanks and line break around the id must be trimmed, as the unlock key holds the bare id
  // after "scenes/". The timeline zad_day1_none exists, so only the room id "none" keeps it from
  // starting.
  enter("none", {}, "  uid://bedroom_day_bg \n");
  EXPECT_TRUE(file().is_unlockable_unlocked("scenes/uid://bedroom_day_bg"));
  EXPECT_EQ(current_timeline(), "none");
  EXPECT_TRUE(entry_lines().empty());

  // A running timeline does not stop the unlock either.
  add_story_timeline("talk", "Talking.\n");
  runner->start("talk");
  root()->remove_child(root()->get_node("Room"));
  enter("hallway", {}, "uid://hallway_bg");
  EXPECT_TRUE(file().is_unlockable_unlocked("scenes/uid://hallway_bg"));
  EXPECT_FALSE(file().is_unlockable_unlocked("scenes/"));
}

TEST_F(RoomTest, ExtraDataExtendsTheEntryAndTheEndedHookRunsOnce) {
  add_story_timeline("zad_day1_kitchen_checked_everything", "You have seen it all.\n");
  add_story_timeline("zad_day1_kitchen", "Plain kitchen.\n");
  // The extra text is set through setup because the entry name is built as the room enters. The
  // plain kitchen timeline exists too, so a room that ignored the extra data would start that one
  // and fail.
  auto* room = enter<ExtraDataRoom>("kitchen", {}, "", [](ExtraDataRoom& r) { r.extra = "checked_everything"; });
  EXPECT_EQ(room->entry_timeline_name, "zad_day1_kitchen_checked_everything");
  EXPECT_EQ(current_timeline(), "zad_day1_kitchen_checked_everything");

  // The timeline has a single line, so one advance ends it and triggers the hook.
  runner->advance();
  EXPECT_EQ(current_timeline(), "none");
  EXPECT_EQ(room->ended, 1);
  // Disconnected: a later timeline's end is not the entry's.
  runner->start("zad_day1_kitchen");
  runner->advance();
  EXPECT_EQ(room->ended, 1);
}

TEST_F(RoomTest, ConditionNamesFromASceneAreTexts) {
  // This room never enters a tree, so only the conversion of its settings is at work.
  Room room;
  EXPECT_TRUE(room.set("_overwrite_entry_timeline_conditions", *Value::parse(R"(["a", "b"])")));
  EXPECT_EQ(room._overwrite_entry_timeline_conditions, (Lines{"a", "b"}));
  EXPECT_EQ(room.get("_overwrite_entry_timeline_conditions"), *Value::parse(R"(["a", "b"])"));
  // A single text is refused rather than wrapped into a list of one.
  EXPECT_FALSE(room.set("_overwrite_entry_timeline_conditions", Value("a")));
  // A room without an id of its own is a "none" room, the kind that starts no timeline.
  EXPECT_EQ(room.get("room_id"), Value("none"));
}

}  // namespace
}  // namespace zad::game
