#pragma once
// The window's and the application's life-cycle events, and the one place that turns them into
// what the scene tree hears. The application sends the events its window gives it through here,
// and the automation driver's `window` command sends its events the same way, so a script sees
// exactly what a player's window would cause.

#include <optional>
#include <string_view>

namespace zad {

class SceneTree;

enum class LifecycleEvent { CloseRequest, FocusLost, FocusGained, Background, Foreground, GoBack };

// Notifies the whole tree. A close request quits (code 0) unless the game turned the tree's
// auto-accept-quit off; losing the focus releases every held input action first, since the
// window will not see their releases.
void deliver_lifecycle_event(SceneTree& tree, LifecycleEvent event);

// "close", "focus-lost", "focus-gained", "background", "foreground", "go-back".
std::optional<LifecycleEvent> lifecycle_event_from_name(std::string_view name);

}  // namespace zad
