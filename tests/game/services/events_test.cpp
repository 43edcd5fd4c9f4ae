/*
 * Checks that a signal raised through events() calls its listeners before emit returns, in the
 * order they connected, and that global() starts a run with empty fields which can also be set by
 * name. Plain, suspending and freed listeners share one signal and append to one vector, so the
 * order of its entries is the order of the calls.
 */
#include "game/services/events.h"

#include <gtest/gtest.h>

#include "game/game_test_tree.h"
#include "game/services/global.h"

namespace zad::game {
namespace {

using EventsTest = testing::GameTestTree;

// A node that hears change_room and, in its second listener, waits a frame before it goes on.
class Listener : public Registered<Listener, Node> {
public:
  static constexpr const char* TYPE_NAME = "EventsTestListener";
  // Holds heard by reference across the suspension, so the vector must outlive the frame in which
  // this resumes.
  Task waits(std::vector<std::string>& heard, std::string room) {
    heard.push_back("waiting listener " + room);
    co_await next_frame();
    heard.push_back("waiting listener resumed");
  }
};

TEST_F(EventsTest, ListenersRunInConnectionOrderBeforeTheRaiseReturns) {
  start_services();
  std::vector<std::string> heard;
  auto* first = add<Listener>("First");
  auto* second = add<Listener>("Second");
  auto* gone = add<Listener>("Gone");
  auto* third = add<Listener>("Third");
  events().room.change_room.connect(first, [&](const std::string& room) { heard.push_back("first " + room); });
  events().room.change_room.connect(second, [&, second](const std::string& room) { second->waits(heard, room); });
  events().room.change_room.connect(gone, [&](const std::string&) { heard.push_back("freed listener"); });
  events().room.change_room.connect(third, [&](const std::string& room) { heard.push_back("third " + room); });
  // The free is only queued, so a frame is stepped before the emit; the connection of the freed
  // node must then be skipped.
  gone->queue_free();
  frames(1);

  events().room.change_room.emit("apartment/kitchen/kitchen");
  EXPECT_EQ(heard,
            (std::vector<std::string>{"first apartment/kitchen/kitchen", "waiting listener apartment/kitchen/kitchen",
                                      "third apartment/kitchen/kitchen"}));
  frames(2);
  EXPECT_EQ(heard.back(), "waiting listener resumed");

  // A signal nobody listens to does nothing.
  events().modulate.modulate_night.emit(true);
}

TEST_F(EventsTest, GlobalStartsEmptyInEveryRun) {
  start_services();
  EXPECT_EQ(global().current_slot_name, "");
  EXPECT_FALSE(global().opened_game_session_flag);
  EXPECT_EQ(global().new_ending_unlocked, "");
  EXPECT_TRUE(global().set("new_ending_unlocked", Value("zad_good")));
  EXPECT_EQ(global().new_ending_unlocked, "zad_good");
}

}  // namespace
}  // namespace zad::game
