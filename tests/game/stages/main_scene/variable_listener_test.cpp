/*
 * Checks that a VariableListener in the tree adds one to the choice counter for each notified
 * change of the relationship value. The changes come from a timeline, from set_variable and from a
 * silent write, with another variable mixed in that must not count.
 */
#include "game/stages/main_scene/variable_listener.h"

#include <gtest/gtest.h>

#include "game/story_test_tree.h"

namespace zad::game {
namespace {

class VariableListenerTest : public testing::StoryTestTree {
protected:
  VariableListenerTest() {
    start_services();
    add<VariableListener>("VariableListener");
    frames(1);
    // Drops the lines logged during startup, so the tests can compare the log exactly.
    log.clear();
  }
  int64_t counter() const { return runner->get_variable("ZADRoute.zad_choices_counter").as_int(); }
  testing::LogCapture log;
};

TEST_F(VariableListenerTest, EveryNotifiedRelationshipChangeCountsOnce) {
  add_story_timeline("choice",
                     "set ZADRoute.relationship += 1\nset ZADRoute.relationship -= 1\nset ZADRoute.day = 2\n");
  int notifications = 0;
  runner->variables().variable_changed.connect([&](const Value&) { ++notifications; });

  runner->start("choice");
  EXPECT_EQ(counter(), 2);
  // The counter's own write is silent: three changes, three notifications, no recursion.
  EXPECT_EQ(notifications, 3);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"Increased ZADRoute.zad_choices_counter. New value is 1",
                                                 "Increased ZADRoute.zad_choices_counter. New value is 2"}));

  // The same value again still counts; a direct write does not.
  runner->set_variable("ZADRoute.relationship", Value(0));
  runner->variables().write("ZADRoute.relationship", Value(5));
  EXPECT_EQ(counter(), 3);
}

TEST_F(VariableListenerTest, OnlyCountsWhileOnTheGameScreen) {
  // The listener stays alive in this pointer but outside the tree, so the next change goes
  // uncounted.
  std::unique_ptr<Node> away = root()->remove_child(root()->get_node("VariableListener"));
  runner->set_variable("ZADRoute.relationship", Value(1));
  EXPECT_EQ(counter(), 0);
  root()->add_child(std::move(away));
  runner->set_variable("ZADRoute.relationship", Value(2));
  // One and not two: the change made while it was away is not caught up on, and coming back does
  // not make it count twice.
  EXPECT_EQ(counter(), 1);
}

}  // namespace
}  // namespace zad::game
