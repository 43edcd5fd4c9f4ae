/*
 * Turns lifecycle events into notifications for the whole tree, and event names into the matching
 * enum values. Closing and losing focus also act on the tree itself.
 */
#include "engine/core/lifecycle.h"

#include <utility>

#include "engine/core/scene_tree.h"

namespace zad {

void deliver_lifecycle_event(SceneTree& tree, LifecycleEvent event) {
  switch (event) {
    case LifecycleEvent::CloseRequest:
      tree.notify_all(Notification::WindowCloseRequest);
      // Comes after the notification, so nodes are told of the close request before the tree is
      // asked to quit.
      if (tree.is_auto_accept_quit()) tree.quit(0);
      break;
    case LifecycleEvent::FocusLost:
      // Input is released before nodes hear of the focus loss, since a key let go in another
      // window may never be reported here.
      tree.input_state().release_all();
      tree.notify_all(Notification::FocusOut);
      break;
    case LifecycleEvent::FocusGained:
      tree.notify_all(Notification::FocusIn);
      break;
    case LifecycleEvent::Background:
      tree.notify_all(Notification::ApplicationPaused);
      break;
    case LifecycleEvent::Foreground:
      tree.notify_all(Notification::ApplicationResumed);
      break;
    case LifecycleEvent::GoBack:
      tree.notify_all(Notification::GoBackRequest);
      break;
  }
}

std::optional<LifecycleEvent> lifecycle_event_from_name(std::string_view name) {
  static constexpr std::pair<std::string_view, LifecycleEvent> NAMES[] = {
      {"close", LifecycleEvent::CloseRequest},       {"focus-lost", LifecycleEvent::FocusLost},
      {"focus-gained", LifecycleEvent::FocusGained}, {"background", LifecycleEvent::Background},
      {"foreground", LifecycleEvent::Foreground},    {"go-back", LifecycleEvent::GoBack},
  };
  for (const auto& [text, event] : NAMES) {
    // The match is exact and case-sensitive: "go-back" is found, "Go-Back" gives nullopt.
    if (name == text) return event;
  }
  return std::nullopt;
}

}  // namespace zad
