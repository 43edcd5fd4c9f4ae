/*
 * Feeds lifecycle events into a headless scene tree and checks the effect on its input state, its
 * quit flag and the notifications it sends. A second test covers the lookup that turns script
 * names into those events.
 */
#include "engine/core/lifecycle.h"

#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"
#include "support/headless_tree.h"

namespace zad {
namespace {

class LifecycleTest : public testing::HeadlessTree {};

TEST_F(LifecycleTest, LosingTheFocusReleasesHeldActionsAndACloseQuitsUnlessTurnedOff) {
  std::vector<Notification> heard;
  tree.notification_sent.connect([&](Notification n) { heard.push_back(n); });
  tree.input_state().action_press("walk");
  deliver_lifecycle_event(tree, LifecycleEvent::FocusLost);
  EXPECT_FALSE(tree.input_state().is_action_pressed("walk"));

  // With automatic quitting off, a close request is still announced but requests no quit. That is
  // why the close notification is heard twice although only the second request sets the flag.
  tree.set_auto_accept_quit(false);
  deliver_lifecycle_event(tree, LifecycleEvent::CloseRequest);
  EXPECT_FALSE(tree.quit_requested());
  tree.set_auto_accept_quit(true);
  deliver_lifecycle_event(tree, LifecycleEvent::CloseRequest);
  EXPECT_TRUE(tree.quit_requested());
  EXPECT_EQ(heard, (std::vector<Notification>{Notification::FocusOut, Notification::WindowCloseRequest,
                                              Notification::WindowCloseRequest}));
}

TEST_F(LifecycleTest, EventsByTheirScriptNames) {
  const std::pair<const char*, LifecycleEvent> names[] = {
      {"close", LifecycleEvent::CloseRequest},       {"focus-lost", LifecycleEvent::FocusLost},
      {"focus-gained", LifecycleEvent::FocusGained}, {"background", LifecycleEvent::Background},
      {"foreground", LifecycleEvent::Foreground},    {"go-back", LifecycleEvent::GoBack},
  };
  for (const auto& [name, event] : names) EXPECT_EQ(lifecycle_event_from_name(name), event) << name;
  // The lookup is case-sensitive and gives an empty optional for an unknown name, not some
  // fallback event.
  EXPECT_FALSE(lifecycle_event_from_name("Close").has_value());
  EXPECT_FALSE(lifecycle_event_from_name("").has_value());
}

}  // namespace
}  // namespace zad
